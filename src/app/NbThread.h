#pragma once

#include "base/Delegate.h"
#include "platform/core/Routine.h"

#include <atomic>
#include <exception>
#include <memory>
#include <thread>

namespace Nimbus {

using NbThreadStart = Action;
using NbThreadComplete = Action;
using NbThreadError = Delegate<void(std::exception_ptr)>;

/// Runs one action on a thread of its own and reports its end or failure on the main thread, through a routine that
/// looks at the end flag once a frame. The callbacks belong to this object. Its owner ends it, which stops and joins
/// the worker; the action sees the request through `IsStopping`.
class NbThread {
public:
    explicit NbThread(Action action, NbThreadComplete onComplete = {}, NbThreadError onError = {});
    NbThread(const NbThread&) = delete;
    NbThread& operator=(const NbThread&) = delete;
    ~NbThread();

    /// Stops and joins the worker of an earlier start and forgets its end and failure first. Main thread only.
    void Start();
    /// Marks the run as ended, so that the routine reports on its next frame.
    void End();

    bool IsEnd() const;
    /// For the action: an owner wants the worker to return.
    bool IsStopping() const;

    NbThreadStart mStartAction;

private:
    struct Run;

    static Routine Poll(std::shared_ptr<Run> run);
    void StopWorker();

    Action mAction;
    std::shared_ptr<Run> m_run;
    std::thread m_thread;
    RoutineHandle mIE;
};

} // namespace Nimbus
