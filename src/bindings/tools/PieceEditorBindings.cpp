#include "bindings/tools/PieceEditorBindings.h"

#include "lua/Binder.h"
#include "platform/core/Entity.h"
#include "tools/pieceeditor/RiskData.h"
#include "tools/pieceeditor/RiskPieceMain.h"
#include "tools/piecepuzzle/RiskCfgData.h"

namespace Nimbus {

namespace {

using Screen = RiskPieceMain;

void BindScreenState(Lua::ClassBinder<Screen>& screen) {
    screen.Field("mStateType", &Screen::mStateType)
        .Field("mPreState", &Screen::mPreState)
        .Field("curGroupID", &Screen::curGroupID)
        .Field("curOrderID", &Screen::curOrderID)
        .Field("CountTime", &Screen::CountTime)
        .Field("ShowCountTime", &Screen::ShowCountTime)
        .StaticProperty("RadiusX", [] { return Screen::RadiusX; })
        .StaticProperty("RadiusY", [] { return Screen::RadiusY; })
        .StaticProperty("MAX_PIECE_NUM", [] { return Screen::MAX_PIECE_NUM; });
}

void BindScreenOperations(Lua::ClassBinder<Screen>& screen) {
    screen.Method("onPieceTypeBtnClick", &Screen::onPieceTypeBtnClick)
        .Method("onOpen", &Screen::onOpen)
        .Method("onCreate", &Screen::onCreate)
        .Method("onEdit", &Screen::onEdit)
        .Method("onView", &Screen::onView)
        .Method("onSave", &Screen::onSave)
        .Method("onSaveAs", &Screen::onSaveAs)
        .Method("DoSaveFile", &Screen::DoSaveFile)
        .Method("DoSaveClose", &Screen::DoSaveClose)
        .Method("OpenDell", &Screen::OpenDell)
        .Method("OnSavePos", &Screen::OnSavePos)
        .Method("ChangeStateBtn", &Screen::ChangeStateBtn)
        .Method("OnInitLoad", &Screen::OnInitLoad)
        .Method("onChageValueSet", &Screen::onChageValueSet)
        .Method("PopMsgInfo", &Screen::PopMsgInfo)
        .Method("SaveToFile", &Screen::SaveToFile)
        .Method("DoSavePosition", &Screen::DoSavePosition)
        .Method("SaveLua", &Screen::SaveLua)
        .Method("DoDell", &Screen::DoDell)
        .Method("ShowLoading", [](Screen& self, float times) { self.ShowLoading(times); });
}

} // namespace

void BindPieceEditor(Lua::Binder& lua) {
    lua.Class<RiskData>("RiskData")
        .Field("DargLock", &RiskData::DargLock)
        .Field("isInit", &RiskData::isInit)
        .Field("Angles", &RiskData::Angles)
        .Field("PiectType", &RiskData::PiectType);
    auto screen = lua.Class<Screen>("RiskPieceMain");
    BindScreenState(screen);
    BindScreenOperations(screen);
}

} // namespace Nimbus
