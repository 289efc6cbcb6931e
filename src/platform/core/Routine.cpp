/*
 * Connects C++ coroutines to `RoutineTask`. Each `co_await` in a routine passes through an
 * `await_transform` overload, which gives the task a wait or a nested routine before the coroutine
 * suspends. When the task resumes the frame, `await_resume` raises any exception that a nested
 * routine left behind.
 */
#include "platform/core/Routine.h"

#include "platform/core/RoutineRunner.h"

#include <utility>

namespace Nimbus {

bool RoutineHandle::IsRunning() const {
    return m_task && m_task->IsRunning();
}

void RoutineHandle::Stop() const {
    // The routine's locals may own this very handle.
    if (const std::shared_ptr<RoutineTask> task = m_task) {
        task->Stop();
    }
}

RoutineHandle Routine::Handle() const {
    return RoutineHandle(m_body ? m_body->task.lock() : nullptr);
}

Routine Routine::promise_type::get_return_object() {
    auto body = std::make_shared<RoutineBody>();
    body->frame = std::coroutine_handle<promise_type>::from_promise(*this);
    return Routine(std::move(body));
}

void Routine::promise_type::Resumption::await_resume() const {
    if (promise->m_error) {
        // Cleared before it is raised, so a routine that catches it can go on awaiting.
        std::rethrow_exception(std::exchange(promise->m_error, nullptr));
    }
}

auto Routine::promise_type::await_transform(WaitPtr wait) -> Resumption {
    m_task->Await(wait ? std::move(wait) : NextFrame());
    return {{}, this};
}

auto Routine::promise_type::await_transform(const RoutineHandle& handle) -> Resumption {
    return await_transform(WaitPtr(handle.m_task));
}

auto Routine::promise_type::await_transform(const Routine& nested) -> Resumption {
    if (!nested) {
        return await_transform(NextFrame());
    }
    // `Push` sets no wait, so the loop in `RoutineTask::Step` runs the nested routine within the
    // same step.
    m_task->Push(nested);
    return {{}, this};
}

} // namespace Nimbus
