#pragma once

#include "world/explore/RevealState.h"

#include <memory>

namespace Nimbus {
class BoxCollider;
class Entity;
class Mesh;
class MeshRenderer;
class NavObstacle;
} // namespace Nimbus

namespace Nimbus::TreeMap {

class NBLinkBehavior;
class NavMeshSourceTag;

/// Lays a road's steps from piece templates, with its blocker, walkable strip and collider, and shows or hides the
/// steps. The walkable-mesh manager adds it to every road object that lacks one.
class LinkAppearCtrl final : public Component {
public:
    static void Describe(Fields& fields);

    /// The walkable square that every road's strip stretches.
    static const std::shared_ptr<Mesh>& navMesh();

    /// Lays the road anew when its step count is not its row's `road_length`; always makes the strip the road's only
    /// walkable mesh.
    void Init();
    void ShowChunks();
    void HideChunks();
    /// These three do nothing while the road is forbidden.
    void SetShowState(bool show);
    /// Active also opens the blocker.
    void SetState(bool active);
    void SetObstacle(bool on);
    /// A forbidden road is hidden and blocked.
    void SetForbid(bool forbid);
    bool GetForbid() const { return Forbid; }
    /// `OpenState` unless forbidden.
    int GetState() const;
    /// Each step's reveal distance becomes its size plus this margin; a negative one counts as 1.
    void SetRange(float range);
    /// While it is 0 the margin is the road's.
    float AppearRange();
    void SetAppearRange(float range) { appearRange = range; }

    /// Hides the road, then brings its steps into view one after another.
    Routine ShowLinkByAnim();
    /// Shows the road, then takes its steps out of view one after another.
    Routine HideLinkByAnim();

    NBLinkBehavior* link();
    NavObstacle& ForbidObj();
    MeshRenderer& meshFilter();
    BoxCollider& collider();
    NavMeshSourceTag& NavSource();
    /// The direct children on the ground layer, switched off, as they were on first use.
    const std::vector<Ref<Transform>>& MaterialChunks();
    std::vector<RevealMember>& Members();

    /// The steps, from the start join on.
    std::vector<Ref<Transform>> Chunks;
    /// The members still hidden; 10 until the members are made.
    int SubCount = 10;
    CtrlState LimitState = CtrlState::Idle;
    bool Forbid = false;

private:
    using Self = Ref<LinkAppearCtrl>;

    static Routine ShowAnimated(Self self);
    static Routine HideAnimated(Self self);
    /// Brings the step's pieces in or out in a random order, telling the scripts of each.
    static Routine StartAnimation(Self self, std::size_t member, bool show);

    /// Reveals the hidden step that the main character comes near, or the whole road once he is on a step.
    void OnFrame() override;
    /// Tells the scripts that a piece of a step came or went.
    void Report(bool show, int step, int piece, bool animated);
    void LayRoad(int steps);
    Entity& MakeStep(int lanes, float stepLength);
    Vector3 StartPosition();

    float appearRange = 0;
    Ref<NBLinkBehavior> m_link;
    Ref<NavObstacle> m_forbidObj;
    Ref<MeshRenderer> m_meshFilter;
    Ref<NavMeshSourceTag> m_navSource;
    std::vector<Ref<Transform>> m_materials;
    bool m_materialsTaken = false;
    std::vector<RevealMember> m_members;
    bool m_membersMade = false;
};

} // namespace Nimbus::TreeMap
