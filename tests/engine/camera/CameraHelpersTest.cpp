/*
 * Steps a small world through frames and checks screen fades, camera clips, trigger framings and
 * long presses. CameraHelpers installs the assets, starts the scene engine and then builds the
 * rig; CameraGear and LongPress add their own objects to it. Fades are judged by one pixel in
 * front of a white background, clips by where the camera ends up, and gears by the settings they
 * leave on the rig.
 */
#include "engine/camera/CameraChangeGear.h"
#include "engine/camera/CameraFade.h"
#include "engine/camera/CameraHelper.h"
#include "engine/camera/NBCameraCtrl.h"
#include "platform/core/Input.h"
#include "platform/physics/Collider.h"
#include "tests/engine/camera/CameraWorld.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/engine/Near.h"
#include "tests/support/graphics/GraphicsTest.h"

namespace Nimbus {
namespace {

using namespace testing;

// The values match the numbers that begin the asset names in Boot: 1 and 4 are clips, 2 is an
// asset of another type, and 3 has no asset.
enum : std::uint32_t { Pan = 1, NotAClip, Unknown, Rush };

/// A flat camera on a white screen, with the scene engine, a world and a camera clip.
class CameraHelpers : public GraphicsTest {
protected:
    CameraHelpers() {
        AddShape(QuadMesh(), ColoredMaterial(Colors::White), {}, Vector3(20));
        // The rig draws first, so that the flat camera's picture is what shows.
        world.camera.main->depth = -1;
    }

    static bool Boot() {
        // 1.5 s at 30 frames a second; x is a tenth of the frame.
        InstallAssets({{"animation/1_pan.json", R"({"type": "AnimationClip", "tracks": [
            {"property": "localPosition", "times": [0, 1.5], "values": [[0, 1, 0], [4.5, 1, 0]]}]})"},
                       {"animation/2_thing.json", R"({"type": "Template"})"},
                       {"animation/4_rush.json", R"({"type": "AnimationClip", "frameRate": 1e30, "tracks": [
            {"property": "localPosition", "times": [0, 0.5], "values": [[0, 1, 0], [2, 1, 0]]}]})"}});
        StartSceneEngine();
        return true;
    }

    Color Middle() { return PixelAt(32, 32); }

    // Members are initialised in the order of their declaration, so this has to stay above world,
    // whose rig needs a running scene engine. The value itself is not used; it lets the call stand
    // as an initialiser.
    bool booted = Boot();
    Camera& flat = AddFlatCamera();
    CameraWorld world;
};

TEST_F(CameraHelpers, TheOverlayFadesToBlackAndStaysOrGoesAtOnce) {
    CameraHelper::TweenColorOut(flat, 1);
    Step(15);
    const Color halfway = Middle();
    // The bounds are wide on purpose: halfway through, the picture only has to be neither white
    // nor black.
    EXPECT_GT(halfway.r, 0.05f);
    EXPECT_LT(halfway.r, 0.9f);
    Step(30);
    EXPECT_THAT(Middle(), LooksLike(Colors::Black));
    // The fade is over by now. More frames show that its black stays and does not clear by itself.
    Step(30);
    EXPECT_THAT(Middle(), LooksLike(Colors::Black));

    // A duration of 0 does not jump to black: it takes the overlay away, and the white background
    // is back after one step.
    CameraHelper::TweenColorOut(flat, 0);
    Step();
    EXPECT_THAT(Middle(), LooksLike(Colors::White));
    SaveScreenshot("camera_fade_gone");
}

TEST_F(CameraHelpers, AColourShowsOnlyWhileEnabledAndNotTransparent) {
    CameraHelper::SetCameraColor(flat, Colors::Red.WithAlpha(0.5f));
    Step();
    // Half red over white: red stays 1, while green and blue become 0 * 0.5 + 1 * 0.5 = 0.5.
    EXPECT_THAT(Middle(), LooksLike({1, 0.5f, 0.5f}));
    SaveScreenshot("camera_fade_red");

    CameraHelper::SetCameraColor(flat, Colors::Red.WithAlpha(0));
    Step();
    EXPECT_THAT(Middle(), LooksLike(Colors::White));

    CameraHelper::TweenColorTo(flat, Colors::Blue, 0.1f);
    Step(5);
    EXPECT_THAT(Middle(), LooksLike(Colors::Blue));
    flat.GetEntity().GetComponent<CameraFade>()->Die();
    Step();
    EXPECT_THAT(Middle(), LooksLike(Colors::White));
    // Three calls on the same camera have shared one component, and Die stops it from showing
    // without removing it from the entity.
    EXPECT_THAT(flat.GetEntity().GetComponents<CameraFade>(), SizeIs(1));
}

TEST_F(CameraHelpers, AClipByIdRunsAllItsFramesAgainstTheAnchor) {
    Transform& anchor = Entity::Create("anchor").GetTransform();
    anchor.SetPosition({10, 0, 0});
    // The clip ends at x = 4.5 relative to the anchor at 10, so the camera stops at 10 + 4.5 =
    // 14.5. Mirrored, x counts the other way: 10 - 4.5 = 5.5.
    for (const auto& [mirrored, x] : {std::pair(false, 14.5f), std::pair(true, 5.5f)}) {
        const RoutineHandle playing = Start(CameraHelper::PlayCameraAni(Pan, anchor, mirrored, false, 0));
        Step(30);
        // The clip has 1.5 * 30 = 45 frames, so it must still be running here; ending early would
        // also leave the camera short of its last position.
        EXPECT_TRUE(playing.IsRunning());
        EXPECT_TRUE(StepUntil([&] { return !playing.IsRunning(); }));
        EXPECT_THAT(world.camera.GetCameraPos(), IsNear(x, 1, 0)) << mirrored;
    }
}

TEST_F(CameraHelpers, AClipWithMoreFramesThanCanBeCountedStillPlays) {
    Transform& anchor = Entity::Create("anchor").GetTransform();
    // Half a second at 1e30 frames a second makes 5e29 frames, far beyond a 64-bit integer. The
    // routine still has to end.
    const RoutineHandle playing = Start(CameraHelper::PlayCameraAni(Rush, anchor, false, false, 0));
    EXPECT_TRUE(StepUntil([&] { return !playing.IsRunning(); }));
    // Both keys have y = 1, so this holds at whatever point of the clip the camera was last
    // placed.
    EXPECT_EQ(world.camera.GetCameraPos().y, 1);
}

TEST_F(CameraHelpers, AMissingClipIsLoggedAndMovesNothing) {
    world.camera.CameraLookatImmediately({0, 0, 0});
    const Vector3 before = world.camera.GetCameraPos();
    for (const std::uint32_t id : {Unknown, NotAClip}) {
        const RoutineHandle playing = Start(CameraHelper::PlayCameraAni(id));
        EXPECT_TRUE(StepUntil([&] { return !playing.IsRunning(); }));
    }
    // Id 3 finds no asset, while id 2 finds one that is not an AnimationClip, and each case has
    // its own message. In both, the routine ends and does not wait for a clip.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("找不到镜头动画资源:3"), HasSubstr("AnimationClip对象:2")));
    EXPECT_EQ(world.camera.GetCameraPos(), before);
}

/// A gear with a framing, and a collider that walks into it.
class CameraGear : public CameraHelpers {
protected:
    CameraGear() {
        gear.height = 3;
        gear.distance = 7;
        gear.yaw = 45;
        gear.followRotate = true;
        gear.m_LockY = true;
        gear.m_LockYCo = 2;
        world.hero = std::make_shared<BaseElement>(ESceneObjectType::MainPlayer, world.scene.get());
        walker.SetLayer(ELayer::Layer_MainPlayer);
        // The gear has to start before it reacts to triggers, so one frame runs before a test
        // sends it any.
        Step();
    }

    CameraChangeGear& gear = Entity::Create("gear").AddComponent<CameraChangeGear>();
    Entity& walker = Entity::Create("walker");
    Collider& body = walker.AddComponent<BoxCollider>();
    NBSceneCamera& camera = world.camera;
};

TEST_F(CameraGear, AWalkInAppliesTheFramingOnEnteringAndOnTheFirstStay) {
    gear.NBOnTriggerEnter(&body, {});
    EXPECT_EQ(camera.GetTargetObj(), world.hero);
    EXPECT_TRUE(camera.GetFollowEnable());
    EXPECT_TRUE(camera.m_LockY);
    EXPECT_EQ(camera.m_LockYCo, 2);
    EXPECT_THAT(std::tuple(camera.m_Height, camera.m_Distance, camera.m_FixedYaw), FieldsAre(3, 7, 45));
    EXPECT_TRUE(camera.m_FollowRotate);

    // The height is spoiled by hand to see whether the gear writes it again. The first stay after
    // entering puts 3 back; the second leaves 1 alone, so code that changes the camera later is
    // not overruled on every frame.
    camera.m_Height = 1;
    gear.NBOnTriggerStay(&body, {});
    EXPECT_EQ(camera.m_Height, 3);
    camera.m_Height = 1;
    gear.NBOnTriggerStay(&body, {});
    EXPECT_EQ(camera.m_Height, 1);

    // The same collider on another layer is ignored, even when it enters.
    walker.SetLayer(ELayer::Layer_GameObject);
    gear.NBOnTriggerEnter(&body, {});
    EXPECT_EQ(camera.m_Height, 1);
}

TEST_F(CameraGear, ALookAtPointInPlaceOfFollowing) {
    gear.followEnable = false;
    gear.m_TargetPos = {5, 0, 5};
    // Following is switched on first, so that the false below can only come from the gear.
    camera.SetFollowEnable(true);
    gear.NBOnTriggerEnter(&body, {});
    EXPECT_FALSE(camera.GetFollowEnable());
    EXPECT_EQ(camera.GetTargetObj(), nullptr);
}

TEST_F(CameraGear, InAFightSceneOnlyTheDistancesYawAndRotationChange) {
    // The fixture's gear asks for a height lock and for following, as in the first test. That the
    // camera has neither afterwards shows that this scene type skips them.
    world.mainType = SceneMainType::FightScene;
    gear.NBOnTriggerEnter(&body, {});
    EXPECT_EQ(camera.GetTargetObj(), nullptr);
    EXPECT_FALSE(camera.GetFollowEnable());
    EXPECT_FALSE(camera.m_LockY);
    EXPECT_THAT(std::tuple(camera.m_Height, camera.m_Distance, camera.m_FixedYaw), FieldsAre(3, 7, 45));
    EXPECT_TRUE(camera.m_FollowRotate);
}

TEST_F(CameraGear, NothingHappensBeforeTheGearStartsOrWithoutAWorldScene) {
    // No frame runs between adding this gear and the trigger, so it has not started yet.
    CameraChangeGear& fresh = Entity::Create("new gear").AddComponent<CameraChangeGear>();
    fresh.height = 3;
    fresh.NBOnTriggerEnter(&body, {});
    EXPECT_NE(camera.m_Height, 3);

    // This world overrides nothing. The gear has started and has its height of 3, so the lack of a
    // scene is what holds it back.
    struct NoWorld : GameWorld {
    } none;
    const GameWorld::Wiring wiring(none);
    gear.NBOnTriggerEnter(&body, {});
    EXPECT_NE(camera.m_Height, 3);
}

/// A UI camera that sees a 2D UI collider in the screen's left half.
struct TestUi final : UiRoots {
    Camera* UiCamera() override { return camera; }
    Camera* camera = nullptr;
};

class LongPress : public CameraHelpers {
protected:
    LongPress() {
        Entity& button = Entity::Create("button");
        button.SetLayer(ELayer::Layer_UI_2D);
        // Centred at x = -2 and scaled to 4 wide, the button reaches from the left edge to the
        // middle: a press at x = 16 hits it, one at 48 does not.
        button.GetTransform().SetPosition({-2, 0, 0});
        button.GetTransform().SetLocalScale({4, 8, 1});
        button.AddComponent<BoxCollider>();
        ui.camera = &flat;
        Step();
    }

    // The pointer moves before the button goes down, so the press begins at the given point. The
    // button stays down until a test releases it.
    void Press(Vector2 at) {
        Input::InjectPointer(at);
        Input::InjectButton(0, true);
        Step();
    }

    TestUi ui;
    // Refers to ui, so it has to be declared after it.
    UiRoots::Wiring wiring{ui};
    NBCameraCtrl& control = Entity::Create("control").AddComponent<NBCameraCtrl>();
};

TEST_F(LongPress, BeginsAfterTheIntervalAndFollowsThePointer) {
    Press({48, 32});
    // Eight steps make 0.264 s, too short for a long press; two more make 0.33 s, which is enough.
    Step(8, 0.033f);
    EXPECT_FALSE(control.IsLongPress());
    Step(2, 0.033f);
    EXPECT_TRUE(control.IsLongPress());
    EXPECT_EQ(control.LastTouchPoint(), Vector2(48, 32));
    Input::InjectPointer({50, 40});
    Step();
    EXPECT_EQ(control.LastTouchPoint(), Vector2(50, 40));

    Input::InjectButton(0, false);
    Step();
    EXPECT_FALSE(control.IsLongPress());
}

TEST_F(LongPress, APressThatStartsOnTheUiIsNeverTracked) {
    Press({16, 32});
    // The pointer leaves the button while still held down. Where the press began decides, so it
    // does not turn into a long press.
    Input::InjectPointer({48, 32});
    Step(20);
    EXPECT_FALSE(control.IsLongPress());

    // Without a UI camera no point counts as being on the UI, so the same press is now tracked.
    // The button must be released first, or no new press would begin.
    ui.camera = nullptr;
    Input::InjectButton(0, false);
    Step();
    Press({16, 32});
    Step(20);
    EXPECT_TRUE(control.IsLongPress());
}

} // namespace
} // namespace Nimbus
