#pragma once

#include "lua/TypeText.h"

/// The one piece of code that is made for each signature: it reads the arguments, calls, and pushes the results.
namespace Nimbus::Lua {

struct Parameter {
    unsigned kinds;
    /// For messages; given only with `RequiredMark`.
    const std::type_info* type;
    /// How the stubs give its type.
    TypeWriter written;
};

/// A call from a script in progress.
struct Call {
    State state;
    const void* callable;
    /// Those of the last parameters, or null.
    const ValueList* defaults = nullptr;
    int parameterCount = 0;
    /// The argument being read, or 0 once all are.
    int position = 0;

    /// The index of the next argument or of its default.
    int Next() {
        ++position;
        return defaults ? GivenOrDefault() : position;
    }

    int GivenOrDefault() const;
};

/// A C++ function with its type erased.
struct Native {
    static constexpr std::size_t Capacity = 4 * sizeof(void*);

    void (*thunk)(Call&);
    std::span<const Parameter> parameters;
    /// The result, if any, then the out arguments.
    std::span<const TypeWriter> results;
    const void* callable;
    std::size_t size;
};

/// A reference to anything but a bound class is an out argument: it may be left out, and comes back as a result.
template <class Arg>
concept OutArgument = std::is_lvalue_reference_v<Arg> && !std::is_const_v<std::remove_reference_t<Arg>> &&
                      !BoundClass<std::remove_cvref_t<Arg>>;

template <class Arg>
constexpr Parameter ParameterOf() {
    using Type = std::remove_cvref_t<Arg>;
    if constexpr (OutArgument<Arg>) {
        return {(Codec<Type>::Kinds & ~RequiredMark) | NilKind, nullptr, &WriteType<Type>};
    } else if constexpr ((Codec<Type>::Kinds & RequiredMark) != 0) {
        return {Codec<Type>::Kinds, &typeid(typename Codec<Type>::Class), &WriteType<Type>};
    } else {
        return {Codec<Type>::Kinds, nullptr, &WriteType<Type>};
    }
}

/// What a call gives back, in order, with a terminator so that there is always an element.
template <class R, class... Args>
constexpr auto ResultsOf() {
    constexpr std::size_t count = std::size_t{!std::is_void_v<R>} + (std::size_t{OutArgument<Args>} + ... + 0);
    std::array<TypeWriter, count + 1> results{};
    std::size_t next = 0;
    if constexpr (!std::is_void_v<R>) {
        results[next++] = &WriteType<R>;
    }
    ((OutArgument<Args> ? void(results[next++] = &WriteType<Args>) : void()), ...);
    return results;
}

template <std::size_t Position, class Arg>
struct Slot {
    using Type = std::remove_cvref_t<Arg>;
    using Held = decltype(Codec<Type>::Read(nullptr, 0));

    Held value;

    explicit Slot(Call& call) : value(Codec<Type>::Read(call.state, call.Next())) {}
    Held&& Take() { return static_cast<Held&&>(value); }
    void Return(State) {}
};

template <std::size_t Position, OutArgument Arg>
struct Slot<Position, Arg> {
    std::remove_cvref_t<Arg> value{};

    explicit Slot(Call& call) { ReadErased<decltype(value)>(call.state, call.Next(), &value); }
    Arg Take() { return value; }
    void Return(State state) { Push(state, value); }
};

template <class Function, class Self, class... Args>
    requires std::is_member_function_pointer_v<Function>
decltype(auto) Apply(Function function, Self& self, Args&&... arguments) {
    return (self.*function)(static_cast<Args&&>(arguments)...);
}

template <class Function, class... Args>
    requires(!std::is_member_function_pointer_v<Function>)
decltype(auto) Apply(Function function, Args&&... arguments) {
    return function(static_cast<Args&&>(arguments)...);
}

template <class Function, class R, class Positions, class... Args>
struct Thunk;

template <class Function, class R, std::size_t... Positions, class... Args>
struct Thunk<Function, R, std::index_sequence<Positions...>, Args...> : Slot<Positions, Args>... {
    static constexpr Parameter Parameters[] = {ParameterOf<Args>()..., {}};
    static constexpr auto Results = ResultsOf<R, Args...>();

    explicit Thunk([[maybe_unused]] Call& call) : Slot<Positions, Args>(call)... {}

    static void Run(Call& call) {
        [[maybe_unused]] Thunk slots(call);
        call.position = 0;
        const Function& function = *static_cast<const Function*>(call.callable);
        // The results are whatever lies above the arguments afterwards.
        if constexpr (std::is_void_v<R>) {
            Apply(function, static_cast<Slot<Positions, Args>&>(slots).Take()...);
        } else {
            Push(call.state, Apply(function, static_cast<Slot<Positions, Args>&>(slots).Take()...));
        }
        (static_cast<Slot<Positions, Args>&>(slots).Return(call.state), ...);
    }
};

template <class Function, class R, class... Args>
Native MakeNative(const Function& function) {
    static_assert(sizeof function <= Native::Capacity && std::is_trivially_copyable_v<Function>,
                  "capture only a few pointers or numbers");
    using Made = Thunk<Function, R, std::index_sequence_for<Args...>, Args...>;
    return {&Made::Run,
            {Made::Parameters, sizeof...(Args)},
            {Made::Results.data(), Made::Results.size() - 1},
            &function,
            sizeof function};
}

// Each result points at its argument. `Self` is the bound class, which may inherit the function from an unbound one.

template <class Self, class R, class... Args, bool NoThrow>
Native Erase(R (*const& function)(Args...) noexcept(NoThrow)) {
    return MakeNative<R (*)(Args...) noexcept(NoThrow), R, Args...>(function);
}

template <class Self, class R, class Owner, class... Args, bool NoThrow>
Native Erase(R (Owner::* const& method)(Args...) noexcept(NoThrow)) {
    return MakeNative<R (Owner::*)(Args...) noexcept(NoThrow), R, Self&, Args...>(method);
}

template <class Self, class R, class Owner, class... Args, bool NoThrow>
Native Erase(R (Owner::* const& method)(Args...) const noexcept(NoThrow)) {
    return MakeNative<R (Owner::*)(Args...) const noexcept(NoThrow), R, Self&, Args...>(method);
}

template <class Lambda, class R, class... Args>
Native EraseLambda(const Lambda& lambda, R (Lambda::*)(Args...) const) {
    return MakeNative<Lambda, R, Args...>(lambda);
}

template <class Self, class Lambda>
    requires std::is_class_v<Lambda>
Native Erase(const Lambda& lambda) {
    return EraseLambda(lambda, &Lambda::operator());
}

/// A lambda without captures becomes a function pointer, so that all of one signature share their thunk.
template <class Function>
auto Plain(Function function) {
    if constexpr (requires { +function; }) {
        return +function;
    } else {
        return function;
    }
}

/// A data member as a result: an object among them is handed out itself, so that scripts can change it in place.
template <class T>
struct Member {
    const T& value;
};

template <class T>
struct LuaTypeOf<Member<T>> {
    static TypeText Write() { return WriteType<T>(); }
};

template <class T>
struct Codec<Member<T>> {
    static void Push(State state, Member<T> member) {
        if constexpr (BoundClass<T> && !Tracked<T>) {
            if (!TryPushPart(state, KeyOf<T>, &member.value, 1)) {
                if constexpr (SmallValue<T>) {
                    Lua::Push(state, member.value);
                }
            }
        } else {
            Lua::Push(state, member.value);
        }
    }
};

/// As a parameter: an argument as it lies on the stack, for a function that converts it by itself.
struct StackValue {
    State state;
    int index;
};

template <>
struct Codec<StackValue> {
    static constexpr unsigned Kinds = AnyKind;
    static StackValue Read(State state, int index) { return {state, index}; }
};

} // namespace Nimbus::Lua
