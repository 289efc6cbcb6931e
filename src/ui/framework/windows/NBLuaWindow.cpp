/*
 * Forwards the hooks of components and windows to functions of the same role in a script table.
 * Each forward goes through ForwardToScript, which needs a table and a function of that name and
 * otherwise does nothing. A component can make its table from a class name at the first hook,
 * while a window relies on one having been set. Window hooks that have a base version here run it
 * first, so the script sees its result.
 */
#include "ui/framework/windows/NBLuaWindow.h"

#include "platform/core/EngineLog.h"
#include "platform/core/Fields.h"
#include "platform/widgets/LayoutRect.h"

namespace Nimbus {

void ForwardToScript(NBLuaTransfer& transfer, std::string_view hook, ValueSpan arguments) {
    Guarded([&] {
        const LuaTablePtr table = transfer.luaTable();
        if (!table) {
            return;
        }
        const LuaFunctionPtr function = transfer.GetLuaFunction(hook);
        if (!function) {
            return;
        }
        // The span is spread after the table.
        function->Invoke<void>(table, arguments);
    });
}

void NBLuaComponent::Describe(Fields& fields) {
    NBComponent::Describe(fields);
    fields.Add("luaTableString", &NBLuaComponent::luaTableString);
}

void NBLuaComponent::OnAddStage(DisplayObject* node) {
    // The span passed on points at this local, so it holds for the length of the call; a script
    // side that keeps the argument has to copy it.
    const Value argument = Value::From(node);
    Forward("onAddStage", {&argument, 1});
}

void NBLuaComponent::OnRemoveStage(DisplayObject* node) {
    const Value argument = Value::From(node);
    Forward("onRemoveStage", {&argument, 1});
}

void NBLuaComponent::OnRenderDeep(int deep) {
    const Value argument(deep);
    Forward("OnRenderDeep", {&argument, 1});
}

LuaTablePtr NBLuaComponent::luaTable() {
    if (!_luaTransfer.HasTable()) {
        _luaTransfer.ReigstWithTableString(luaTableString);
    }
    return _luaTransfer.luaTable();
}

void NBLuaComponent::Forward(std::string_view hook, ValueSpan arguments) {
    // With neither a table nor a class name the hook is dropped here, before the transfer is asked
    // for anything.
    if (!_luaTransfer.HasTable()) {
        if (luaTableString.empty()) {
            return;
        }
        // The transfer makes the table, trying its class once for this hook.
        _luaTransfer.ReigstWithTableString(luaTableString);
    }
    ForwardToScript(_luaTransfer, hook, arguments);
}

void NBLuaWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("is3DView", &NBLuaWindow::is3DView, &NBLuaWindow::SetIs3DView);
}

void NBLuaWindow::OnAddStage(DisplayObject* node) {
    BaseWindow::OnAddStage(node);
    // For an `Optimize` window this stands in for the engine's enable callback, which the onEnable
    // override holds back. The script thus hears "onEnable" before "onAddStage".
    if (Optimize) {
        Forward("onEnable");
    }
    const Value argument = Value::From(node);
    Forward("onAddStage", {&argument, 1});
}

void NBLuaWindow::OnRemoveStage(DisplayObject* node) {
    BaseWindow::OnRemoveStage(node);
    if (Optimize) {
        Forward("onDisable");
    }
    const Value argument = Value::From(node);
    Forward("onRemoveStage", {&argument, 1});
}

void NBLuaWindow::OnDeActive() {
    BaseWindow::OnDeActive();
    Forward("onDeActive");
}

void NBLuaWindow::OnRenderDeep(int deep) {
    BaseWindow::OnRenderDeep(deep);
    const Value argument(deep);
    Forward("OnRenderDeep", {&argument, 1});
}

void NBLuaWindow::onEnable() {
    if (!Optimize) {
        Forward("onEnable");
    }
}

void NBLuaWindow::onDisable() {
    // An `Optimize` window reports this from OnRemoveStage; forwarding here too would tell the
    // script twice.
    if (!Optimize) {
        Forward("onDisable");
    }
}

void NBLuaWindow::OnShow() {
    BaseWindow::OnShow();
    Forward("OnShow");
}

void NBLuaWindow::OnHide() {
    BaseWindow::OnHide();
    Forward("OnHide");
}

void NBFixDeepWindow::Describe(Fields& fields) {
    NBLuaWindow::Describe(fields);
    fields.Add("fixDeep", &NBFixDeepWindow::fixDeep);
}

void NBFixDeepWindow::RenderDeep() {
    // The base runs first because the depth it may set is then replaced. With `fixDeep` 300, a
    // position of (10, 20, 0) becomes (10, 20, 300).
    BaseWindow::RenderDeep();
    LayoutRect& rect = *myRectTransform;
    const Vector3 position = rect.AnchoredPosition3D();
    rect.SetAnchoredPosition3D({position.x, position.y, static_cast<float>(fixDeep)});
}

} // namespace Nimbus
