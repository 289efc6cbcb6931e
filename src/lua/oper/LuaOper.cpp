/*
 * Runs an operation whose body is a script table and turns standard exceptions from it into a log
 * entry, a report and the error signal.
 */
#include "lua/oper/LuaOper.h"

#include "lua/LuaTable.h"
#include "platform/core/EngineLog.h"

namespace Nimbus {

void LuaOper::Execute() {
    if (!m_luaTab) {
        return;
    }
    // Keeps the operation alive should the script drop the last other reference while it runs.
    const OperPtr self = SharedFrom(this);
    try {
        // Without a body it would hold up its queue for ever.
        const LuaFunctionPtr body = m_luaTab->GetFunction("Execute");
        if (!body) {
            throw LuaError("the operation's table has no function Execute");
        }
        // The table is passed as the script function's self.
        body->Call(m_luaTab);
    } catch (const std::exception& error) {
        EngineLog::Exception(error);
        OperErrorLog::Get().SendLogToWebImmediately(std::string("OperError:\n") + error.what());
        OperationErrorSignal().Dispatch(self);
    }
}

std::string LuaOper::ToString() const {
    return m_luaTab ? m_luaTab->InvokeMethod<std::string>("ToString") : "LuaOper";
}

} // namespace Nimbus
