#include "bindings/explore/ExploreBindings.h"

#include "bindings/tables/RecordBindings.h"
#include "lua/Binder.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Entity.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "resources/loading/NBResourceManager.h"
#include "world/explore/NBTreeMapMgr.h"
#include "world/explore/NavMeshSourceTag.h"
#include "world/explore/RoomAppearCtrl.h"
#include "world/explore/TreeMapNavMeshManager.h"

namespace Nimbus {

namespace {

using namespace TreeMap;

void BindMapTables(Lua::Binder& lua) {
    TableBinding::BindTable<CfgExplorationRoomMgr>(lua, "CfgExplorationRoom");
    TableBinding::BindTable<CfgExplorationEventMgr>(lua, "CfgExplorationEvent");
    TableBinding::BindRecord<CfgExplorationRoad>(lua, "CfgExplorationRoad").Field("resID", &CfgExplorationRoad::resID);
    using Roads = CfgExplorationRoadMgr;
    lua.Class<Roads, IConfigManager>("CfgExplorationRoadMgr")
        .Constructor<>()
        .Property("list", &Roads::GetList)
        .Method("GetList", &Roads::GetList);
}

void BindBoardParts(Lua::Binder& lua) {
    lua.Class<NBJoinBehaviour, Component>("Nimbus.TreeMap.NBJoinBehaviour")
        .Method("AttachTo", &NBJoinBehaviour::AttachTo)
        .Static("GetParentPos", &NBJoinBehaviour::GetParentPos)
        .Static("GetParentDir", &NBJoinBehaviour::GetParentDir)
        .Static("LocalToLocal", &NBJoinBehaviour::LocalToLocal)
        .Field("OriginalRotation", &NBJoinBehaviour::OriginalRotation)
        .Field("JoinPPos", &NBJoinBehaviour::JoinPPos)
        .Field("JoinPDir", &NBJoinBehaviour::JoinPDir);
    lua.Class<NBDoorBehaviour, NBJoinBehaviour>("Nimbus.TreeMap.NBDoorBehaviour");
    lua.Class<NBNodeBehavior, Component>("Nimbus.TreeMap.NBNodeBehavior")
        .Method("GetDoor", &NBNodeBehavior::GetDoor)
        .Field("doors", &NBNodeBehavior::doors)
        .ReadOnly("Data", &NBNodeBehavior::Data)
        .Field("ShowState", &NBNodeBehavior::ShowState)
        .Field("isMatch", &NBNodeBehavior::isMatch);
    lua.Class<NBLinkBehavior, Component>("Nimbus.TreeMap.NBLinkBehavior")
        .Property("StartJoin", &NBLinkBehavior::StartJoin)
        .Property("EndJoin", &NBLinkBehavior::EndJoin)
        .Property("NormalDis", &NBLinkBehavior::NormalDis)
        .Method("CalcJoinPoint", &NBLinkBehavior::CalcJoinPoint)
        // Rows travel to scripts as copies.
        .Property("Data", [](const NBLinkBehavior& road) -> const CfgExplorationRoad* { return road.Data; })
        .Field("LineCount", &NBLinkBehavior::LineCount)
        .Field("NormalLength", &NBLinkBehavior::NormalLength)
        .Field("AppearRange", &NBLinkBehavior::AppearRange)
        .Field("ShowAnimation", &NBLinkBehavior::ShowAnimation)
        .Field("HideAnimation", &NBLinkBehavior::HideAnimation);
    lua.Class<NBTreeMapBehavior, Component>("Nimbus.TreeMap.NBTreeMapBehavior")
        .Method("GetNodeBehaviour", &NBTreeMapBehavior::GetNodeBehaviour)
        .Method("GetDoorBehaviour", &NBTreeMapBehavior::GetDoorBehaviour)
        .Method("ClearAll", &NBTreeMapBehavior::ClearAll)
        .ReadOnly("ResError", &NBTreeMapBehavior::ResError)
        .ReadOnly("m_rooms", &NBTreeMapBehavior::m_rooms);
}

void BindBoard(Lua::Binder& lua) {
    using Board = NBTreeMapMgr;
    lua.Class<Board>("Nimbus.TreeMap.NBTreeMapMgr")
        .StaticProperty("instance", &Board::instance)
        .Method("Init", &Board::Init)
        .Method("Crate", &Board::Crate)
        .Method("RefreshPostion", &Board::RefreshPostion)
        .Method("HaveResError", &Board::HaveResError)
        .Method("GetNodeTransform", &Board::GetNodeTransform)
        .Method("GetAllRooms", &Board::GetAllRooms)
        .Method("GetAllNodes", &Board::GetAllNodes)
        .Method("GetAllLinks", &Board::GetAllLinks)
        .Method("GetEventData", &Board::GetEventData)
        .Method("GetAllEventData", &Board::GetAllEventData)
        .Method("GetLinkId", &Board::GetLinkId)
        .Method("ClearAll", &Board::ClearAll)
        .Field("m_Res", &Board::m_Res)
        .Field("m_MapId", &Board::m_MapId);
}

void BindReveals(Lua::Binder& lua) {
    lua.Enum<CtrlState>("Nimbus.TreeMap.CtrlState", {{"Idle", CtrlState::Idle}, {"Active", CtrlState::Active}});
    lua.Class<RoomAppearCtrl, Component>("Nimbus.TreeMap.RoomAppearCtrl")
        .Method("ShowChunks", &RoomAppearCtrl::ShowChunks)
        .Method("HideChunks", &RoomAppearCtrl::HideChunks)
        .Method("SetShowState", &RoomAppearCtrl::SetShowState)
        .Method("SetState", &RoomAppearCtrl::SetState)
        .Method("SetForbid", &RoomAppearCtrl::SetForbid)
        .Method("GetForbid", &RoomAppearCtrl::GetForbid)
        .Method("GetState", &RoomAppearCtrl::GetState)
        .Method("SetRange", &RoomAppearCtrl::SetRange)
        .Method("ShowRoomByAnim", &RoomAppearCtrl::ShowRoomByAnim)
        .Method("HideRoomByAnim", &RoomAppearCtrl::HideRoomByAnim)
        .Property("room", &RoomAppearCtrl::room)
        .Field("Chunks", &RoomAppearCtrl::Chunks)
        .Field("ShowAnimation", &RoomAppearCtrl::ShowAnimation)
        .Field("HideAnimation", &RoomAppearCtrl::HideAnimation)
        .Field("AppearRange", &RoomAppearCtrl::AppearRange)
        .ReadOnly("AnimationTime", &RoomAppearCtrl::AnimationTime)
        .ReadOnly("SubCount", &RoomAppearCtrl::SubCount)
        .ReadOnly("LimitState", &RoomAppearCtrl::LimitState);
    lua.Class<LinkAppearCtrl, Component>("Nimbus.TreeMap.LinkAppearCtrl")
        .Method("Init", &LinkAppearCtrl::Init)
        .Method("ShowChunks", &LinkAppearCtrl::ShowChunks)
        .Method("HideChunks", &LinkAppearCtrl::HideChunks)
        .Method("SetShowState", &LinkAppearCtrl::SetShowState)
        .Method("SetState", &LinkAppearCtrl::SetState)
        .Method("SetObstacle", &LinkAppearCtrl::SetObstacle)
        .Method("SetForbid", &LinkAppearCtrl::SetForbid)
        .Method("GetForbid", &LinkAppearCtrl::GetForbid)
        .Method("GetState", &LinkAppearCtrl::GetState)
        .Method("SetRange", &LinkAppearCtrl::SetRange)
        .Method("ShowLinkByAnim", &LinkAppearCtrl::ShowLinkByAnim)
        .Method("HideLinkByAnim", &LinkAppearCtrl::HideLinkByAnim)
        .Property("AppearRange", &LinkAppearCtrl::AppearRange, &LinkAppearCtrl::SetAppearRange)
        .Property("link", &LinkAppearCtrl::link)
        .ReadOnly("Chunks", &LinkAppearCtrl::Chunks)
        .ReadOnly("SubCount", &LinkAppearCtrl::SubCount)
        .ReadOnly("LimitState", &LinkAppearCtrl::LimitState);
    lua.Class<NavMeshSourceTag, Component>("Nimbus.TreeMap.NavMeshSourceTag")
        .Method("LocalCollect", &NavMeshSourceTag::LocalCollect)
        .Method("RemoveCollect", &NavMeshSourceTag::RemoveCollect)
        .Field("RoadMesh", &NavMeshSourceTag::RoadMesh);
}

void BindWalkableMesh(Lua::Binder& lua) {
    using Mesh = TreeMapNavMeshManager;
    lua.Class<Mesh>("Nimbus.TreeMap.TreeMapNavMeshManager")
        .StaticProperty("instance", &Mesh::instance)
        .Method("Reset", &Mesh::Reset)
        .Method("StarAnalysis", &Mesh::StarAnalysis)
        .Method("UpdateNavmesh", &Mesh::UpdateNavmesh)
        .Method("SetWalkRoad", &Mesh::SetWalkRoad)
        .Method("SetUnWalkRoad", &Mesh::SetUnWalkRoad)
        .Method("CalcLinkState", &Mesh::CalcLinkState)
        .Method("SetLinkState", &Mesh::SetLinkState)
        .Method("SetRoomState", &Mesh::SetRoomState)
        .Method("SetLinkObstacle", &Mesh::SetLinkObstacle)
        .Method("SetLinkForbidState", &Mesh::SetLinkForbidState)
        .Method("GetLink", &Mesh::GetLink)
        .Method("GetLinkState", &Mesh::GetLinkState)
        .Method("GetCurRoomColliders", &Mesh::GetCurRoomColliders)
        .Method("ShowRoomByAnim", &Mesh::ShowRoomByAnim)
        .Method("HideRoomByAnim", &Mesh::HideRoomByAnim)
        .Method("ShowLinkByAnim", &Mesh::ShowLinkByAnim)
        .Method("HideLinkByAnim", &Mesh::HideLinkByAnim)
        .Field("m_Bounds", &Mesh::m_Bounds)
        .Field("m_FirstRoodId", &Mesh::m_FirstRoodId)
        .ReadOnly("m_CurRoomId", &Mesh::m_CurRoomId);
}

} // namespace

void BindExplore(Lua::Binder& lua) {
    BindMapTables(lua);
    BindBoardParts(lua);
    BindBoard(lua);
    BindReveals(lua);
    BindWalkableMesh(lua);
}

} // namespace Nimbus
