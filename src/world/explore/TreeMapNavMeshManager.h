#pragma once

#include "base/Trackable.h"
#include "framework/singleton/Singleton.h"
#include "platform/core/Shapes.h"
#include "platform/navigation/NavMesh.h"
#include "world/explore/LinkAppearCtrl.h"

#include <map>

namespace Nimbus {
class BoxCollider;
class NavSurface;
} // namespace Nimbus

namespace Nimbus::TreeMap {

class NBLinkBehavior;
class NBNodeBehavior;
class NBTreeMapMgr;

/// Builds the walkable mesh of the board while the player explores it: the current room at once, the rest of its floor
/// in the background, and keeps the roads' blockers and the reveal states in step with the room the player is in.
/// One for the process; the scripts drive it. Main thread only.
class TreeMapNavMeshManager final : public NBSingleton<TreeMapNavMeshManager>, public Trackable {
public:
    /// Added to every side of the build box.
    static constexpr float m_BoundOut = 100;
    /// The value `GetLinkState` gives for no road.
    static constexpr int NoLinkState = 100;

    /// Forgets the board, its mesh and the rebuilds still running.
    void Reset();
    /// Sets the board up with the player in `curRoom`. A room without a row is logged and ends it.
    void StarAnalysis(std::uint32_t curRoom, bool calTriangle);
    /// Rebuilds in the background; only the newest rebuild is put to use. Each height refresh asked for runs once a
    /// rebuild is in place.
    void UpdateNavmesh(bool refreshHeight);
    void SetWalkRoad(std::uint32_t roomID);
    void SetUnWalkRoad(std::uint32_t roomID);
    void CalcLinkState(std::uint32_t roomId);
    void SetLinkState(std::uint32_t linkId, bool state);
    void SetRoomState(std::uint32_t roomId, bool state);
    void SetLinkObstacle(std::uint32_t roomId, bool obs);
    /// `over` false forbids the road.
    void SetLinkForbidState(std::uint32_t linkId, bool over);
    NBLinkBehavior* GetLink(std::uint32_t linkId) const;
    int GetLinkState(NBLinkBehavior* link) const;
    const std::map<std::uint32_t, std::vector<Ref<BoxCollider>>>& GetCurRoomColliders() const { return m_Colliders; }

    /// Run the room's animated show or hide; they end at once for a room without a reveal.
    Routine ShowRoomByAnim(NBNodeBehavior* room);
    Routine HideRoomByAnim(NBNodeBehavior* room);
    /// Run the road's animated show or hide and then forbid or allow it; they end at once for a road without a
    /// reveal.
    Routine ShowLinkByAnim(NBLinkBehavior* link, bool forbid);
    Routine HideLinkByAnim(NBLinkBehavior* link, bool forbid);

    /// Around every room of the floor and the origin, widened by `m_BoundOut`.
    Bounds QuantizedBounds(std::uint8_t floor) const;
    /// Builds at once from what has been collected, and puts the mesh to use.
    void BuildNow();

    /// The surface that carries the mesh; null before an analysis.
    NavSurface* Surface() const;
    const std::shared_ptr<NavMesh>& NavMeshData() const { return m_NavMesh; }

    Bounds m_Bounds;
    std::uint32_t m_FirstRoodId = 0;
    NavSettings m_DefaultBuildSettings;
    std::uint32_t m_CurRoomId = 0;

private:
    static Routine AwaitRebuild(std::shared_ptr<NavMesh::Job> job, unsigned request);
    void Register();
    void Use(std::shared_ptr<NavMesh> mesh);
    void PrepareRoads(std::uint8_t floor);
    std::vector<Ref<LinkAppearCtrl>> RoadsOf(std::uint32_t roomId) const;
    void SetNeighboursActive(std::uint32_t roomId, bool active);

    std::shared_ptr<NavMesh> m_NavMesh;
    Ref<NavSurface> m_Instance;
    std::vector<NavSource> m_Sources;
    std::map<std::uint32_t, std::vector<Ref<BoxCollider>>> m_Colliders;
    std::map<std::uint32_t, std::vector<Ref<LinkAppearCtrl>>> m_RoomRoadCtrl;
    /// The number of the newest rebuild; a reset or an analysis also counts, so that older ones are dropped.
    unsigned m_request = 0;
    bool m_heightRefreshAsked = false;
};

} // namespace Nimbus::TreeMap
