/*
 * Tests how a follower keeps to a point behind its leader. Follow stores a relation under the
 * follower's id, and the render timer's tick then compares the follower with the point: a walk
 * starts if it is too far off, a hidden one is placed there directly, and one already in place
 * takes the leader's yaw. The relation ends through UnFollow, or when either side is destroyed.
 */
#include "tests/support/engine/Near.h"
#include "tests/world/movement/MovementFixture.h"
#include "world/movement/NBFollowMoveManager.h"

namespace Nimbus {
namespace {

using namespace testing;

class Following : public MovementFixture {
protected:
    static constexpr std::int32_t LeaderSpeed = 7;

    Following() {
        leader->SetDirection({0, 60, 0});
        NBBaseCharacter::New(leader)->speed = LeaderSpeed;
    }

    /// Yaw 60 + 3.5 and 1.75 units behind (1.5, 0, -4.5): sin 63.5° = 0.894934, cos 63.5° = 0.446198.
    static constexpr Vector3 Point{1.5f - 1.75f * 0.894934f, 0, -4.5f - 1.75f * 0.446198f};

    const NBMoveWalkAction& Walk() const { return *follower->WalkAction; }
    bool IsWalking() const { return follower->MoveActionMgr->CurrentAction() != nullptr; }

    NBFollowMoveManager& manager = NBFollowMoveManager::instance();
    CharacterPtr leader = Character(10, {1.5f, 0, -4.5f});
    // The point works out at about (-0.066, 0, -5.281), over 3 units away on x, so the first tick
    // has to start a walk.
    CharacterPtr follower = Character(20, {3, 0, -5});
};

TEST_F(Following, AFollowerWalksBehindItsLeaderAtTheLeadersSpeedAndThenFacesItsWay) {
    manager.Follow(leader, follower, 1.75f, 3.5f);
    Frame();
    EXPECT_THAT(Walk().ToPos, IsNear(Point.x, Point.y, Point.z));
    EXPECT_EQ(Walk().Speed, LeaderSpeed);
    EXPECT_EQ(Walk().Acceleration, 160);
    EXPECT_EQ(Walk().AngularSpeed, 360);
    EXPECT_EQ(Walk().StanDis, 0);
    EXPECT_EQ(Walk().CallBack, nullptr);
    ASSERT_TRUE(FrameUntil([&] {
        return std::abs(follower->Position().x - Point.x) <= 0.01f &&
               std::abs(follower->Position().z - Point.z) <= 0.01f;
    }));
    // The turn comes after the arrival, so two more frames are allowed for it. The follower takes
    // the leader's yaw of 60 without the 3.5, which only shifts the point.
    Frame(2);
    EXPECT_NEAR(follower->Direction().y, 60, 1e-3f);
    // The world scene sees the relation through its port.
    EXPECT_TRUE(SceneMovement::Get().IsFollower(20));
    EXPECT_EQ(SceneMovement::Get().FollowTarget(20), leader);
    EXPECT_FALSE(SceneMovement::Get().IsFollower(10));
}

TEST_F(Following, OnlyAFollowerBeyondAHundredthOfAUnitOnXOrZWalks) {
    const struct {
        Vector3 offset;
        bool walks;
    } cases[] = {
        {{0.005f, 0, -0.005f}, false},
        // Height is not compared.
        {{0, 0.7f, 0}, false},
        {{0.02f, 0, 0}, true},
        {{0, 0, -0.02f}, true},
    };
    manager.Follow(leader, follower, 1.75f, 3.5f);
    for (const auto& [offset, walks] : cases) {
        // Drops the walk of the case before, which IsWalking would otherwise still report.
        follower->MoveActionMgr->Clear();
        follower->SetDirection({0, 200, 0});
        follower->SetPosition(Point + offset);
        // Only the timers run, without the scene's breath, so a walk that starts has not yet
        // turned or moved the character and its yaw still reads 200.
        NBTimerManage::renderTimer().Update();
        EXPECT_EQ(IsWalking(), walks) << offset.x << " " << offset.z;
        EXPECT_NEAR(follower->Direction().y, walks ? 200 : 60, 1e-3f) << offset.x << " " << offset.z;
    }
}

TEST_F(Following, AHiddenFollowerIsPutOnItsPointAtOnce) {
    follower->SetVisibleBody(false);
    manager.Follow(std::make_shared<NBFollowMoveData>(leader, follower, 1.75f, 3.5f));
    Frame();
    EXPECT_FALSE(IsWalking());
    EXPECT_THAT(follower->Position(), IsNear(Point.x, Point.y, Point.z));
}

TEST_F(Following, ASecondLeaderIsRefusedUntilTheRelationBreaks) {
    const CharacterPtr other = Character(11, {-2, 0, -5});
    manager.Follow(leader, follower, 1.75f, 3.5f);
    manager.Follow(other, follower, 1, 0);
    // The refused call raises no error; the first relation simply stays.
    EXPECT_EQ(manager.GetFollowData(20)->TargetElement(), leader);

    // The first leader goes, as every element does in a switch; the new relation under the same id is taken.
    leader->Destroy();
    manager.Follow(other, follower, 1, 0);
    EXPECT_EQ(manager.GetFollowData(20)->TargetElement(), other);

    // A follower that is destroyed leaves its relation at the next tick, without an error.
    follower->Destroy();
    Frame();
    EXPECT_FALSE(manager.IsFollow(20));
    EXPECT_EQ(manager.GetFollowData(20), nullptr);
}

TEST_F(Following, UnFollowTakesTheDataTheElementOrTheId) {
    const CharacterPtr second = Character(21, {0, 0, -5});
    const CharacterPtr third = Character(22, {0, 0, -5});
    const auto data = std::make_shared<NBFollowMoveData>(leader, follower, 1, 1);
    manager.Follow(data);
    manager.Follow(leader, second, 1, 1);
    manager.Follow(leader, third, 1, 1);
    manager.UnFollow(data);
    manager.UnFollow(second);
    EXPECT_THAT(std::vector({manager.IsFollow(20), manager.IsFollow(21), manager.IsFollow(22)}),
                ElementsAre(false, false, true));
    // Releases by id; an id without a relation, such as 99, is accepted and changes nothing.
    manager.UnFollow(22u);
    manager.UnFollow(99u);
    EXPECT_FALSE(manager.IsFollow(22));
    // Default data names neither leader nor follower, and Follow rejects it by throwing.
    EXPECT_THROW(manager.Follow(std::make_shared<NBFollowMoveData>()), std::invalid_argument);
}

TEST_F(Following, ALeaderWithoutAGameCharacterGivesNoSpeed) {
    const CharacterPtr bare = Character(12, {1.5f, 0, -4.5f});
    manager.Follow(bare, follower, 1.75f, 3.5f);
    Frame();
    // A walk is still started, but with speed 0, since the speed is taken from the game character
    // and not from the scene element.
    EXPECT_EQ(Walk().Speed, 0);
    const NBFollowMoveData defaults;
    EXPECT_EQ(defaults.Distance(), 3);
    EXPECT_EQ(defaults.Yaw(), 3);
}

} // namespace
} // namespace Nimbus
