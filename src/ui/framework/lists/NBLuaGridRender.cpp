/*
 * Passes the renderer's life-cycle, data and pointer hooks on to a Lua table, which is registered
 * from `luaTableString` on creation or handed in through `SetLuaTable`. Everything goes through
 * `Forward`, which does nothing while there is neither a table nor a string and skips functions
 * the table lacks.
 */
#include "ui/framework/lists/NBLuaGridRender.h"

#include "platform/core/EngineLog.h"
#include "platform/core/Fields.h"

namespace Nimbus {

void NBLuaGridRender::Describe(Fields& fields) {
    NBGridRender::Describe(fields);
    fields.Add("luaTableString", &NBLuaGridRender::luaTableString);
}

NBLuaGridRender::NBLuaGridRender() : _luaTransfer(Value::From(Ref<NBLuaGridRender>(this))) {
    m_longPressTime = LuaLongPressTime;
}

LuaTablePtr NBLuaGridRender::luaTable() {
    // Stays null when the lookup ends in a script error.
    LuaTablePtr table;
    Guarded([&] { table = _luaTransfer.luaTable(); });
    return table;
}

void NBLuaGridRender::SetLuaTable(LuaTablePtr table) {
    _luaTransfer.ReigstWithTable(std::move(table));
}

void NBLuaGridRender::OnCreate() {
    if (!luaTableString.empty()) {
        _luaTransfer.ReigstWithTableString(luaTableString);
    }
    Forward("OnAwake");
}

void NBLuaGridRender::OnPointerUp(const PointerEvent& event) {
    NBGridRender::OnPointerUp(event);
    Forward("OnPointerUp");
}

void NBLuaGridRender::OnEnabled() {
    NBGridRender::OnEnabled();
    Forward("OnEnable");
}

void NBLuaGridRender::OnDisabled() {
    // The script is told before the base here and after it in `OnEnabled`, so its active time lies
    // inside the base's.
    Forward("OnDisable");
    NBGridRender::OnDisabled();
}

void NBLuaGridRender::OnFrame() {
    NBGridRender::OnFrame();
    Forward("OnUpdate");
}

void NBLuaGridRender::Forward(std::string_view hook, const Value& argument) {
    if (luaTableString.empty() && !_luaTransfer.HasTable()) {
        return;
    }
    // A script error ends only this hook.
    Guarded([&] {
        const LuaTablePtr table = _luaTransfer.luaTable();
        const LuaFunctionPtr function = table ? _luaTransfer.GetLuaFunction(hook) : nullptr;
        if (!function) {
            return;
        }
        // An item that is nothing still reaches `OnSetData` as an argument; other hooks then get
        // the table alone.
        if (argument.IsNothing() && hook != "OnSetData") {
            function->Invoke<void>(table);
        } else {
            function->Invoke<void>(table, argument);
        }
    });
}

} // namespace Nimbus
