#pragma once

#include "lua/Codec.h"

namespace Nimbus {

/// A script function held by C++. Calls throw `LuaError`.
class LuaFunction final : public LuaReference {
public:
    using LuaReference::LuaReference;

    template <class... Args>
    void Call(const Args&... arguments) const {
        Invoke<void>(arguments...);
    }

    template <class R = Value, class... Args>
    R Invoke(const Args&... arguments) const {
        return Lua::Invoke<R>({this}, arguments...);
    }
};

using LuaFunctionPtr = std::shared_ptr<LuaFunction>;

/// A script table held by C++; `value.AsObject<LuaTable>()` finds one in a `Value`. Look-ups follow its metatable.
class LuaTable final : public LuaReference {
public:
    using LuaReference::LuaReference;

    Value Get(const Value& key) const;
    void Set(const Value& key, const Value& value) const;
    /// Null when the member is no function.
    LuaFunctionPtr GetFunction(std::string_view name) const;

    /// Method style: the table itself is the first argument. A missing function is skipped.
    template <class... Args>
    void CallMethod(std::string_view name, const Args&... arguments) const {
        InvokeMethod<void>(name, arguments...);
    }

    template <class R = Value, class... Args>
    R InvokeMethod(std::string_view name, const Args&... arguments) const {
        return name.empty() ? R() : Lua::Invoke<R>({this, name}, *this, arguments...);
    }
};

using LuaTablePtr = std::shared_ptr<LuaTable>;

template <>
struct Lua::Codec<LuaTablePtr> {
    static constexpr unsigned Kinds = TableKind | NilKind;
    static LuaTablePtr Read(State state, int index);
    static void Push(State state, const LuaTablePtr& table) { PushShared(state, table.get()); }
};

template <>
struct Lua::Codec<LuaFunctionPtr> {
    static constexpr unsigned Kinds = FunctionKind | NilKind;
    static LuaFunctionPtr Read(State state, int index);
    static void Push(State state, const LuaFunctionPtr& function) { PushShared(state, function.get()); }
};

} // namespace Nimbus
