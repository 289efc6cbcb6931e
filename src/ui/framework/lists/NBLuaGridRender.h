#pragma once

#include "lua/NBLuaTransfer.h"
#include "ui/framework/lists/NBGridRender.h"

namespace Nimbus {

/// An item renderer written in Lua: each hook calls the function of that name of its table, with the table first.
class NBLuaGridRender : public NBGridRender {
public:
    static void Describe(Fields& fields);

    NBLuaGridRender();

    LuaTablePtr luaTable();
    void SetLuaTable(LuaTablePtr table);

    void OnCreate() override;
    void OnSetData(const Value& item) override { Forward("OnSetData", item); }
    void OnClick(const Value& item) override { Forward("OnClick", item); }
    void OnLongPress(const Value& item) override { Forward("OnLongPress", item); }
    void OnSelect() override { Forward("OnSelect"); }
    void OnUnSelect() override { Forward("OnUnSelect"); }
    void OnPointerUp(const PointerEvent& event) override;
    /// For the scripts; the client never calls it.
    void OnDestory() { Forward("OnDestory"); }

    std::string luaTableString;

protected:
    void OnStarted() override { Forward("OnStart"); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnFrame() override;
    void Forward(std::string_view hook, const Value& argument = {});

    static constexpr float LuaLongPressTime = 0.5f;

    NBLuaTransfer _luaTransfer;
};

} // namespace Nimbus
