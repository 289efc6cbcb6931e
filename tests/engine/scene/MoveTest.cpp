/*
 * Walks characters through a loaded scene and checks how their move actions are run, interrupted
 * and reported, how skeleton points are found, and how parts change during a ride. Moves gives
 * each test one walker and callbacks that add a letter to log, a for an arrival and u for a walk
 * that can't be made. Ride draws at 640 by 360, switches its own camera on for single frames and
 * saves pictures.
 */
#include "engine/camera/NBSceneCamera.h"
#include "platform/animation/Animation.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "tests/engine/scene/SceneFixture.h"
#include "tests/support/graphics/GraphicsTest.h"

namespace Nimbus {
namespace {

using namespace testing;
using namespace NBAvatarPartType;

class Moves : public SceneFixture<EngineTest> {
protected:
    Moves() {
        EXPECT_TRUE(Load());
        walker = AddCharacter(1);
        calls->onWalkArrived = [this](const CharacterPtr&) { log += 'a'; };
        calls->onWalkUnable = [this](const CharacterPtr&, Vector3) { log += 'u'; };
    }

    template <class Kind = NBMoveWalkAction>
    MoveActionPtr Going(float x) {
        const auto action = std::make_shared<Kind>(*walker->MoveActionMgr);
        action->ToPos = {x, 0, -5};
        action->CallBack = calls;
        return action;
    }

    void MoveTo(Vector3 target) { walker->MoveTo(target, 4, 160, 360, 0, calls); }
    bool IsIdle() const { return !walker->MoveActionMgr->CurrentAction(); }

    CharacterPtr walker;
    std::shared_ptr<MoveCallBack> calls = std::make_shared<MoveCallBack>();
    std::string log;
};

TEST_F(Moves, AListRunsOnceAndIsEmptiedOrLoops) {
    const auto list = std::make_shared<std::vector<MoveActionPtr>>(std::vector{Going(2), Going(-2)});
    walker->RunMoveActionList(list, false);
    ASSERT_TRUE(RunUntil([&] { return IsIdle(); }));
    EXPECT_EQ(log, "aa");
    EXPECT_NEAR(walker->Position().x, -2, 0.01f);
    EXPECT_THAT(*list, IsEmpty());
    EXPECT_FALSE(walker->MoveActionMgr->Enabled());

    const auto wait = std::make_shared<NBMoveWaitAction>(*walker->MoveActionMgr);
    wait->WaitTime = 0.5f;
    *list = {std::make_shared<NBMoveHideAction>(*walker->MoveActionMgr), wait, Going<NBMoveFlyAction>(1)};
    walker->RunMoveActionList(list, true);
    // One lap is six frames of 0.2 s: the walker is still at height 1000 after five and lands in
    // the sixth. The second lap shows that a looping list, unlike the one above, isn't emptied.
    for (int lap = 0; lap < 2; ++lap) {
        RunFrames(5, 0.2f);
        EXPECT_EQ(walker->Position().y, 1000);
        RunFrames(1, 0.2f);
        EXPECT_THAT(walker->Position(), IsNear(1, 0, -5));
    }
}

TEST_F(Moves, AMoveStartedOnArrivalRuns) {
    // The new walk is given no callbacks, so its arrival doesn't start a third. It must outlive
    // the end of the walk that called it.
    calls->onWalkArrived = [](const CharacterPtr& self) { self->MoveTo({-2, 0, -5}); };
    MoveTo({2, 0, -5});
    ASSERT_TRUE(RunUntil([&] { return IsIdle(); }));
    EXPECT_NEAR(walker->Position().x, -2, 0.01f);
}

TEST_F(Moves, WithoutAPathItComplainsEachFrame) {
    EXPECT_TRUE(walker->HaveRoad({2, 0, -5}));
    EXPECT_FALSE(walker->HaveRoad({0, 0, 0}));
    MoveTo({900, 0, 0});
    // The walk is tried again each frame instead of being dropped, hence three letters for three
    // frames.
    RunFrames(3);
    EXPECT_EQ(log, "uuu");

    // An exception from the callback is logged and the action stays alive; that is what lets the
    // next callback, which revises the move, run at all.
    calls->onWalkUnable = [](const CharacterPtr&, Vector3) { throw std::runtime_error("lost"); };
    RunFrames(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lost")));
    calls->onWalkUnable = [](const CharacterPtr& self, Vector3) { self->ReviseMove(true); };
    RunFrames(1);
    EXPECT_TRUE(IsIdle());
}

TEST_F(Moves, PausesResumesAndRevises) {
    MoveTo({4, 0, -5});
    RunFrames(5);
    walker->PauseMoveAction();
    const Vector3 paused = walker->Position();
    RunFrames(5);
    EXPECT_EQ(walker->Position(), paused);
    walker->ResumMoveAction();
    RunFrames(5);
    walker->ReviseMove(false);
    RunFrames(3);
    // Revising without the flag stops the walker short of its target at 4; with it, below, the
    // action has ended by the time the call returns.
    EXPECT_THAT(walker->Position().x, AllOf(Gt(paused.x), Lt(3)));
    MoveTo({-4, 0, -5});
    RunFrames(3);
    walker->ReviseMove(true);
    EXPECT_EQ(log, "uau");
    EXPECT_TRUE(IsIdle());
}

TEST_F(Moves, ACharacterMayDestroyItselfOnArrivalWithoutCostingTheNextItsStep) {
    const CharacterPtr next = AddCharacter(2);
    next->RunMoveAction(std::make_shared<NBMoveHideAction>(*next->MoveActionMgr));
    // The removal happens in the middle of a frame; the other character must still get its step in
    // that same frame and be hidden at height 1000.
    calls->onWalkArrived = [this](const CharacterPtr& self) {
        scene->RemoveCharacter(self);
        scene->ClearRemoves();
    };
    walker->RunMoveAction(Going<NBMoveFlyAction>(1));
    // Empties the fixture's own pointer, so that expiry proves nothing else keeps the character.
    // The callback uses self because walker is null by then.
    const std::weak_ptr<SceneCharacter> gone = std::exchange(walker, nullptr);
    RunFrames(1);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(next->Position().y, 1000);
}

TEST_F(Moves, SkeletonPointsComeFromTheirPartOrElseTheBody) {
    Dress(*walker, {Part(CLOTH, Sample::Trainer), Part(HEAD, Sample::Hat)});
    const AvatarPartPtr body = walker->GetAvatarPartByType(CLOTH);
    const AvatarPartPtr hat = walker->GetAvatarPartByType(HEAD);
    using enum ESkeleton;
    // None and a part that isn't worn, here MOUNT, lead to the body. A point without a bone gives
    // the part's content, or the character itself when the body is asked.
    const struct {
        ESkeleton point;
        int partType;
        Transform* expected;
    } cases[] = {
        {eChest, None, body->GetSkeleton(eChest)},         {eChest, CLOTH, body->GetSkeleton(eChest)},
        {eChest, MOUNT, body->GetSkeleton(eChest)},        {eChest, HEAD, hat->GetSkeleton(eChest)},
        {eCount, HEAD, &hat->RealModel()->GetTransform()}, {eCount, CLOTH, walker->TransForm()},
    };
    for (const auto& [point, partType, expected] : cases) {
        EXPECT_EQ(walker->GetSkeleton(point, partType), expected) << static_cast<int>(point) << " of " << partType;
    }
    EXPECT_EQ(walker->GetCameraTarget(), body->GetSkeleton(eCameraBind));
    walker->Destroy();
    // A destroyed character still answers: points fall back to its own transform and a move is
    // ignored.
    EXPECT_EQ(walker->GetSkeleton(eChest), walker->TransForm());
    EXPECT_EQ(walker->GetCameraTarget(), nullptr);
    walker->MoveTo({2, 0, -5});
    EXPECT_TRUE(IsIdle());
}

TEST_F(Moves, StoppedAnimationsIgnorePlays) {
    std::vector<EAnimName> told;
    walker->AnimAction = [&](EAnimName name) { told.push_back(name); };
    walker->StopAnimation();
    walker->PlayAnimation(EAnimName::Run);
    // The Run asked for while stopped is dropped, not kept for the restart.
    walker->ReStarAnimation();
    walker->PlayAnimation(EAnimName::Idle);
    EXPECT_THAT(told, ElementsAre(EAnimName::Idle));
}

class Ride : public SceneFixture<GraphicsTest> {
protected:
    Ride() : SceneFixture(640, 360) {}

    /// Drawing is slow, so the camera is on for single frames.
    void Photograph(const SceneCharacter& subject, std::string_view name) {
        // The subject has to be dressed and not destroyed, since a destroyed character has no
        // camera target.
        const Vector3 target = subject.GetCameraTarget()->Position();
        camera.GetTransform().SetPosition(target + Vector3(5, 3, -5));
        camera.GetTransform().LookAt(target);
        camera.SetEnabled(true);
        Step();
        SaveScreenshot(name);
        camera.SetEnabled(false);
    }

    static bool Plays(const SceneCharacter& character, int part, std::string_view clip) {
        return character.GetAvatarPartByType(part)->RealModel()->GetComponent<Animation>()->IsPlaying(clip);
    }

    // Hangs under the engine's object root, so the base class must have started the engine before
    // this member is initialized.
    Camera& camera = Entity::Create("camera", &NBEngine::objRoot()->GetEntity()).AddComponent<Camera>();
};

TEST_F(Ride, TheSceneCameraKeepsAWalkerInTheMiddle) {
    camera.SetEnabled(false);
    ASSERT_TRUE(Load());
    const CharacterPtr rider = AddCharacter(1);
    Dress(*rider, {Part(MOUNT, Sample::Ram), Part(CLOTH, Sample::Trainer)});
    NBSceneCamera& rig = AddCameraRig();
    rig.m_Distance = 7;
    rig.m_Height = 5;
    // Jumps to the rider first, so that the follow starts with it centred and the tolerance holds
    // from the first frame.
    rig.CameraFollowImmediately(rider);
    rig.SetFollowEnable(true);
    rider->MoveTo({0, 0, 5});
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1, 0.1f);
        const Vector3 seen = rig.main->WorldToViewport(rider->GetCameraTarget()->Position());
        EXPECT_LT(glm::distance(Vector2(seen), Vector2(0.5f)), 0.1f);
    }
    // The rider stops at z 5 and the rig keeps its distance of 7 from it: 12.
    EXPECT_NEAR(rig.GetCameraPos().z, 12, 0.5f);
    SaveScreenshot("scene_camera_follows");
}

TEST_F(Ride, ARiderRoundsTheFountainChangesOnTheWayAndIsClicked) {
    camera.SetEnabled(false);
    camera.fieldOfView = 40;
    ASSERT_TRUE(Load());
    const CharacterPtr rider = AddCharacter(1);
    Dress(*rider, {Part(MOUNT, Sample::Ram), Part(CLOTH, Sample::Trainer), Part(HEAD, Sample::Hat),
                   Part(RHAND, Sample::Staff)});
    // Looks the parts up anew at each call, because they are replaced during the ride.
    const auto expectSeated = [&] {
        const AvatarPartPtr mount = rider->GetAvatarPartByType(MOUNT);
        EXPECT_TRUE(rider->GetAvatarPartByType(CLOTH)->GameObject()->IsWithin(*mount->RealModel()));
        EXPECT_TRUE(Plays(*rider, CLOTH, "RideIdle"));
        EXPECT_TRUE(rider->GetAvatarPartByType(HEAD)->GameObject()->IsWithin(*rider->GameObject()));
    };
    expectSeated();

    rider->MoveTo({0, 0, 5}, 2);
    RunFrames(25);
    EXPECT_TRUE(Plays(*rider, MOUNT, "Run"));
    Photograph(*rider, "scene_rider_sets_out");

    // Held to show later that the first mount is destroyed, although the new one has the same
    // template.
    const Ref<Entity> firstMount = rider->GetAvatarPartByType(MOUNT)->GameObject();
    rider->AddAvatarParts({}, {Part(MOUNT, Sample::Ram), Part(CLOTH, Sample::Trainer), Part(HEAD, Sample::Hat),
                               Part(BACK, Sample::Pack)});
    float nearest = Unlimited;
    ASSERT_TRUE(RunUntil([&] {
        nearest = std::min(nearest, glm::length(rider->Position()));
        const AvatarPartPtr pack = rider->GetAvatarPartByType(BACK);
        return !rider->MoveActionMgr->CurrentAction() && pack && pack->Visible();
    }));
    // The walk to z 5 has to go around the fountain at the origin; the nearest distance was
    // sampled in each frame of the wait above.
    EXPECT_GT(nearest, 1.5f);
    EXPECT_NEAR(rider->Position().z, 5, 0.01f);
    EXPECT_FALSE(firstMount);
    expectSeated();
    EXPECT_TRUE(Plays(*rider, MOUNT, "Idle"));
    Photograph(*rider, "scene_rider_arrives");

    ElementPtr clicked;
    scene->sign->interactive().AddListener([&](int, const ElementPtr& element, Vector3) { clicked = element; });
    const Vector3 onScreen = camera.WorldToScreen(rider->Position() + Vector3(0, 0.6f, 0));
    // Casts through the picture at the body, against a single layer, and then hands the hit to the
    // behaviour as a click. The listener must get the rider, not the part that was hit.
    const auto hit = Physics::Cast(camera.ScreenRay(onScreen), Unlimited, 1u << ELayer::Layer_GameObject);
    ASSERT_TRUE(hit && hit->collider->GetEntity().GetComponent<NBBehaviour>());
    hit->collider->GetEntity().GetComponent<NBBehaviour>()->WeOnMouseUpAsButton(0, hit->point);
    EXPECT_EQ(clicked, rider);

    rider->RemoveAvatarPartByType(MOUNT);
    Dress(*rider, {Part(CLOTH, Sample::Trainer)});
    // Off the mount, the body hangs on the character again and RideIdle gives way to Idle.
    EXPECT_EQ(rider->GetAvatarPartByType(CLOTH)->Parent(), rider->TransForm());
    EXPECT_TRUE(Plays(*rider, CLOTH, "Idle"));
    Photograph(*rider, "scene_rider_dismounts");
}

} // namespace
} // namespace Nimbus
