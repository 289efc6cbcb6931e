#include "bindings/tools/PieceEditorBindings.h"

#include "bindings/tools/PuzzleEditorSteps.h"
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
    BindEditorSteps(screen);
    screen.Method("onPieceTypeBtnClick", &Screen::onPieceTypeBtnClick)
        .Method("OnSavePos", &Screen::OnSavePos)
        .Method("OnInitLoad", &Screen::OnInitLoad)
        .Method("SaveToFile", &Screen::SaveToFile)
        .Method("DoSavePosition", &Screen::DoSavePosition)
        .Method("SaveLua", &Screen::SaveLua)
        .Method("DoDell", &Screen::DoDell);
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
