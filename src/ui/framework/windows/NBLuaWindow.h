#pragma once

#include "lua/NBLuaTransfer.h"
#include "ui/framework/windows/BaseWindow.h"

namespace Nimbus {

/// Calls a hook of a script table in method style; a missing function is skipped and an error is logged.
void ForwardToScript(NBLuaTransfer& transfer, std::string_view hook, ValueSpan arguments = {});

/// A component whose hooks run in its script table, made from the class named by `luaTableString` on first use.
class NBLuaComponent : public NBComponent {
public:
    static void Describe(Fields& fields);

    NBLuaComponent() : _luaTransfer(Value::From(this)) {}

    void OnAddStage(DisplayObject* node) override;
    void OnRemoveStage(DisplayObject* node) override;
    void OnActive() override { Forward("onActive"); }
    void OnDeActive() override { Forward("onDeActive"); }
    void OnRenderDeep(int deep) override;
    void onAwake() override { Forward("onAwake"); }
    void onStart() override { Forward("OnStart"); }
    void onUpdate() override { Forward("OnUpdate"); }
    void onEnable() override { Forward("onEnable"); }
    void onDisable() override { Forward("onDisable"); }
    void onDestroy() override { Forward("onDestroy"); }

    NBLuaTransfer& luaTransfer() { return _luaTransfer; }
    /// Made from `luaTableString` when there is none yet.
    virtual LuaTablePtr luaTable();
    virtual void SetLuaTable(LuaTablePtr table) { _luaTransfer.ReigstWithTable(std::move(table)); }

    std::string luaTableString;

private:
    void Forward(std::string_view hook, ValueSpan arguments = {});

    NBLuaTransfer _luaTransfer;
};

/// The concrete class that templates and scripts use.
class LuaComponent final : public NBLuaComponent {};

/// A window whose hooks run in its script table. One marked `Optimize` stays enabled while hidden, so it hears
/// "onEnable" and "onDisable" when it enters and leaves a layer instead.
class NBLuaWindow : public BaseWindow {
public:
    static void Describe(Fields& fields);

    NBLuaWindow() : _luaTransfer(Value::From(this)) {}

    void OnAddStage(DisplayObject* node) override;
    void OnRemoveStage(DisplayObject* node) override;
    void OnActive() override { Forward("onActive"); }
    void OnDeActive() override;
    void OnRenderDeep(int deep) override;
    void onAwake() override { Forward("onAwake"); }
    void onStart() override { Forward("OnStart"); }
    void onUpdate() override { Forward("OnUpdate"); }
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { Forward("onDestroy"); }
    void OnShow() override;
    void OnHide() override;

    bool is3DView() const { return mIs3DView; }
    void SetIs3DView(bool is3DView) { mIs3DView = is3DView; }
    NBLuaTransfer& luaTransfer() { return _luaTransfer; }
    LuaTablePtr luaTable() { return _luaTransfer.luaTable(); }
    void SetLuaTable(LuaTablePtr table) { _luaTransfer.ReigstWithTable(std::move(table)); }

protected:
    void Forward(std::string_view hook, ValueSpan arguments = {}) { ForwardToScript(_luaTransfer, hook, arguments); }

private:
    bool mIs3DView = false;
    NBLuaTransfer _luaTransfer;
};

/// A script window with a depth coordinate of its own; its sorting order still follows its place in the layer.
class NBFixDeepWindow : public NBLuaWindow {
public:
    static void Describe(Fields& fields);

    void RenderDeep() override;

    int fixDeep = 0;
};

} // namespace Nimbus
