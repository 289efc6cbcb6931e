#pragma once

#include "base/Trackable.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Nimbus {

/// What makes two delegates equal: the same function on the same target.
struct DelegateKey {
    const void* target = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> function{};

    template <class Function>
    static DelegateKey Of(const void* target, Function function) {
        DelegateKey key{target};
        static_assert(sizeof function <= sizeof key.function);
        std::memcpy(key.function.data(), &function, sizeof function);
        return key;
    }

    bool operator==(const DelegateKey&) const = default;
};

template <class Signature>
class Delegate;

/// A callable that can be found again: `{this, &Panel::OnClick}` equals any other made the same way, and a lambda
/// equals its own copies. It does not keep its target alive. Calling one that is empty, or whose `Trackable` or
/// `shared_ptr` target is gone, does nothing and gives a default result.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// A free function or a lambda.
    template <class Function>
        requires(!std::is_same_v<Function, Delegate> && std::is_invocable_r_v<Result, Function&, Args...>)
    Delegate(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            if (function) {
                Store(function).key = DelegateKey::Of(nullptr, function);
            }
        } else {
            Callable& callable = Store(std::move(function));
            callable.key.target = &callable;
        }
    }

    /// A member function.
    template <class Target, class Method, class Class>
        requires std::is_function_v<Method>
    Delegate(Target* target, Method Class::* method) {
        Callable& callable = Store(Call(target, method));
        callable.key = DelegateKey::Of(static_cast<const Class*>(target), method);
        if constexpr (std::is_base_of_v<Trackable, Target>) {
            callable.life = target->GetLife();
        }
    }

    /// A member function of a shared object, which is kept alive during each call and no longer.
    template <class Target, class Method, class Class>
        requires std::is_function_v<Method>
    Delegate(const std::shared_ptr<Target>& target, Method Class::* method) {
        Callable& callable = Store([weak = std::weak_ptr(target), method](Args... args) -> Result {
            const auto pinned = weak.lock();
            return pinned ? static_cast<Result>((*pinned.*method)(std::forward<Args>(args)...)) : Skipped();
        });
        callable.key = DelegateKey::Of(static_cast<const Class*>(target.get()), method);
        if constexpr (std::is_base_of_v<Trackable, Target>) {
            callable.life = target->GetLife();
        }
    }

    /// A lambda that is skipped once `owner` is gone.
    template <class Function>
        requires(std::is_class_v<Function> && std::is_invocable_r_v<Result, Function&, Args...>)
    Delegate(const Trackable* owner, Function function) {
        Callable& callable = Store(std::move(function));
        callable.key.target = &callable;
        callable.life = owner->GetLife();
    }

    /// The exception to the rule: a member function whose delegate owns the target.
    template <class Target, class Method, class Class>
    static Delegate Owning(std::shared_ptr<Target> target, Method Class::* method) {
        const DelegateKey key = DelegateKey::Of(static_cast<const Class*>(target.get()), method);
        return WithKey(key, Call(std::move(target), method));
    }

    /// A wrapper that compares as the thing it wraps: a script function, or a delegate of another signature.
    template <class Function>
    static Delegate WithKey(const DelegateKey& key, Function function, Trackable::Life life = {}) {
        Delegate delegate;
        Callable& callable = delegate.Store(std::move(function));
        callable.key = key;
        callable.life = std::move(life);
        return delegate;
    }

    /// False when empty or when the tracked target is gone.
    explicit operator bool() const { return m_callable && (!m_callable->life || *m_callable->life); }

    Result operator()(Args... args) const {
        // The call may overwrite or destroy this very delegate.
        const Delegate pinned = *this;
        return pinned.CallUnpinned(std::forward<Args>(args)...);
    }

    /// For a caller that itself keeps a copy of the delegate until the call returns.
    Result CallUnpinned(Args... args) const {
        return *this ? m_callable->Invoke(std::forward<Args>(args)...) : Skipped();
    }

    DelegateKey Key() const { return m_callable ? m_callable->key : DelegateKey(); }
    Trackable::Life GetLife() const { return m_callable ? m_callable->life : nullptr; }

    bool operator==(const Delegate& other) const {
        // A new object may take a dead one's address, so the two must also agree on being alive.
        return Key() == other.Key() && static_cast<bool>(*this) == static_cast<bool>(other);
    }

private:
    struct Callable {
        DelegateKey key;
        Trackable::Life life;

        virtual ~Callable() = default;
        virtual Result Invoke(Args... args) = 0;
    };

    template <class Function>
    struct Holder final : Callable {
        Function function;

        explicit Holder(Function held) : function(std::move(held)) {}
        Result Invoke(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }
    };

    template <class Function>
    Callable& Store(Function function) {
        // One block for the holder and its count.
        auto holder = std::make_shared<Holder<Function>>(std::move(function));
        Callable& callable = *holder;
        m_callable = std::move(holder);
        return callable;
    }

    template <class Pointer, class Method>
    static auto Call(Pointer target, Method method) {
        return [target = std::move(target), method](Args... args) -> Result {
            return static_cast<Result>((*target.*method)(std::forward<Args>(args)...));
        };
    }

    static Result Skipped() {
        if constexpr (std::is_void_v<Result> || std::is_default_constructible_v<Result>) {
            return Result();
        } else {
            throw std::bad_function_call();
        }
    }

    std::shared_ptr<Callable> m_callable;
};

using Action = Delegate<void()>;

} // namespace Nimbus
