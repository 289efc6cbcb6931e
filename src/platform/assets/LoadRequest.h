#pragma once

#include "platform/core/Wait.h"

#include <atomic>
#include <string>

namespace Nimbus {

/// A load in the background, which runs whether or not anyone keeps it. A routine polls it or `co_await`s it. Loads
/// end at the start of a frame, in the order in which they began. Main thread only.
class LoadRequest : public Wait {
public:
    bool IsDone() const { return m_done; }
    /// From 0 to 1, which it reaches only when done.
    float Progress() const { return m_done ? 1.0f : m_progress.load(); }
    /// Empty until it has failed. Whoever asked reports it.
    const std::string& Error() const { return m_error; }

    bool IsOver(const WaitStart&) const override { return m_done; }

protected:
    /// Call it once, when a `shared_ptr` holds the request.
    void Begin();
    void ReportProgress(float progress) { m_progress = progress; }

    /// On a worker.
    virtual void Work() = 0;
    /// On the main thread, unless `Work` threw.
    virtual void Finish() = 0;

private:
    friend class LoadQueue;

    std::atomic<float> m_progress = 0;
    std::atomic<bool> m_worked = false;
    std::string m_workError;
    std::string m_error;
    bool m_done = false;
};

} // namespace Nimbus
