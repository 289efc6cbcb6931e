#pragma once

#include "platform/core/Routine.h"

#include <cstdint>
#include <vector>

namespace Nimbus {

/// One coroutine frame, shared by the copies of its `Routine`.
struct RoutineBody {
    std::coroutine_handle<Routine::promise_type> frame;
    std::weak_ptr<RoutineTask> task;
    bool claimed = false;

    ~RoutineBody() { Release(); }
    void Release();
};

/// A running routine with those nested in it. As a `Wait` it is over once it has ended.
class RoutineTask final : public Wait {
public:
    bool IsOver(const WaitStart&) const override { return m_ended; }
    bool IsRunning() const { return !m_ended; }

    /// Throws if the routine has been started before.
    void Push(const Routine& routine);
    void Await(WaitPtr wait);
    bool IsDue(ResumePoint point, std::uint64_t lastWait) const;
    void Step();
    void Stop();

private:
    void Unwind();

    /// The innermost routine is last.
    std::vector<std::shared_ptr<RoutineBody>> m_stack;
    WaitPtr m_wait;
    WaitStart m_waitStart;
    int m_waitFrame = 0;
    std::uint64_t m_waitNumber = 0;
    bool m_stepping = false;
    bool m_ended = false;
};

/// Resumes routines in the order in which they were started. Private to the engine core.
class RoutineRunner {
public:
    RoutineHandle Adopt(Routine routine);
    void Begin(const RoutineHandle& handle);
    void Resume(ResumePoint point);

private:
    std::vector<std::shared_ptr<RoutineTask>> m_tasks;
};

} // namespace Nimbus
