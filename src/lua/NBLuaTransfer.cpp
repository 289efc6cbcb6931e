#include "lua/NBLuaTransfer.h"

#include "lua/LuaScriptManager.h"

namespace Nimbus {

void NBLuaTransfer::ReigstWithTableString(std::string className) {
    m_reportedFailure = m_reportedFailure && className == m_className;
    m_className = std::move(className);
    std::erase_if(m_functions, [](const auto& entry) { return entry.second != nullptr; });
}

void NBLuaTransfer::ReigstWithTable(LuaTablePtr table) {
    m_table = table;
    m_functions.clear();
    Call("LuaComponentInit", table);
}

LuaTablePtr NBLuaTransfer::luaTable() {
    if (m_table || m_className.empty()) {
        return m_table;
    }
    LuaScriptManager& scripts = LuaScriptManager::instance();
    const std::string constructor = m_className + ".New";
    const LuaTablePtr table =
        scripts.IsFuncExists(constructor) ? scripts.Invoke<LuaTablePtr>(constructor, *this) : nullptr;
    if (table) {
        ReigstWithTable(table);
    } else if (!std::exchange(m_reportedFailure, true)) {
        EngineLog::Error("{0} does not exist or gave no table", constructor);
    }
    return table;
}

LuaFunctionPtr NBLuaTransfer::GetLuaFunction(std::string_view name) {
    if (!m_table) {
        return nullptr;
    }
    if (const auto known = m_functions.find(name); known != m_functions.end()) {
        return known->second;
    }
    return m_functions[std::string(name)] = m_table->GetFunction(name);
}

} // namespace Nimbus
