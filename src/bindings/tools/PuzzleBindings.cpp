#include "bindings/tools/PuzzleBindings.h"

#include "bindings/tools/PuzzleEditorSteps.h"
#include "lua/Binder.h"
#include "platform/core/Entity.h"
#include "tools/linkpiece/RiskLinkData.h"
#include "tools/linkpiece/RiskLinkPieceMain.h"
#include "tools/linkpiece/RiskLinkPieceMgr.h"

namespace Nimbus {

namespace {

using Manager = RiskLinkPieceMgr;
using Record = RiskLinkCfgData;
using Screen = RiskLinkPieceMain;

/// Scripts get copies of the records, and may change them.
void BindRecord(Lua::Binder& lua) {
    lua.Class<Record>("RiskLinkCfgData")
        .Constructor<>()
        .Field("ID", &Record::ID)
        .Field("eventID", &Record::eventID)
        .Field("groupID", &Record::groupID)
        .Field("times", &Record::times)
        .Field("Pieces", &Record::Pieces)
        .Field("PieceArr", &Record::PieceArr)
        .Field("PieceLink", &Record::PieceLink)
        .Field("Content", &Record::Content)
        .Method("SetLinkCfgData", &Record::SetLinkCfgData)
        .Method("LinksOf", &Record::LinksOf);
}

void BindManager(Lua::Binder& lua) {
    lua.Class<Manager>("RiskLinkPieceMgr")
        .StaticProperty("Instance", []() -> Manager& { return Manager::Instance(); })
        .ReadOnly("FilePath", &Manager::FilePath)
        .ReadOnly("FileName", &Manager::FileName)
        .Field("eventID", &Manager::eventID)
        .Field("groupID", &Manager::groupID)
        .Field("mStateType", &Manager::mStateType)
        .Field("mPreState", &Manager::mPreState)
        .ReadOnly("mRotationList", &Manager::mRotationList)
        .Method("GetRiskLinkCfgData",
                [](Manager& self, int eventId) -> const Record* { return self.GetRiskLinkCfgData(eventId); })
        .Method("GetRiskLinkCfgDataByID",
                [](Manager& self, int id) -> const Record* { return self.GetRiskLinkCfgDataByID(id); })
        .Method("AddRiskLinkCfgData", &Manager::AddRiskLinkCfgData)
        .Method("RemoveRiskLinkCfgData", &Manager::RemoveRiskLinkCfgData)
        .Method("RemoveRiskLinkCfgDataByID", &Manager::RemoveRiskLinkCfgDataByID)
        .Method("GetRiskLinkCfgMaxIndex", &Manager::GetRiskLinkCfgMaxIndex)
        .Method("LoadCfgData", &Manager::LoadCfgData)
        .Method("AddLinkPieceData", &Manager::AddLinkPieceData)
        .Method("IsContainPiece", &Manager::IsContainPiece)
        .Method("GetPieceData", &Manager::GetPieceData)
        .Method("RemovePieceData", &Manager::RemovePieceData)
        .Static("GetCirclePosition", &Manager::GetCirclePosition)
        .Static("GetClickAngle", &Manager::GetClickAngle)
        .Static("GetPieceLinkID", &Manager::GetPieceLinkID)
        .Method("GetRandRotationVal", &Manager::GetRandRotationVal)
        .Method("CheckIsAllLinkSuccess", &Manager::CheckIsAllLinkSuccess)
        .Method("CreateSuccessEffect", &Manager::CreateSuccessEffect);
}

void BindScreen(Lua::Binder& lua) {
    lua.Class<RiskLinkData>("RiskLinkData")
        .Field("angles", &RiskLinkData::angles)
        .Method("GetLinkStr", &RiskLinkData::GetLinkStr)
        .Method("SetLinks", &RiskLinkData::SetLinks)
        .Method("CleanLink", &RiskLinkData::CleanLink)
        .Method("GetLinks", &RiskLinkData::GetLinks);
    auto screen = lua.Class<Screen>("RiskLinkPieceMain");
    BindEditorSteps(screen);
    screen.Method("CleanContent", &Screen::CleanContent).Method("SaveToCfgFile", &Screen::SaveToCfgFile);
}

} // namespace

void BindLinkPuzzle(Lua::Binder& lua) {
    lua.Enum<StateType>("StateType", {{"STATE_OPEN", StateType::STATE_OPEN},
                                      {"STATE_CREATE", StateType::STATE_CREATE},
                                      {"STATE_EDIT", StateType::STATE_EDIT},
                                      {"STATE_VIEW", StateType::STATE_VIEW},
                                      {"STATE_SAVE", StateType::STATE_SAVE},
                                      {"STATE_SAVEAS", StateType::STATE_SAVEAS},
                                      {"STATE_DEL", StateType::STATE_DEL}});
    BindRecord(lua);
    BindManager(lua);
    BindScreen(lua);
}

} // namespace Nimbus
