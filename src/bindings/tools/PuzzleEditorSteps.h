#pragma once

#include "lua/Binder.h"

namespace Nimbus {

/// The steps that both puzzle editor screens offer scripts under the same names.
template <class Screen>
void BindEditorSteps(Lua::ClassBinder<Screen>& screen) {
    screen.Method("onOpen", &Screen::onOpen)
        .Method("onCreate", &Screen::onCreate)
        .Method("onEdit", &Screen::onEdit)
        .Method("onView", &Screen::onView)
        .Method("onSave", &Screen::onSave)
        .Method("onSaveAs", &Screen::onSaveAs)
        .Method("DoSaveFile", &Screen::DoSaveFile)
        .Method("DoSaveClose", &Screen::DoSaveClose)
        .Method("OpenDell", &Screen::OpenDell)
        .Method("onChageValueSet", &Screen::onChageValueSet)
        .Method("ChangeStateBtn", &Screen::ChangeStateBtn)
        .Method("PopMsgInfo", &Screen::PopMsgInfo)
        .Method("ShowLoading", [](Screen& self, float seconds) { self.ShowLoading(seconds); });
}

} // namespace Nimbus
