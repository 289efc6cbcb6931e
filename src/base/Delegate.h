#pragma once

#include "base/Trackable.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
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

    /// A key that no other delegate has, for a lambda kept inside its delegate. No function's key looks like it: a
    /// function's bytes start with its address, never zero.
    static DelegateKey Unique() {
        static std::atomic<std::uintptr_t> made = 0;
        DelegateKey key;
        const std::uintptr_t number = made.fetch_add(1, std::memory_order_relaxed) + 1;
        std::memcpy(key.function.data() + sizeof(void*), &number, sizeof number);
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
    Delegate(const Delegate& other) = default;
    /// A delegate moved from is empty, as a default one is.
    Delegate(Delegate&& other) noexcept
        : m_key(std::exchange(other.m_key, {})),
          m_life(std::move(other.m_life)),
          m_invoke(std::exchange(other.m_invoke, nullptr)),
          m_outside(std::move(other.m_outside)) {
        CopyInside(other);
    }
    Delegate& operator=(const Delegate& other) {
        if (this != &other) {
            m_key = other.m_key;
            m_life = other.m_life;
            m_invoke = other.m_invoke;
            m_outside = other.m_outside;
            CopyInside(other);
        }
        return *this;
    }
    Delegate& operator=(Delegate&& other) noexcept {
        if (this != &other) {
            m_key = std::exchange(other.m_key, {});
            m_life = std::move(other.m_life);
            m_invoke = std::exchange(other.m_invoke, nullptr);
            m_outside = std::move(other.m_outside);
            CopyInside(other);
        }
        return *this;
    }
    ~Delegate() = default;

    /// A free function or a lambda.
    template <class Function>
        requires(!std::is_same_v<Function, Delegate> && std::is_invocable_r_v<Result, Function&, Args...>)
    Delegate(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            if (function) {
                Store(function);
                m_key = DelegateKey::Of(nullptr, function);
            }
        } else {
            Store(std::move(function));
            m_key = OwnKey();
        }
    }

    /// A member function.
    template <class Target, class Method, class Class>
        requires std::is_function_v<Method>
    Delegate(Target* target, Method Class::* method) {
        Store(Call(target, method));
        m_key = DelegateKey::Of(static_cast<const Class*>(target), method);
        if constexpr (std::is_base_of_v<Trackable, Target>) {
            m_life = target->GetLife();
        }
    }

    /// A member function of a shared object, which is kept alive during each call and no longer.
    template <class Target, class Method, class Class>
        requires std::is_function_v<Method>
    Delegate(const std::shared_ptr<Target>& target, Method Class::* method) {
        Store([weak = std::weak_ptr(target), method](Args... args) -> Result {
            const auto pinned = weak.lock();
            return pinned ? static_cast<Result>((*pinned.*method)(std::forward<Args>(args)...)) : Skipped();
        });
        m_key = DelegateKey::Of(static_cast<const Class*>(target.get()), method);
        if constexpr (std::is_base_of_v<Trackable, Target>) {
            m_life = target->GetLife();
        }
    }

    /// A lambda that is skipped once `owner` is gone.
    template <class Function>
        requires(std::is_class_v<Function> && std::is_invocable_r_v<Result, Function&, Args...>)
    Delegate(const Trackable* owner, Function function) {
        Store(std::move(function));
        m_key = OwnKey();
        m_life = owner->GetLife();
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
        delegate.Store(std::move(function));
        delegate.m_key = key;
        delegate.m_life = std::move(life);
        return delegate;
    }

    /// False when empty or when the tracked target is gone.
    explicit operator bool() const { return m_invoke && (!m_life || *m_life); }

    Result operator()(Args... args) const {
        // The call may overwrite or destroy this very delegate.
        const Delegate pinned = *this;
        return pinned.CallUnpinned(std::forward<Args>(args)...);
    }

    /// For a caller that itself keeps a copy of the delegate until the call returns.
    Result CallUnpinned(Args... args) const { return *this ? m_invoke(*this, std::forward<Args>(args)...) : Skipped(); }

    DelegateKey Key() const { return m_key; }
    Trackable::Life GetLife() const { return m_life; }

    bool operator==(const Delegate& other) const {
        // A new object may take a dead one's address, so the two must also agree on being alive.
        return Key() == other.Key() && static_cast<bool>(*this) == static_cast<bool>(other);
    }

private:
    using Invoker = Result (*)(const Delegate&, Args...);

    /// Room for a member function and its target, or a lambda that captures a few pointers.
    static constexpr std::size_t InlineRoom = 3 * sizeof(void*);

    /// A callable that copies as bytes and that no call changes is kept inside: every copy behaves as the original.
    /// Any other is kept once on the heap and shared by the copies, so that a lambda's state is one for all of them.
    template <class Function>
    static constexpr bool KeptInside =
        sizeof(Function) <= InlineRoom && alignof(Function) <= alignof(void*) &&
        std::is_trivially_copyable_v<Function> && std::is_invocable_r_v<Result, const Function&, Args...>;

    template <class Function>
    void Store(Function function) {
        if constexpr (KeptInside<Function>) {
            new (m_inside.data()) Function(std::move(function));
            m_invoke = [](const Delegate& delegate, Args... args) -> Result {
                const auto& inside = *std::launder(reinterpret_cast<const Function*>(delegate.m_inside.data()));
                return static_cast<Result>(inside(std::forward<Args>(args)...));
            };
        } else {
            m_outside = std::make_shared<Function>(std::move(function));
            m_invoke = [](const Delegate& delegate, Args... args) -> Result {
                auto& outside = *static_cast<Function*>(delegate.m_outside.get());
                return static_cast<Result>(outside(std::forward<Args>(args)...));
            };
        }
    }

    /// The callable kept inside copies as bytes; copying them makes its object in this delegate's room.
    void CopyInside(const Delegate& other) { std::memcpy(m_inside.data(), other.m_inside.data(), InlineRoom); }

    /// A lambda's identity, which its copies share.
    DelegateKey OwnKey() const { return m_outside ? DelegateKey{m_outside.get()} : DelegateKey::Unique(); }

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

    DelegateKey m_key;
    Trackable::Life m_life;
    Invoker m_invoke = nullptr;
    /// The callable when it is not kept inside.
    std::shared_ptr<void> m_outside;
    alignas(void*) std::array<std::byte, InlineRoom> m_inside{};
};

using Action = Delegate<void()>;

} // namespace Nimbus
