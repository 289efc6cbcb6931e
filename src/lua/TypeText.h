#pragma once

#include "framework/signals/BaseSignal.h"
#include "lua/LuaTable.h"

namespace Nimbus {
class Component;
template <class... Args>
class Signal;
} // namespace Nimbus

/// How the stubs write a C++ type in the annotations that Lua language servers read: "integer", "Entity?",
/// "fun(arg1: string): boolean". A bound class has its name only once it is bound, so the text is made afterwards.
namespace Nimbus::Lua {

struct TypeText {
    std::string type;
    /// For a signal, what its listeners are given.
    std::string note;
};

using TypeWriter = TypeText (*)();

/// The name that the running machine gives the class, or empty if it is not bound.
std::string BoundName(const ClassKey& key);
/// Where a type may also be nil: "T?".
std::string NullableType(const std::string& type);
std::string ListType(const std::string& item);
/// The script types that a parameter's kinds allow.
std::string KindsType(unsigned kinds);
/// "fun(arg1: A, arg2: B): R", from the types of the arguments and of the result, if any. An argument "..." stands
/// for all that remain.
std::string FunctionType(std::initializer_list<std::string> arguments, const std::string& result);
/// "dispatches (A, B)", or nothing for a signal without arguments.
std::string DispatchNote(std::initializer_list<std::string> arguments);

template <class T>
struct LuaTypeOf;

template <class T>
TypeText WriteType() {
    return LuaTypeOf<std::remove_cvref_t<T>>::Write();
}

template <class T>
std::string TypeOf() {
    return WriteType<T>().type;
}

/// A component reaches scripts as its most derived bound class, so one whose own class is not bound is at least a
/// `Component`.
template <class T>
std::string ClassType() {
    if (std::string name = BoundName(KeyOf<T>); !name.empty()) {
        return name;
    }
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
        return ClassType<Component>();
    } else {
        return "unknown";
    }
}

/// A codec of its own says only which script types it takes.
template <class T>
struct LuaTypeOf {
    static TypeText Write() {
        if constexpr (BoundClass<T>) {
            return {ClassType<T>()};
        } else if constexpr (requires { Codec<T>::Kinds; }) {
            return {KindsType(Codec<T>::Kinds)};
        } else {
            return {"unknown"};
        }
    }
};

template <std::integral T>
struct LuaTypeOf<T> {
    static TypeText Write() { return {sizeof(T) == sizeof(std::int64_t) ? "integer|string" : "integer"}; }
};

template <>
struct LuaTypeOf<bool> {
    static TypeText Write() { return {"boolean"}; }
};

template <class T>
    requires std::is_enum_v<T>
struct LuaTypeOf<T> {
    static TypeText Write() {
        std::string name = BoundName(KeyOf<T>);
        return {name.empty() ? "integer" : name};
    }
};

template <>
struct LuaTypeOf<std::string> {
    static TypeText Write() { return {"string"}; }
};

template <>
struct LuaTypeOf<const char*> : LuaTypeOf<std::string> {};

template <>
struct LuaTypeOf<std::nullptr_t> {
    static TypeText Write() { return {"nil"}; }
};

template <>
struct LuaTypeOf<ValueSpan> {
    static TypeText Write() { return {"any"}; }
};

template <>
struct LuaTypeOf<LuaTablePtr> {
    static TypeText Write() { return {"table"}; }
};

template <>
struct LuaTypeOf<LuaFunctionPtr> {
    static TypeText Write() { return {"function"}; }
};

template <>
struct LuaTypeOf<Routine> {
    static TypeText Write() { return {ClassType<Routine>() + "|function"}; }
};

template <class T>
struct LuaTypeOf<std::optional<T>> {
    static TypeText Write() { return {NullableType(TypeOf<T>())}; }
};

template <class T>
struct LuaTypeOf<T*> {
    static TypeText Write() {
        TypeText text = WriteType<T>();
        return {NullableType(text.type), text.note};
    }
};

template <class T>
struct LuaTypeOf<Ref<T>> : LuaTypeOf<T*> {};

template <class T>
struct LuaTypeOf<std::weak_ptr<T>> : LuaTypeOf<T*> {};

template <class T>
struct LuaTypeOf<std::shared_ptr<T>> {
    static TypeText Write() { return WriteType<T>(); }
};

template <class T>
struct LuaTypeOf<std::unique_ptr<T>> : LuaTypeOf<std::shared_ptr<T>> {};

template <class T>
struct LuaTypeOf<Permanent<T>> : LuaTypeOf<std::shared_ptr<T>> {};

template <StandardList T>
struct LuaTypeOf<T> {
    static TypeText Write() { return {ListType(TypeOf<typename T::value_type>())}; }
};

template <class T, std::size_t Size>
struct LuaTypeOf<std::array<T, Size>> {
    static TypeText Write() { return {ListType(TypeOf<T>())}; }
};

template <class T>
struct LuaTypeOf<std::span<T>> : LuaTypeOf<std::array<T, 0>> {};

template <StandardMap T>
struct LuaTypeOf<T> {
    static TypeText Write() {
        return {"table<" + TypeOf<typename T::key_type>() + ", " + TypeOf<typename T::mapped_type>() + ">"};
    }
};

template <class First, class Second>
struct LuaTypeOf<std::pair<First, Second>> {
    static TypeText Write() { return {"{ [1]: " + TypeOf<First>() + ", [2]: " + TypeOf<Second>() + " }"}; }
};

/// A script function is given the values of a `ValueSpan` one by one.
template <class Arg>
std::string ArgumentTypeOf() {
    return std::is_same_v<std::remove_cvref_t<Arg>, ValueSpan> ? "..." : TypeOf<Arg>();
}

template <class R, class... Args>
struct LuaTypeOf<Delegate<R(Args...)>> {
    static TypeText Write() {
        if constexpr (std::is_void_v<R>) {
            return {FunctionType({ArgumentTypeOf<Args>()...}, {})};
        } else {
            return {FunctionType({ArgumentTypeOf<Args>()...}, TypeOf<R>())};
        }
    }
};

template <class Signature>
struct LuaTypeOf<std::function<Signature>> : LuaTypeOf<Delegate<Signature>> {};

/// Every signal is the one bound class of signals; what it dispatches goes in the note.
template <class... Args>
struct LuaTypeOf<Signal<Args...>> {
    static TypeText Write() { return {ClassType<BaseSignal>(), DispatchNote({TypeOf<Args>()...})}; }
};

} // namespace Nimbus::Lua
