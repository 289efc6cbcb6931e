/*
 * Checks ray casts, trigger events, a sliding controller and forces. Ear, a listener placed beside
 * a collider, writes down what it hears as short strings, which tests compare in order after their
 * steps. The Movers suite replays stories: before each step a gate and a mat are placed as the
 * story's frame says, and both must then have heard the same events about each other. Colliders
 * are 1 wide by default, and the places are chosen so that shapes overlap or just miss.
 */
#include "platform/physics/Physics.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/Near.h"
#include "tests/support/meshes/Floor.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Queries = EngineTest;

// Sets the position before the component is added, so T starts out in its final place.
template <class T>
T& At(Vector3 position, std::string name = {}) {
    Entity& entity = Entity::Create(std::move(name));
    entity.GetTransform().SetPosition(position);
    return entity.AddComponent<T>();
}

struct Ear final : Component, CollisionListener {
    std::vector<std::string> heard;
    bool destroyOnEnter = false;

    void OnTriggerEnter(Collider& other) override {
        // Noted before anything is destroyed, as the other's name is needed for it.
        heard.push_back("enter " + other.GetEntity().Name());
        if (destroyOnEnter) {
            other.GetEntity().DestroyNow();
            // This destroys the entity the listener itself belongs to, so it has to come last: no
            // member may be touched after it.
            GetEntity().DestroyNow();
        }
    }
    void OnTriggerStay(Collider& other) override { heard.push_back("stay " + other.GetEntity().Name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.GetEntity().Name()); }
    void OnControllerHit(const ControllerHit& hit) override {
        heard.push_back("hit " + hit.collider->GetEntity().Name());
    }
};

TEST_F(Queries, RaysHitEachShapeInOrderAndFollowTransforms) {
    auto& floor = At<MeshCollider>({0, 0, 0});
    floor.mesh = FloorMesh(10);
    auto& box = At<BoxCollider>({1, 3, 0});
    box.GetTransform().SetLocalScale({1, 2, 1});
    auto& capsule = At<CapsuleCollider>({1, 6, 0});
    // The centre is an offset from the entity, so the capsule's middle is at y = 7 and its top at
    // 8.
    capsule.center = {0, 1, 0};
    const Ray down{{1, 20, 0}, -Axis::Up};

    const std::vector<RayHit> hits = Physics::CastAll(down);
    ASSERT_EQ(hits.size(), 3u);
    // Hits come from near to far: the capsule's top at 8, the box's at 3 + 2 / 2 = 4 because of
    // its scale, then the floor.
    EXPECT_THAT(hits[0].point, IsNear(1, 8, 0));
    EXPECT_THAT(hits[1].point, IsNear(1, 4, 0));
    EXPECT_THAT(hits[2].normal, IsNear(0, 1, 0));
    // From y = 20 a length of 15 ends at 5, short of the box and the floor.
    EXPECT_EQ(Physics::CastAll(down, 15).size(), 1u);

    capsule.GetEntity().SetLayer(9);
    // Mask 1 takes in layer 0 alone, so the ray passes through the capsule on layer 9 and meets
    // the box.
    EXPECT_EQ(Physics::Cast(down, Unlimited, 1)->collider.Get(), &box);
    capsule.SetEnabled(false);
    box.GetTransform().SetEulerAngles({0, 0, 90});
    // Lying on its side, the box is 1 high and 2 wide, so its top is at 3.5. The query sees the
    // new angle without a Step.
    EXPECT_THAT(Physics::Cast(down)->point, IsNear(1, 3.5f, 0));
    EXPECT_THAT(box.WorldBounds().size, IsNear(2, 1, 1));
    // A ray that starts at no real number hits nothing.
    EXPECT_FALSE(Physics::Cast({{NAN, 0, 0}, Axis::Up}));
}

TEST_F(Queries, TriggersHearWhatMovesButNotScenery) {
    auto& gate = At<BoxCollider>({0, 0, 0}, "gate");
    gate.isTrigger = true;
    const Ear& gateEar = gate.GetEntity().AddComponent<Ear>();
    At<MeshCollider>({0, 0, 0}, "floor").mesh = FloorMesh(10);
    auto& walker = At<CapsuleCollider>({5, 0, 0}, "walker");
    const Ear& walkerEar = walker.GetEntity().AddComponent<Ear>();
    // The second place is inside the gate's bounds, but round the corner from it.
    for (const Vector3& place :
         {Vector3(5, 0, 0), Vector3(0.9f, 0, 0.9f), Vector3(0.9f, 0, 0), Vector3(0), Vector3(-2, 0, 0)}) {
        walker.GetTransform().SetPosition(place);
        Step();
    }
    // At (0.9, 0, 0) the walker's axis is 0.4 from the gate's face and it enters, while at (0.9,
    // 0, 0.9) it was 0.57 from the corner and did not. The floor crosses the gate all along but is
    // never heard, since it does not move.
    EXPECT_THAT(gateEar.heard, ElementsAre("enter walker", "stay walker", "exit walker"));
    EXPECT_THAT(walkerEar.heard, ElementsAre("enter gate", "stay gate", "exit gate"));
}

/// Where a gate (a trigger bar along x) and a mat (a box) stand before a step. Nowhere is disabled, and where it is
/// enabled again is where it is laid.
struct Frame {
    // An empty value means the collider is disabled for that step.
    std::optional<Vector3> gate;
    std::optional<Vector3> mat;
    // Degrees around the vertical axis; the mat is never turned.
    float gateTurn = 0;
};

// One parameter of the Movers suite, whose name also becomes the name of the test.
struct Story {
    std::string name;
    std::vector<Frame> frames;
    /// What each of the two hears of the other, step by step.
    std::vector<std::string> heard;
    bool matHasBody = false;
    bool matIsTrigger = false;
};

class Movers : public Queries, public testing::WithParamInterface<Story> {
protected:
    // A collider without a position is switched off and left at the origin, where it must not be
    // heard although the gate's usual place is there.
    static void Place(Collider& collider, std::optional<Vector3> position, float turn) {
        collider.SetEnabled(position.has_value());
        collider.GetTransform().SetPosition(position.value_or(Vector3(0)));
        collider.GetTransform().SetEulerAngles({0, turn, 0});
    }

    // Stories hold bare events such as "enter". Adding the other's name gives "enter mat" for the
    // gate and "enter gate" for the mat, so one list serves both.
    static std::vector<std::string> Naming(const std::vector<std::string>& events, const std::string& other) {
        std::vector<std::string> heard;
        for (const std::string& event : events) {
            heard.push_back(event + " " + other);
        }
        return heard;
    }
};

TEST_P(Movers, OnlyWhatMovedSinceTheLastStepSetsOffATrigger) {
    auto& gate = At<BoxCollider>({0, 0, 0}, "gate");
    gate.isTrigger = true;
    // The bar reaches 1.5 along x but just 0.25 along z, which makes a quarter turn matter.
    gate.size = {3, 0.5f, 0.5f};
    const Ear& gateEar = gate.GetEntity().AddComponent<Ear>();
    auto& mat = At<BoxCollider>({0, 0, 0}, "mat");
    mat.isTrigger = GetParam().matIsTrigger;
    const Ear& matEar = mat.GetEntity().AddComponent<Ear>();
    if (GetParam().matHasBody) {
        mat.GetEntity().AddComponent<RigidBody>().isKinematic = true;
    }
    // Both are placed before the single Step, so a frame is judged as a whole and not as two
    // moves.
    for (const Frame& frame : GetParam().frames) {
        Place(gate, frame.gate, frame.gateTurn);
        Place(mat, frame.mat, 0);
        Step();
    }
    EXPECT_THAT(gateEar.heard, ElementsAreArray(Naming(GetParam().heard, "mat")));
    EXPECT_THAT(matEar.heard, ElementsAreArray(Naming(GetParam().heard, "gate")));
}

// Far outside the gate's reach of 1.5 along x.
constexpr Vector3 Away(20, 0, 0);
/// Over one end of the gate.
constexpr Vector3 OnGate(1.2f, 0, 0.3f);
// A little along from OnGate and still overlapping, so enabling the mat here differs from enabling
// it where it was.
constexpr Vector3 StillOnGate(1.15f, 0, 0.3f);
/// Beside the gate, where it reaches only once turned a quarter.
constexpr Vector3 BesideGate(0, 0, 1.2f);
// Far enough back that the gate clears a mat at OnGate.
constexpr Vector3 GateAside(0, 0, -6);

// Overlap alone is not enough for an enter: a side must have moved since the last step. In the
// first story the gate is enabled over a mat at rest, and nothing is heard. Moving or turning the
// gate counts as much as moving the mat. At BesideGate the mat covers z from 0.7 to 1.7, beyond
// the gate's 0.25 but within 1.5 once it is turned. A mat with a body is the exception and enters
// at its first step without moving. Two triggers give each event once, not once for either
// trigger.
INSTANTIATE_TEST_SUITE_P(
    Physics, Movers,
    testing::Values(Story{"MatPlacedAfterItsFirstStepThenGateLaidOnIt",
                          {{std::nullopt, Away},
                           {std::nullopt, OnGate},
                           {std::nullopt, OnGate},
                           {Vector3(0), OnGate},
                           {Vector3(0), OnGate}},
                          {}},
                    Story{"GateLaidThenMatPlacedOnItAndAway",
                          {{std::nullopt, Away},
                           {Vector3(0), Away},
                           {Vector3(0), OnGate},
                           {Vector3(0), OnGate},
                           {Vector3(0), OnGate},
                           {Vector3(0), Away},
                           {Vector3(0), Away}},
                          {"enter", "stay", "stay", "exit"}},
                    Story{"GateMovedOntoAMatAtRestAndAway",
                          {{GateAside, OnGate}, {Vector3(0), OnGate}, {Vector3(0), OnGate}, {GateAside, OnGate}},
                          {"enter", "stay", "exit"}},
                    Story{"GateTurnedOntoAMatAtRestAndBack",
                          {{Vector3(0), BesideGate},
                           {Vector3(0), BesideGate, 90},
                           {Vector3(0), BesideGate, 90},
                           {Vector3(0), BesideGate}},
                          {"enter", "stay", "exit"}},
                    // Disabled, it hears no exit; enabled again elsewhere on the gate, it is only noted until it
                    // moves.
                    Story{"MatDisabledAndEnabledOnTheGate",
                          {{Vector3(0), Away},
                           {Vector3(0), OnGate},
                           {Vector3(0), OnGate},
                           {Vector3(0), std::nullopt},
                           {Vector3(0), StillOnGate},
                           {Vector3(0), StillOnGate},
                           {Vector3(0), OnGate},
                           {Vector3(0), OnGate}},
                          {"enter", "stay", "enter", "stay"}},
                    Story{.name = "BodyAtRestOnTheGateFromItsFirstStep",
                          .frames = {{Vector3(0), OnGate}, {Vector3(0), OnGate}, {Vector3(0), OnGate}},
                          .heard = {"enter", "stay", "stay"},
                          .matHasBody = true},
                    Story{
                        .name = "TwoTriggersMakeOnePair",
                        .frames = {{Vector3(0), Away}, {Vector3(0), OnGate}, {Vector3(0), OnGate}, {Vector3(0), Away}},
                        .heard = {"enter", "stay", "exit"},
                        .matIsTrigger = true}),
    [](const testing::TestParamInfo<Story>& info) { return info.param.name; });

TEST_F(Queries, AListenerMayDestroyBothSides) {
    const Ref<BoxCollider> gate = At<BoxCollider>({0, 0, 0});
    gate->isTrigger = true;
    gate->GetEntity().AddComponent<Ear>().destroyOnEnter = true;
    At<CharacterController>({0, 0, 0});
    // Two controllers stand in the gate. The enter of the first destroys that controller and the
    // gate, so the second must be left alone.
    const Ref<Collider> second = At<CharacterController>({0, 0, 0});
    // Further steps show that nothing still refers to the destroyed pair.
    Step(3);
    EXPECT_FALSE(gate);
    EXPECT_TRUE(second);
}

TEST_F(Queries, AControllerSlidesAlongAWall) {
    At<BoxCollider>({2, 0, 0}, "wall").size = {1, 10, 100};
    auto& controller = At<CharacterController>({0, 0, 0});
    const Ear& ear = controller.GetEntity().AddComponent<Ear>();
    controller.Move({4, 0, 4});
    // The wall's near face is at 1.5 and the controller's radius is 0.5, so it stops at x = 1
    // while the movement along z goes on to its full 4.
    EXPECT_NEAR(controller.GetTransform().Position().x, 1, 0.02f);
    EXPECT_NEAR(controller.GetTransform().Position().z, 4, 0.02f);
    EXPECT_THAT(ear.heard, ElementsAre("hit wall"));
}

TEST_F(Queries, AForceActsForOneStep) {
    auto& body = At<RigidBody>({0, 0, 0});
    body.useGravity = false;
    body.mass = 2;
    body.AddForce({200, 0, 0});
    Step(10);
    // 200 / 2 = 100 units a second squared for one step of 0.033 seconds gives a speed of 3.3,
    // kept for 0.33 seconds. A force that stayed on would carry the body further.
    EXPECT_THAT(body.GetTransform().Position(), IsNear(3.3f * 0.33f, 0, 0));
}

} // namespace
} // namespace Nimbus
