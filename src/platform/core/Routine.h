#pragma once

#include "platform/core/Wait.h"

#include <coroutine>
#include <exception>
#include <memory>

namespace Nimbus {

class RoutineTask;
struct RoutineBody;

/// A started routine. An empty handle counts as one that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    explicit operator bool() const { return m_task != nullptr; }
    bool IsRunning() const;
    /// Destroys its locals at once; from inside its own step, when that step next waits or returns.
    void Stop() const;

    const void* Identity() const { return m_task.get(); }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class Routine;
    friend class RoutineRunner;

    explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : m_task(std::move(task)) {}

    std::shared_ptr<RoutineTask> m_task;
};

/// A coroutine that has not run yet: a value that can be stored and copied, and started once by
/// `Component::StartRoutine`. It can `co_await` a `Wait`, a `RoutineHandle`, or another `Routine`, which then runs
/// inside it and passes on its exceptions.
///
/// Take arguments by value, and do not write one as a capturing lambda. Give a lambda or a braced aggregate a name
/// before using it in a `co_await` expression: g++ 12 destroys such temporaries twice.
class [[nodiscard]] Routine {
public:
    class promise_type {
    public:
        struct Resumption : std::suspend_always {
            promise_type* promise;

            void await_resume() const;
        };

        Routine get_return_object();
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { m_error = std::current_exception(); }

        /// Null or empty waits one frame.
        Resumption await_transform(WaitPtr wait);
        Resumption await_transform(const RoutineHandle& handle);
        Resumption await_transform(const Routine& nested);

    private:
        friend class RoutineTask;

        RoutineTask* m_task = nullptr;
        std::exception_ptr m_error;
    };

    Routine() = default;

    explicit operator bool() const { return m_body != nullptr; }
    /// The run that this routine is or was part of; empty before it starts.
    RoutineHandle Handle() const;

    const void* Identity() const { return m_body.get(); }
    bool operator==(const Routine&) const = default;

private:
    friend class RoutineTask;

    explicit Routine(std::shared_ptr<RoutineBody> body) : m_body(std::move(body)) {}

    std::shared_ptr<RoutineBody> m_body;
};

} // namespace Nimbus
