#include "bindings/tools/PiecePuzzleBindings.h"

#include "lua/Binder.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "tools/piecepuzzle/RiskPieceMgr.h"

namespace Nimbus {

namespace {

using Manager = RiskPieceMgr;
using Record = RiskCfgData;

void BindValues(Lua::Binder& lua) {
    lua.Struct<PieceData>("PieceData")
        .Constructor<int, float, float>()
        .Field("Pid", &PieceData::Pid)
        .Field("position", &PieceData::position);
    lua.Struct<PieceRect>("PieceRect")
        .Constructor<>()
        .Field("minX", &PieceRect::minX)
        .Field("maxX", &PieceRect::maxX)
        .Field("minY", &PieceRect::minY)
        .Field("maxY", &PieceRect::maxY)
        .Method("GetWidth", &PieceRect::GetWidth)
        .Method("GetHeight", &PieceRect::GetHeight)
        .Method("SetValue", &PieceRect::SetValue);
}

/// The store and the scripts share the records.
void BindRecord(Lua::Binder& lua) {
    lua.Class<Record>("RiskCfgData")
        .Constructor<>()
        .Field("ID", &Record::ID)
        .Field("Group", &Record::Group)
        .Field("OrderId", &Record::OrderId)
        .Field("Times", &Record::Times)
        .Field("PieceCfg", &Record::PieceCfg)
        .Field("PieceArray", &Record::PieceArray)
        .Field("Content", &Record::Content)
        .Field("PiecePostionList", &Record::PiecePostionList)
        .Method("SetPieceArray", &Record::SetPieceArray)
        .Method("SetPiecePosition", &Record::SetPiecePosition)
        .Method("GetPiecePos", &Record::GetPiecePos);
}

void BindStore(Lua::ClassBinder<Manager>& manager) {
    manager.Method("AddRiskCfgData", &Manager::AddRiskCfgData, nullptr)
        .Method("GetRiskCfgPieceData", &Manager::GetRiskCfgPieceData)
        .Method("GetRiskCfgDataByGroup", &Manager::GetRiskCfgDataByGroup)
        .Method("GetRiskCfgDataByID", &Manager::GetRiskCfgDataByID)
        .Method("GetRiskCfgDataMaxID", &Manager::GetRiskCfgDataMaxID)
        .Method("GetRiskCfgOrderId", &Manager::GetRiskCfgOrderId)
        .Method("RemoveCfgPieceData", &Manager::RemoveCfgPieceData)
        .Method("GetGroups", &Manager::GetGroups)
        .Method("GetAllRecords", &Manager::GetAllRecords)
        .Method("ClearRiskCfgData", &Manager::ClearRiskCfgData)
        .Method("LoadCfgData", &Manager::LoadCfgData)
        .Method("WriteCfgFile", &Manager::WriteCfgFile)
        .ReadOnly("FilePath", &Manager::FilePath)
        .Static("GetPlatformFilePath", &Manager::GetPlatformFilePath)
        .Static("LoadFileConfig", &Manager::LoadFileConfig)
        .Static("DelFileConfig", &Manager::DelFileConfig)
        .Static("CreateFileConfig", &Manager::CreateFileConfig)
        .Static("GetCfgValue", &Manager::GetCfgValue);
}

void BindBoard(Lua::ClassBinder<Manager>& manager) {
    manager.Method("Init", &Manager::Init)
        .Method("SetPiece", &Manager::SetPiece)
        .Method("SetPieceGroup", &Manager::SetPieceGroup)
        .Method("RemovePiece", &Manager::RemovePiece)
        .Method("GetPieceGroup", &Manager::GetPieceGroup)
        .Method("CheckPieceEmpty", &Manager::CheckPieceEmpty)
        .Method("ResetAllPiece", &Manager::ResetAllPiece)
        .Method("GetPieceList", [](Manager& self) { return self.GetPieceList(); })
        .Method("GetPieceListToString", &Manager::GetPieceListToString)
        .Static("GetPieceSplice", &Manager::GetPieceSplice)
        .Method("DestoryViewList", &Manager::DestoryViewList)
        .Method("DestoryAll", &Manager::DestoryAll)
        .Static("GetPieceRect", &Manager::GetPieceRect)
        .Method("GetPiecePosition", &Manager::GetPiecePosition)
        .Static("GetRadomPositionByRadius", &Manager::GetRadomPositionByRadius)
        .Property("CurClickTypeBtn", &Manager::CurClickTypeBtn, &Manager::SetCurClickTypeBtn)
        .Field("m_PieceList", &Manager::m_PieceList)
        .Field("viewList", &Manager::viewList)
        .Field("isSavePosition", &Manager::isSavePosition)
        .Field("IsNew", &Manager::IsNew)
        .Field("curGroupID", &Manager::curGroupID)
        .Field("curOrderID", &Manager::curOrderID);
}

} // namespace

void BindPiecePuzzle(Lua::Binder& lua) {
    BindValues(lua);
    BindRecord(lua);
    auto manager = lua.Class<Manager>("RiskPieceMgr")
                       .Static("GetInstance", []() -> Manager& { return Manager::GetInstance(); })
                       .Constant("MAX_PIECE", Manager::MAX_PIECE)
                       .Constant("FILE_NAME", std::string(Manager::FILE_NAME));
    BindStore(manager);
    BindBoard(manager);
}

} // namespace Nimbus
