/*
 * Finds a client object's script functions in its table, which is made from the class name when
 * first asked for. Look-ups are cached, and a new table empties the cache.
 */
#include "lua/NBLuaTransfer.h"

#include "lua/LuaScriptManager.h"

namespace Nimbus {

void NBLuaTransfer::ReigstWithTableString(std::string className) {
    m_reportedFailure = m_reportedFailure && className == _luaTableString;
    _luaTableString = std::move(className);
    std::erase_if(luaFuncDic, [](const auto& entry) { return entry.second != nullptr; });
}

void NBLuaTransfer::ReigstWithTable(LuaTablePtr table) {
    // The table is set before `LuaComponentInit` runs, so a call to `luaTable` from there returns
    // it instead of making another.
    _luaTable = table;
    luaFuncDic.clear();
    Call("LuaComponentInit", table);
}

LuaTablePtr NBLuaTransfer::luaTable() {
    if (_luaTable || _luaTableString.empty()) {
        return _luaTable;
    }
    LuaScriptManager& scripts = LuaScriptManager::instance();
    const std::string constructor = _luaTableString + ".New";
    const LuaTablePtr table =
        scripts.IsFuncExists(constructor) ? scripts.Invoke<LuaTablePtr>(constructor, *this) : nullptr;
    if (table) {
        ReigstWithTable(table);
    } else if (!std::exchange(m_reportedFailure, true)) {
        // Without a table every call tries again, but the failure is logged once until the class
        // name changes.
        EngineLog::Error("{0} does not exist or gave no table", constructor);
    }
    return table;
}

LuaFunctionPtr NBLuaTransfer::GetLuaFunction(std::string_view name) {
    if (!_luaTable) {
        return nullptr;
    }
    if (const auto known = luaFuncDic.find(name); known != luaFuncDic.end()) {
        return known->second;
    }
    return luaFuncDic[std::string(name)] = _luaTable->GetFunction(name);
}

} // namespace Nimbus
