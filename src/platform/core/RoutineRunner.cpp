/*
 * Runs each started routine as a stack of coroutine frames. `Adopt` makes the task, `Begin` runs
 * its first step, and `Resume` steps the tasks whose wait is over, then drops those that have
 * ended. During a step the frames call back into `Await`, which ends the step, or `Push`, which
 * continues it with a nested routine.
 */
#include "platform/core/RoutineRunner.h"

#include "platform/core/EngineLog.h"
#include "platform/core/Time.h"

#include <stdexcept>

namespace Nimbus {

namespace {
/// Numbers the waits, so that a pass can leave alone those begun during it.
std::uint64_t g_lastWait = 0;
} // namespace

void RoutineBody::Release() {
    if (frame) {
        // The handle is nulled first, so a destructor among the locals that leads back here
        // destroys nothing twice.
        std::exchange(frame, nullptr).destroy();
    }
}

void RoutineTask::Push(const Routine& routine) {
    // The claim lies in the body that copies share, so starting one copy uses up all of them.
    if (!routine || std::exchange(routine.m_body->claimed, true)) {
        throw std::logic_error("the routine is empty or has been started before");
    }
    routine.m_body->task = WeakFrom(this);
    routine.m_body->frame.promise().m_task = this;
    m_stack.push_back(routine.m_body);
}

void RoutineTask::Await(WaitPtr wait) {
    m_wait = std::move(wait);
    m_waitStart = {Time::Now(), Time::Real()};
    m_waitFrame = Time::FrameCount();
    m_waitNumber = ++g_lastWait;
}

bool RoutineTask::IsDue(ResumePoint point, std::uint64_t lastWait) const {
    // With `lastWait` at 7, wait number 8 was begun during this pass and is left for a later one.
    if (!m_wait || m_waitNumber > lastWait || m_wait->Point() != point) {
        return false;
    }
    return (point != ResumePoint::Frame || Time::FrameCount() > m_waitFrame) && m_wait->IsOver(m_waitStart);
}

void RoutineTask::Step() {
    m_stepping = true;
    m_wait.reset();
    while (!m_wait && !m_ended) {
        // A copy, since the body is popped before `Release` destroys its locals; their destructors
        // then meet an up-to-date stack and `m_ended`.
        const std::shared_ptr<RoutineBody> body = m_stack.back();
        body->frame.resume();
        if (!body->frame.done()) {
            continue;
        }
        const std::exception_ptr error = body->frame.promise().m_error;
        m_stack.pop_back();
        m_ended = m_ended || m_stack.empty();
        body->Release();
        if (error && m_ended) {
            Guarded([&] { std::rethrow_exception(error); });
        } else if (error) {
            m_stack.back()->frame.promise().m_error = error;
        }
    }
    m_stepping = false;
    if (m_ended) {
        Unwind();
    }
}

void RoutineTask::Stop() {
    // A frame must not be destroyed while it executes, so a stop during a step only sets the flag
    // and `Step` unwinds afterwards.
    if (!std::exchange(m_ended, true) && !m_stepping) {
        Unwind();
    }
}

void RoutineTask::Unwind() {
    m_wait.reset();
    for (; !m_stack.empty(); m_stack.pop_back()) {
        m_stack.back()->Release();
    }
}

RoutineHandle RoutineRunner::Adopt(Routine routine) {
    const auto task = std::make_shared<RoutineTask>();
    task->Push(routine);
    m_tasks.push_back(task);
    return RoutineHandle(task);
}

void RoutineRunner::Begin(const RoutineHandle& handle) {
    handle.m_task->Step();
}

void RoutineRunner::Resume(ResumePoint point) {
    const std::uint64_t lastWait = g_lastWait;
    // By index, because a step that leads to `Adopt` can make the vector reallocate.
    for (std::size_t i = 0; i < m_tasks.size(); ++i) {
        RoutineTask& task = *m_tasks[i];
        if (task.IsDue(point, lastWait)) {
            task.Step();
        }
    }
    std::erase_if(m_tasks, [](const auto& task) { return !task->IsRunning(); });
}

} // namespace Nimbus
