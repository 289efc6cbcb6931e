#pragma once

#include "base/Port.h"
#include "framework/oper/Oper.h"

namespace Nimbus {

class LuaTable;

/// Where a failed script operation is reported at once.
class OperErrorLog : public Port<OperErrorLog> {
public:
    virtual void SendLogToWebImmediately(const std::string& /*text*/) {}
};

/// An operation whose body is a script table. The script ends it with `Result` or `Fault`.
class LuaOper final : public Oper {
public:
    explicit LuaOper(std::shared_ptr<LuaTable> table) : m_luaTab(std::move(table)) {}

    /// A script's error does not escape: it is reported, and raises the error signal.
    void Execute() override;
    std::string ToString() const override;

private:
    std::shared_ptr<LuaTable> m_luaTab;
};

} // namespace Nimbus
