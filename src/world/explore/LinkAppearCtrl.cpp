/*
 * Builds a road from its table row and switches its steps between shown and hidden. Init lays the
 * steps from random copies of the road's own template children, then fits the blocker, the
 * walkable strip and the collider to their total size. Helper objects and the member list are made
 * on first use; laying the road again drops the list, because it refers to the old steps. Showing
 * and hiding go by each member's State, SubCount holds how many are hidden, LimitState switches
 * the per-frame reveal, and Forbid makes several setters do nothing.
 */
#include "world/explore/LinkAppearCtrl.h"

#include "engine/objects/NBEngine.h"
#include "framework/log/front/LogSystem.h"
#include "framework/util/RandomHelper.h"
#include "lua/LuaScriptManager.h"
#include "platform/assets/Mesh.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "world/explore/NBLinkBehavior.h"
#include "world/explore/NavMeshSourceTag.h"

namespace Nimbus::TreeMap {

namespace {

constexpr std::string_view BridgeEvent = "CreateRiskRoomCommand.BridgeEvent";
/// Piece numbers count two a step, whatever the lane count.
constexpr int PiecesPerStep = 2;
constexpr float BlockerHeight = 6;
/// The blocker is this much wider than the lanes; the strip this much longer than the blocker.
constexpr float BlockerMargin = 1;
constexpr float StripOverhang = 2;
/// Far longer than any road of a board; a longer one is bad data that would make objects without end.
constexpr std::uint32_t MostSteps = 1024;

Entity& ChildOf(Entity& parent, const char* name) {
    Entity& child = Entity::Create(name, &parent);
    child.GetTransform().ResetLocal();
    return child;
}

} // namespace

void LinkAppearCtrl::Describe(Fields& fields) {
    fields.Add("Chunks", &LinkAppearCtrl::Chunks);
}

const std::shared_ptr<Mesh>& LinkAppearCtrl::navMesh() {
    // One unit a side and centred on its origin, so a strip's local scale is also its size: a
    // scale of 8 by 16 covers 8 by 16 units.
    static const auto square = std::make_shared<Mesh>(MeshData{
        .positions = {{0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}},
        .submeshes = {{2, 1, 0, 0, 3, 2}},
    });
    return square;
}

NBLinkBehavior* LinkAppearCtrl::link() {
    // A failed lookup is not remembered, so a road component added later is still found; callers
    // have to cope with null until then.
    if (!m_link) {
        m_link = GetEntity().GetComponent<NBLinkBehavior>();
    }
    return m_link.Get();
}

Vector3 LinkAppearCtrl::StartPosition() {
    NBLinkBehavior* road = link();
    return road ? road->StartJoin().GetTransform().LocalPosition() : Vector3(0);
}

NavObstacle& LinkAppearCtrl::ForbidObj() {
    if (!m_forbidObj) {
        m_forbidObj = &ChildOf(GetEntity(), "Forbid").AddComponent<NavObstacle>();
    }
    return *m_forbidObj;
}

MeshRenderer& LinkAppearCtrl::meshFilter() {
    if (!m_meshFilter) {
        Entity& strip = ChildOf(GetEntity(), "navMesh");
        strip.SetLayer(ELayer::Layer_TerrainObject);
        m_meshFilter = &strip.AddComponent<MeshRenderer>();
        m_meshFilter->SetSharedMesh(navMesh());
        // Only walked on, never drawn.
        m_meshFilter->SetEnabled(false);
    }
    return *m_meshFilter;
}

BoxCollider& LinkAppearCtrl::collider() {
    return GetEntity().GetOrAddComponent<BoxCollider>();
}

NavMeshSourceTag& LinkAppearCtrl::NavSource() {
    if (!m_navSource) {
        m_navSource = &GetEntity().GetOrAddComponent<NavMeshSourceTag>();
    }
    return *m_navSource;
}

const std::vector<Ref<Transform>>& LinkAppearCtrl::MaterialChunks() {
    // A flag and not an empty list marks the scan as done, so a road without templates is not
    // searched again. The templates are switched off because only their copies are meant to be
    // seen.
    if (!m_materialsTaken) {
        m_materialsTaken = true;
        for (Entity* child : std::vector(GetEntity().Children())) {
            if (child->Layer() == ELayer::Layer_Ground) {
                child->SetActive(false);
                m_materials.emplace_back(&child->GetTransform());
            }
        }
    }
    return m_materials;
}

std::vector<RevealMember>& LinkAppearCtrl::Members() {
    if (!m_membersMade) {
        // Each member starts out counted as hidden. Its limitRange is its own range plus the
        // margin, so 4 and 3 give 7.
        m_members = MakeMembers(Chunks);
        m_membersMade = true;
        SubCount = static_cast<int>(m_members.size());
        for (RevealMember& member : m_members) {
            member.limitRange = member.Range() + AppearRange();
        }
    }
    return m_members;
}

float LinkAppearCtrl::AppearRange() {
    // Zero means unset: the road's margin is copied in on the first read, and a later change to
    // the road's value is not picked up once the copy is non-zero.
    if (appearRange == 0 && link()) {
        appearRange = link()->AppearRange;
    }
    return appearRange;
}

void LinkAppearCtrl::SetRange(float range) {
    // A range of -2 becomes 1, but 0 falls back to the road's own margin instead of giving none.
    appearRange = range < 0 ? 1 : range;
    for (RevealMember& member : Members()) {
        member.limitRange = member.Range() + AppearRange();
    }
}

void LinkAppearCtrl::Report(bool show, int step, int piece, bool animated) {
    const NBLinkBehavior* road = link();
    const std::uint32_t roadId = road && road->Data ? road->Data->id : 0;
    // Step 3, piece 1 is reported as 2 * 3 + 1 = 7. A road without a row reports id 0.
    LuaScriptManager::instance().GuardedCall(BridgeEvent, show, roadId, PiecesPerStep * step + piece, animated);
}

void LinkAppearCtrl::Init() {
    const NBLinkBehavior* road = link();
    const std::uint32_t steps = road && road->Data ? road->Data->road_length : 0;
    // A count above zero proves that both the road and its row exist, which the log line relies
    // on. A road that is too long keeps the steps it already has.
    if (steps > MostSteps) {
        LogSystem::Error("exploration road {0}: {1} steps are more than a road may have", road->Data->id, steps);
    } else if (Chunks.size() != steps) {
        LayRoad(static_cast<int>(steps));
    }
    NavSource().RoadMesh = {&meshFilter()};
}

void LinkAppearCtrl::LayRoad(int steps) {
    NBLinkBehavior* road = link();
    const float stepLength = road ? road->NormalLength : 0;
    const int lanes = road ? road->LineCount : 0;
    // The members refer to the steps destroyed below, so they go first; the next call to Members
    // makes them from the new steps.
    m_members.clear();
    m_membersMade = false;
    for (const Ref<Transform>& step : Chunks) {
        if (step) {
            step->GetEntity().Destroy();
        }
    }
    Chunks.clear();
    const Vector3 start = StartPosition();
    const Vector3 along = road ? road->NormalDis() : Vector3(0);
    for (int i = 0; i < steps; ++i) {
        Entity& step = MakeStep(lanes, stepLength);
        step.SetParent(&GetEntity(), KeepPose::Local);
        // With a step length of 3.5 the steps lie at 0, 3.5, 7 and so on from the start join.
        step.GetTransform().SetLocalPosition(start + along * static_cast<float>(i));
        Chunks.emplace_back(&step.GetTransform());
    }

    NavObstacle& blocker = ForbidObj();
    blocker.GetTransform().SetLocalPosition(start);
    // Two lanes and four steps of 3.5 give a blocker 2 * 3.5 + 1 = 8 wide, 6 high and 14 long. Its
    // centre is moved 7 forward, since its object sits at the start of the road.
    blocker.size = Vector3(stepLength * static_cast<float>(lanes) + BlockerMargin, BlockerHeight,
                           stepLength * static_cast<float>(steps));
    blocker.center = Vector3(0, 0, blocker.size.z * 0.5f);
    const Vector3 size = blocker.size;
    Transform& strip = meshFilter().GetTransform();
    strip.SetLocalPosition(start + Vector3(0, 0, size.z * 0.5f));
    // The strip is centred on the same middle, so its overhang is split: a 14 long road gets a
    // strip of 16, one unit past each end.
    strip.SetLocalScale(Vector3(size.x, size.y, size.z + StripOverhang));
    BoxCollider& box = collider();
    box.size = Vector3(size.x, 0, size.z);
    // The collider sits on the road object itself, so unlike the blocker it needs the start
    // position added to its centre.
    box.center = start + Vector3(0, 0, size.z * 0.5f);
}

Entity& LinkAppearCtrl::MakeStep(int lanes, float stepLength) {
    Entity& step = Entity::Create("Chunk");
    const std::vector<Ref<Transform>>& pieces = MaterialChunks();
    // The step stays empty but still counts, so the number of steps matches the row and Init does
    // not lay the road again.
    if (pieces.empty()) {
        return step;
    }
    for (int lane = 0; lane < lanes; ++lane) {
        const Ref<Transform>& chosen =
            pieces[static_cast<std::size_t>(RandomHelper::Next(static_cast<int>(pieces.size())))];
        if (!chosen) {
            continue;
        }
        Entity& piece = chosen->GetEntity().Copy(&step);
        // Spreads the lanes evenly about the middle: two lanes of 3.5 lie at -1.75 and 1.75, three
        // at -3.5, 0 and 3.5.
        const float across = stepLength * 0.5f * static_cast<float>(2 * lane - lanes + 1);
        piece.GetTransform().SetLocalPosition(Vector3(across, 0, stepLength * 0.5f));
        // The templates are switched off, so a copy has to be switched on to be seen.
        piece.SetActive(true);
    }
    return step;
}

void LinkAppearCtrl::ShowChunks() {
    // This has to run before the zero below, because making the list sets SubCount to the number
    // of members.
    Members();
    SubCount = 0;
    for (RevealMember& member : m_members) {
        // Steps not waiting to be shown are passed over, so the scripts are not told again of
        // pieces already in view.
        if (member.State != CtrlState::Active) {
            continue;
        }
        for (std::size_t j = 0; j < member.chunks.size(); ++j) {
            Report(true, member.slot, static_cast<int>(j), false);
        }
        member.Show(true);
    }
}

void LinkAppearCtrl::HideChunks() {
    SubCount = static_cast<int>(Members().size());
    for (RevealMember& member : m_members) {
        // Only steps that are shown get hidden. Unlike ShowChunks, this tells the scripts nothing.
        if (member.State == CtrlState::Idle) {
            member.Show(false);
        }
    }
}

void LinkAppearCtrl::SetShowState(bool show) {
    if (Forbid) {
        return;
    }
    if (show) {
        ShowChunks();
    } else {
        HideChunks();
    }
}

void LinkAppearCtrl::SetState(bool active) {
    if (Forbid) {
        return;
    }
    // Active lets OnFrame look for steps to reveal. Going idle leaves the blocker as it is.
    LimitState = active ? CtrlState::Active : CtrlState::Idle;
    if (active) {
        ForbidObj().GetEntity().SetActive(false);
    }
}

void LinkAppearCtrl::SetObstacle(bool on) {
    if (!Forbid) {
        ForbidObj().GetEntity().SetActive(on);
    }
}

void LinkAppearCtrl::SetForbid(bool forbid) {
    Forbid = forbid;
    // Calls the two methods directly, since SetShowState does nothing once Forbid is set. Lifting
    // the ban shows the whole road at once and opens the blocker.
    if (forbid) {
        HideChunks();
    } else {
        ShowChunks();
    }
    ForbidObj().GetEntity().SetActive(forbid);
}

int LinkAppearCtrl::GetState() const {
    // While the road is forbidden, SetState cannot change the LimitState given here.
    return Forbid ? static_cast<int>(LimitState) : OpenState;
}

} // namespace Nimbus::TreeMap
