#pragma once

#include "base/Text.h"
#include "lua/LuaTable.h"

#include <unordered_map>

namespace Nimbus {

/// Joins a client object to its script table. The object holds its transfer by value: the table usually keeps the
/// transfer too, and only so do both go with the object.
class NBLuaTransfer : public Trackable {
public:
    explicit NBLuaTransfer(Value boundObject = {}) : _bindObj(std::move(boundObject)) {}
    NBLuaTransfer(const NBLuaTransfer&) = delete;
    NBLuaTransfer& operator=(const NBLuaTransfer&) = delete;

    /// Names the script class from which `luaTable` makes the table. An existing table stays.
    void ReigstWithTableString(std::string className);
    void ReigstWithTable(LuaTablePtr table);

    bool HasTable() const { return _luaTable != nullptr; }
    /// Made on first use, by the class's "New"; null while that fails.
    LuaTablePtr luaTable();
    const Value& bindObj() const { return _bindObj; }

    /// Null when there is no table yet, or it lacks the function. Either answer of a table is remembered.
    LuaFunctionPtr GetLuaFunction(std::string_view name);

    /// A missing function is skipped. The table is passed only if it is among the arguments.
    template <class... Args>
    void Call(std::string_view name, const Args&... arguments) {
        Invoke<void>(name, arguments...);
    }

    template <class R = Value, class... Args>
    R Invoke(std::string_view name, const Args&... arguments) {
        const LuaFunctionPtr function = GetLuaFunction(name);
        return function ? function->Invoke<R>(arguments...) : R();
    }

private:
    LuaTablePtr _luaTable;
    std::string _luaTableString;
    Value _bindObj;
    /// Null for a name found missing.
    std::unordered_map<std::string, LuaFunctionPtr, TextHash, std::equal_to<>> luaFuncDic;
    bool m_reportedFailure = false;
};

} // namespace Nimbus
