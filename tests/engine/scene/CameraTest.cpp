/*
 * Steps a scene camera through follows, tweens, clips and drags, and compares the rig's pose with
 * computed values. Boot installs three small assets and starts the engine while the fixture's
 * members are still being initialized, so camera has to stay ahead of rig and anchor. Drag tests
 * go through LookDown and DragAhead, which fix the scale between screen and ground.
 */
#include "platform/render/Camera.h"
#include "engine/camera/NBSceneCamera.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Device.h"
#include "platform/core/Time.h"
#include "resources/loading/NBResourceManager.h"
#include "tests/engine/scene/SceneFixture.h"
#include "tests/support/content/TestContent.h"

namespace Nimbus {
namespace {

using namespace testing;

enum : std::uint32_t { Sweep = 1, NoClip, Broken, Unknown };

class SceneCamera : public EngineTest {
protected:
    static NBSceneCamera& Boot() {
        // A sweep of two seconds: it climbs from y 0 to 6 at a yaw of 30, while the x scale
        // carries the field of view from 50 to 20.
        InstallAssets({{"animation/1_sweep.json", R"({"type": "AnimationClip", "tracks": [
            {"property": "localPosition", "times": [0, 2], "values": [[2, 0, 1], [2, 6, 1]]},
            {"property": "localEulerAngles", "times": [0], "values": [[0, 30, 0]]},
            {"property": "localScale", "times": [0, 2], "values": [[50, 1, 1], [20, 1, 1]]}]})"},
                       {"animation/2_thing.json", R"({"type": "Template"})"},
                       {"animation/3_broken.json", R"({"type": "Template"})"}});
        StartSceneEngine();
        NBEngine::animationResMgr()->GetResourceById(Broken)->SetMainAsset("absent", "animation", "absent", 1);
        return AddCameraRig();
    }

    /// Sees 20 units of depth around the point 10 units ahead; a drag of the screen's height moves it by 20.
    void LookDown(Vector4 borders) {
        camera.SetAllCameraMold(true);
        // The view meets the ground 10 ahead of the camera, at z 0. A size of 5 is 10 units of
        // height, and at 30 degrees these cover 10 / sin 30 = 20 on the ground.
        camera.SetToImmed({0, 10 * std::tan(30 * DegreesToRadians), -10}, {30, 0, 0}, anchor, 5);
        camera.InitDragSceneBorders(borders);
    }

    void DragAhead(float units) {
        camera.PlayWithSceneDrag(0, -units / 20 * static_cast<float>(Device::Screen().height));
    }

    NBSceneCamera& camera = Boot();
    Transform& rig = camera.GetTransform();
    Transform& anchor = Entity::Create("anchor").GetTransform();
};

TEST_F(SceneCamera, ChasesAlongTheSpeedCurveOnlyWhileFollowingAndNotShaking) {
    camera.CameraLookatImmediately({0, 0, 0});
    anchor.SetPosition({10, 0, 0});
    camera.CameraFollowGameObject(anchor);
    Step();
    camera.SetFollowEnable(true);
    camera.BeginShake();
    Step();
    EXPECT_THAT(rig.Position(), IsNear(0, 9.5f, 16));

    camera.EndShake();
    // A null target leaves the anchor in place: the rig still arrives at x 10 below.
    camera.CameraFollow(nullptr);
    Step();
    EXPECT_NEAR(camera.m_CameraSpeed, 25.76f, 0.01f);
    Step(200);
    EXPECT_THAT(rig.Position(), IsNear(10, 9.5f, 16));
    EXPECT_LT(AngleBetween(rig.Forward(), anchor.Position() - rig.Position()), 0.1f);
}

TEST_F(SceneCamera, LocksHoldAnAxisAndTheYaw) {
    camera.SetLockCoordinate(false, true, false, 0, 2, 0);
    camera.m_FixedYaw = 90;
    camera.CameraLookatImmediately({1, 50, 1});
    // Height 2 replaces the 50 and 9.5 is added; the yaw of 90 turns the distance of 16 along x,
    // from 1 to -15.
    EXPECT_THAT(rig.Position(), IsNear(-15, 11.5f, 1));

    camera.m_FixedYaw = 0;
    camera.m_LockYAngle = true;
    // A yaw of 0.5 is left alone, while 359.5, as far off on the other side, is set to 0.
    for (const auto& [drifted, after] : {std::pair(0.5f, 0.5f), std::pair(359.5f, 0.0f)}) {
        rig.SetEulerAngles({0, drifted, 0});
        Step();
        EXPECT_NEAR(AngleDifference(rig.EulerAngles().y, after), 0, 0.01f);
    }
}

TEST_F(SceneCamera, ZeroesLeaveThePoseFiniteAndTheEstimateEnds) {
    camera.SetFollowEnable(true);
    camera.CameraDistanceImmediately(0);
    Step(2, 0);
    EXPECT_THAT(rig.Forward(), IsNear(0, -1, 0));
    EXPECT_TRUE(std::isfinite(camera.m_CameraSpeed));
    rig.SetEulerAngles({0, 0, 0});
    // A level view doesn't meet the ground, so the point keeps the camera's own height of 9.5.
    EXPECT_THAT(camera.GetDragPosByCenter({1, 0, 2}), IsNear(1, 9.5f, 2));

    Time::SetTargetFrameRate(0);
    camera.SetFollowSpeed(5, 5, 0, 0, 1);
    EXPECT_EQ(camera.GetMoveToTargetTime({9, 0, 0}), 0);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    camera.ResetFollowSpeed();
    EXPECT_FLOAT_EQ(camera.GetMoveToTargetTime({1, 0, 0}), 2 / 30.0f);
}

TEST_F(SceneCamera, MovesFollowOneAnotherAndAKillStopsAllOfThem) {
    anchor.SetEulerAngles({0, 90, 0});
    Start(camera.PlayTo({0, 0, 4}, {10, 0, 0}, 60, 30, 1, anchor, Ease::Linear));
    Step(12, 0.1f);
    // The anchor's yaw of 90 turns 4 ahead into 4 along x.
    EXPECT_THAT(rig.Position(), IsNear(4, 0, 0));
    EXPECT_THAT(rig.EulerAngles(), IsNear(10, 90, 0));
    EXPECT_EQ(camera.topCamera->fieldOfView, 30);

    Start(camera.PlayToWorld({9, 0, 0}, {0, 0, 0}, 30, 40, 1, Ease::Linear));
    Step(2, 0.1f);
    EXPECT_THAT(rig.Position(), IsNear(5, 0, 0));
    const RoutineHandle last = Start(camera.PlayToWorld({0, 9, 0}, {0, 0, 0}, 30, 40, 1, Ease::Linear));
    Step(2, 0.1f);
    camera.KillTween();
    const Vector3 stopped = rig.Position();
    EXPECT_GT(stopped.y, 1);
    Step(2, 0.1f);
    EXPECT_EQ(rig.Position(), stopped);
    // Killing ends the motion but not the routine that was started for it.
    EXPECT_TRUE(last.IsRunning());

    Vector3 facing(0);
    camera.SetToTween({0, 1, 0}, {0, 0, 0}, anchor, 0.2f, [&] { facing = rig.Forward(); });
    Step(3, 0.1f);
    EXPECT_THAT(facing, IsNear(1, 0, 0));
}

TEST_F(SceneCamera, ClipsPlayByIdMirroredAndBlendedIn) {
    int ends = 0;
    camera.PlayByCamID(Sweep, [&] { ++ends; });
    ASSERT_TRUE(StepUntil([&] { return ends > 0; }));
    Step(3);
    EXPECT_THAT(rig.Position(), IsNear(2, 6, 1));
    EXPECT_NEAR(camera.GetCameraFOVOrSize(), 20, 0.01f);

    const auto clip =
        std::static_pointer_cast<AnimationClip>(NBEngine::animationResMgr()->GetResourceById(Sweep)->Res());
    Start(camera.PlayWithClip(clip, anchor, 0, 60, 2, anchor, true, 0, Ease::Linear, 60, false));
    // Start runs the first stretch at once, so the mirrored opening shows without a step: x 2
    // becomes -2 and yaw 30 becomes 330.
    EXPECT_THAT(rig.Position(), IsNear(-2, 0, 1));
    EXPECT_NEAR(rig.EulerAngles().y, 330, 0.01f);
    Start(camera.PlayWithClip(clip, Vector3(0), Vector3(0), 0, 60, 2, anchor, false, 1, Ease::Linear, 60, true));
    Step(5, 0.1f);
    // Half of the one-second blend is over: midway between the mirrored (-2, 0, 1) and this clip's
    // opening, (2, 0, -1) with z flipped by the last argument.
    EXPECT_THAT(rig.Position(), IsNear(0, 0, 0));
    Step(30, 0.1f);
    EXPECT_THAT(rig.Position(), IsNear(2, 6, -1));
    EXPECT_EQ(ends, 1);

    Start(camera.PlayWithClip(clip));
    Step(10, 0.1f);
    EXPECT_NEAR(rig.Position().y, 3, 0.11f);
}

TEST_F(SceneCamera, AnIdWithoutAClipIsLoggedAndStillEnds) {
    for (const std::uint32_t id : {NoClip, Broken, Unknown}) {
        int ends = 0;
        camera.PlayByCamID(id, [&] { ++ends; });
        ASSERT_TRUE(StepUntil([&] { return ends > 0; }));
        Step(3);
        EXPECT_EQ(ends, 1);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("camera clip " + std::to_string(id))));
    }
    camera.PlayByCamID(Sweep, [] { FAIL(); });
    // The camera goes while its clip is still loading, and the callback must not run once the load
    // is done.
    camera.GetEntity().DestroyNow();
    EXPECT_TRUE(StepUntil([] { return NBEngine::animationResMgr()->GetResourceById(Sweep)->IsDone; }));
    Step(30, 0.1f);
}

TEST_F(SceneCamera, ADragOverstepsTheBorderByItsAllowanceAndComesBack) {
    LookDown({30, -30, 100, -100});
    DragAhead(28);
    // The view reaches 10 past its centre, so the border at 30 holds the centre at 20, and the
    // allowance lets a drag go 5 beyond that.
    EXPECT_THAT(camera.GetDragCenter(), IsNear(0, 0, 25));
    camera.StopSceneDrag();
    EXPECT_THAT(camera.GetDragCenterByHeight(0), IsNear(0, 0, 20));
    EXPECT_THAT(camera.GetDragCenterByHeight(3), IsNear(0, 0, 20));

    LookDown({5, -5, 100, -100});
    camera.PlayWithSceneDrag(50, 50);
    EXPECT_LT(rig.Position().x, 0);
    EXPECT_NEAR(rig.Position().z, -10, 0.001f);

    // A negative allowance crosses the limits: the near one wins in depth, the right one across.
    LookDown({30, -30, 20, -20});
    camera.m_sceneDragOut = -25;
    DragAhead(10);
    // The far border allows 30 - 10 - 25 = -5 and the near one asks for -30 + 10 + 25 = 5; the
    // centre goes to 5, which puts the rig at -5.
    EXPECT_NEAR(rig.Position().z, -5, 0.001f);
    EXPECT_NEAR(rig.Position().x, -5 - 5 * camera.main->Aspect(), 0.001f);
}

TEST_F(SceneCamera, AFastReleaseGlidesButOnlyInsideBorders) {
    // The square root is 10, so a glide is 15 long. Dragging 2 is too little to start one, a
    // border at 20 cuts it off at 10, and borders of -1 stand for none and give no glide.
    const float glide = 1.5f * std::sqrt(3.3f / 0.033f);
    for (const auto& [far, drag, end] : {std::tuple(99.0f, 2.0f, 2.0f), std::tuple(99.0f, 3.3f, 3.3f + glide),
                                         std::tuple(20.0f, 3.3f, 10.0f), std::tuple(-1.0f, 3.3f, 3.3f)}) {
        LookDown(far < 0 ? Vector4(-1) : Vector4(far, -99, 99, -99));
        DragAhead(drag);
        camera.StopSceneDrag();
        Step(12, 0.1f);
        EXPECT_NEAR(camera.GetDragCenter().z, end, 0.01f);
    }
}

TEST_F(SceneCamera, APerspectiveViewIsMeasuredAtItsCorners) {
    camera.SetToImmed({0, 10, 0}, {45, 0, 0}, anchor, 30);
    camera.InitDragSceneBorders(Vector4(-1));
    // The edges of the 30 degree view go down at 60 and 30 degrees and land at 5.77 and 17.32; the
    // middle of these is 11.55, not the 10 that the central ray would give.
    EXPECT_THAT(camera.GetDragCenter(), IsNear(0, 0, 20 / std::sqrt(3.0f)));
}

} // namespace
} // namespace Nimbus
