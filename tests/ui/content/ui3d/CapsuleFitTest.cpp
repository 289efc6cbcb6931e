/*
 * Checks how a model is scaled, moved and animated from its capsule and its mount type. The table
 * test covers the scale as plain arithmetic; the entity tests then find a capsule below a root,
 * apply a base to it and read the transform back. Rider animations are checked together with the
 * error log, which has to be empty before the unknown types are tried.
 */
#include "ui/content/ui3d/CapsuleFit.h"
#include "platform/physics/Collider.h"
#include "tests/support/engine/EngineTest.h"

namespace Nimbus {
namespace {

using namespace testing;

struct FitCase {
    float height;
    float radius;
    float baseNum;
    float factor;
};

TEST(CapsuleFit, FitsLargeModelsDownAndSmallOnesUpButNotAtTheDefaultBase) {
    // The size is the larger of half the height and the radius. Above the base it gives base /
    // size; otherwise a base of 0.7 gives 1, and another base is divided by the size or 0.6,
    // whichever is larger.
    const FitCase cases[] = {
        {2.8f, 0.3f, 0.7f, 0.5f},             // half-height 1.4 above the base
        {0.6f, 0.2f, 1.2f, 2},                // 0.3 counts as 0.6
        {1, 0.3f, 0.7f, 1},                   // smaller than the default base: kept
        {1, 0.3f, 0.9f, 1.5f},                // smaller than another base: 0.9 / 0.6
        {1.3f, 0.65f, 0.9f, 0.9f / 0.65f},    // the radius is the size
        {0.8f, 0.9f, 0.7f, 0.7f / 0.9f},      // a radius above the base alone
        {1.6f, 0.5f, 0.75f, 0.9375f},         // 0.75 / 0.8
        {1, 0.3f, 0.70001f, 0.70001f / 0.6f}, // only 0.7 exactly keeps the size
        {1, 0.3f, 0.5f, 0.5f / 0.6f},         // a size equal to the base is not above it
    };
    for (const FitCase& fit : cases) {
        EXPECT_FLOAT_EQ(CapsuleFit::ScaleFor(fit.height, fit.radius, fit.baseNum), fit.factor)
            << fit.height << " " << fit.radius << " " << fit.baseNum;
    }
}

class CapsuleFitOnEntities : public EngineTest {};

TEST_F(CapsuleFitOnEntities, TheCapsulesBottomComesToTheParentsOriginBeforeScaling) {
    Entity& root = Entity::Create("model");
    Entity& content = Entity::Create("content", &root);
    auto& capsule = content.AddComponent<CharacterController>();
    capsule.center = {0.3f, 1.3f, 0};
    capsule.height = 0.9f;
    capsule.radius = 0.25f;
    ASSERT_EQ(CapsuleFit::Find(root), &capsule);

    CapsuleFit::Apply(capsule, 1.1f);
    // Half-height 0.45 minus centre height 1.3 puts the entity at -0.85; the centre's x of 0.3 is
    // not compensated.
    EXPECT_THAT(content.GetTransform().LocalPosition().y, FloatNear(0.45f - 1.3f, 1e-6f));
    EXPECT_EQ(content.GetTransform().LocalPosition().x, 0);
    EXPECT_THAT(content.GetTransform().LocalScale().z, FloatNear(1.1f / 0.6f, 1e-6f));
    EXPECT_EQ(CapsuleFit::Find(Entity::Create("bare")), nullptr);
}

TEST_F(CapsuleFitOnEntities, ARiderPlaysByItsMountsType) {
    EXPECT_EQ(CapsuleFit::RiderAnimation(1), EAnimName::Idle);
    EXPECT_EQ(CapsuleFit::RiderAnimation(2), EAnimName::RideIdle);
    EXPECT_EQ(CapsuleFit::RiderAnimation(3), EAnimName::FloatIdle);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // TakeErrors has to empty the log as it reads, since ElementsAre accepts exactly one message
    // per type.
    for (const std::uint32_t type : {0u, 4u}) {
        EXPECT_EQ(CapsuleFit::RiderAnimation(type), EAnimName::RideIdle);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("mount type " + std::to_string(type))));
    }
}

} // namespace
} // namespace Nimbus
