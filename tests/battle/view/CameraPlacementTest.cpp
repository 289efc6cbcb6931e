/*
 * Checks where the camera rig ends up when the entry point is reset, and which formation row
 * chooses the camera group. The placement tests move an anchor, the battle centre or the scenery
 * root, to one common pose, call FightHelper and compare the rig with the same expected values.
 * The last fixture needs no scene: it gives each formation row its own group and reads the choice
 * from the animation ids returned.
 */
#include "battle/flow/FightManage.h"
#include "battle/view/FightHelper.h"
#include "battle/view/FightWorldSystem.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/objects/NBEngine.h"
#include "framework/log/Log.h"
#include "platform/core/Entity.h"
#include "platform/core/Folders.h"
#include "platform/render/Camera.h"
#include "tables/records/FormationTables.h"
#include "tests/battle/view/ShownBattle.h"
#include "tests/support/scene/TestScene.h"
#include "tests/support/tables/TestTables.h"
#include "world/scene/NBGameScene.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

/// The sample group's row: the camera stands at (0, 11, -21), looks 28 degrees down and sees 40 degrees.
constexpr float RowFieldOfView = 40;

/// Where the row puts the rig against an anchor that stands at (3, 0.5, 5) turned 90 degrees.
struct Anchored {
    static void Place(Transform& anchor) {
        anchor.SetPosition({3, 0.5f, 5});
        anchor.SetEulerAngles({0, 90, 0});
    }
    // Yaw 90 turns +z to +x, so the row's z of -21 lies 21 towards -x.
    static inline const Vector3 Position{3 - 21, 11.5f, 5};
    // The pitch of 28 is the row's own and the yaw of 90 is the anchor's.
    static inline const Vector3 Angles{28, 90, 0};
};

// Compares plain numbers within 0.001, so an equal rotation written differently, such as a yaw of
// -270 for 90, does not match.
MATCHER_P(NearVector, expected, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, expected) < 1e-3f;
}

void ExpectPlaced(const NBSceneCamera& rig) {
    EXPECT_THAT(rig.GetEntity().GetTransform().Position(), NearVector(Anchored::Position));
    EXPECT_THAT(rig.GetEntity().GetTransform().EulerAngles(), NearVector(Anchored::Angles));
    EXPECT_EQ(rig.GetEntity().GetComponent<Camera>()->fieldOfView, RowFieldOfView);
}

using CameraAtTheCentre = ShownBattle;

TEST_F(CameraAtTheCentre, TheRowPlacesTheCameraAgainstTheBattleCentre) {
    NBSceneCamera& rig = AddCameraRig();
    scene->Regiest(NBEngine::objRoot(), &rig);
    SetUp(4);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(world.Center());
    RunFrames(120);
    // The centre moves only after the frames have run, so a pose worked out earlier from its old
    // transform would fail the check.
    Anchored::Place(world.Center()->GetTransform());
    EXPECT_EQ(FightHelper::ResetCameraEntryPointImmed(), 2u);
    ExpectPlaced(rig);
}

/// A world scene with its scenery root and a camera, and no battle centre yet.
class CameraOnTheScenery : public EngineTest, public GameWorld {
protected:
    CameraOnTheScenery() {
        Log::Init(Folders::Writable(), "", Log::defaultLogSystem, 1, 1, LogLevel::DEBUG, eConsole);
        StartSampleSceneEngine();
        scene = NBGameScene::Create();
        rig = &AddCameraRig();
        scene->Regiest(NBEngine::objRoot(), rig);
        Anchored::Place(Entity::Create("CJ").GetTransform());
        FightManage::Instance().FightModel().BattleMode = 4;
    }
    // This body runs before the members are destroyed, so both singletons go while the scene,
    // tables and wiring still exist.
    ~CameraOnTheScenery() override {
        FightWorldSystem::DestroyInstance();
        FightManage::DestroyInstance();
    }

    // Null until the constructor's body creates the scene, since the wiring is already set up with
    // the members by then. The fixture keeps ownership.
    NBScene* Scene() override { return scene.get(); }

    TestTables tables{SourcePath("sandbox/content")};
    std::shared_ptr<NBGameScene> scene;
    NBSceneCamera* rig = nullptr;
    Wiring wiring{*this};
};

TEST_F(CameraOnTheScenery, WithoutABattleCentreTheRowPlacesTheCameraAgainstTheSceneryRoot) {
    FightWorldSystem::Instance().SetIsRun(true);
    std::uint32_t second = 0;
    EXPECT_EQ(FightHelper::ResetCameraEntryPointImmed2(second), 2u);
    EXPECT_EQ(second, 3u);
    ExpectPlaced(*rig);
}

/// Three formation rows, each with a camera group of its own.
class CameraRows : public EngineTest {
protected:
    CameraRows() {
        Log::Init(Folders::Writable(), "", Log::defaultLogSystem, 1, 1, LogLevel::DEBUG, eConsole);
        // Row n names group 20 + n, whose animations are 2n01 and 2n02, so a returned id tells
        // which row was used: 2301 means group 23, hence row 3. Row 2 is there as a wrong answer
        // that neither case expects.
        tables.Add(CfgBattlePosFormation{.id = 1, .NormalCameraId = 21},
                   CfgBattlePosFormation{.id = 2, .NormalCameraId = 22},
                   CfgBattlePosFormation{.id = 3, .NormalCameraId = 23});
        tables.Add(CfgCameraEffect{.group = 21, .animationId = 2101, .animationId2 = 2102},
                   CfgCameraEffect{.group = 22, .animationId = 2201, .animationId2 = 2202},
                   CfgCameraEffect{.group = 23, .animationId = 2301, .animationId2 = 2302});
    }
    ~CameraRows() override {
        FightWorldSystem::DestroyInstance();
        FightManage::DestroyInstance();
    }

    TestTables tables{SourcePath("sandbox/content")};
};

TEST_F(CameraRows, ModeZeroTakesRowThreeAndABattleWithoutFormationsRowOne) {
    struct Case {
        std::uint32_t mode;
        std::uint32_t first;
        std::uint32_t second;
    };
    // Both cases share one FightManage, so the second passes only if the group follows the changed
    // mode: 0 gives 2301 and 2302, then 4 gives 2101 and 2102.
    for (const Case test : {Case{0, 2301, 2302}, Case{4, 2101, 2102}}) {
        FightManage::Instance().FightModel().BattleMode = test.mode;
        std::uint32_t second = 0;
        EXPECT_EQ(FightHelper::ResetCameraEntryPointImmed2(second), test.first) << test.mode;
        EXPECT_EQ(second, test.second) << test.mode;
    }
}

} // namespace
} // namespace Vantor
