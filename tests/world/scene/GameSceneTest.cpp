/*
 * Tests what the game scene does as it breathes: it refreshes which elements are visible around
 * the main character, lets the characters act and, in some scene types, advances the fog. The
 * refresh hides elements at 14 units or more, limits the other players shown, makes followers copy
 * their leaders and dresses characters that come into range. It remembers what it has shown,
 * hidden and counted, so several tests run it repeatedly and depend on the order in which it walks
 * the elements. The rest covers element bookkeeping, the cached bounds and the scene root's
 * switches.
 */
#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"
#include "tests/world/scene/WorldFixture.h"
#include "world/characters/NBNPC.h"

namespace Nimbus {
namespace {

using namespace testing;

/// The refresh measures from the main character in a fight scene, which stands here.
constexpr Vector3 Centre{1, 0, 2};

class GameScene : public WorldFixture<> {
protected:
    GameScene() {
        scene->mainType = SceneMainType::FightScene;
        main = std::make_shared<SceneCharacter>(ESceneObjectType::MainPlayer, scene.get(), nullptr, "main");
        main->SetID(1);
        main->SetPosition(Centre);
        scene->mainChar = main;
        scene->AddElement(main);
    }

    static std::vector<bool> Bodies(const std::vector<ElementPtr>& elements) {
        std::vector<bool> bodies;
        for (const ElementPtr& element : elements) {
            bodies.push_back(element->VisibleBody());
        }
        return bodies;
    }

    CharacterPtr main;
};

TEST_F(GameScene, ShowsWhatIsNearerThanTheRadiusAndNeverHidesTheMainCharacter) {
    const ElementPtr inside = Add(2, Centre + Vector3(0, 0, 13.9f));
    const ElementPtr onTheEdge = Add(3, Centre + Vector3(0, 0, 14));
    const ElementPtr diagonal = Add(4, Centre + Vector3(8, 6, 9.5f));
    scene->RefreshElementVisible();
    // 8, 6 and 9.5 make 13.8, inside; 14 itself is not below the radius.
    EXPECT_THAT(Bodies({inside, onTheEdge, diagonal}), ElementsAre(true, false, true));
    EXPECT_FALSE(onTheEdge->VisibleHead());
    EXPECT_TRUE(scene->IsHiddenByRefresh(*onTheEdge));
    EXPECT_TRUE(main->VisibleBody());
    EXPECT_FALSE(scene->IsShown(*main));

    scene->SetAllCharacterShowState(false);
    scene->RefreshElementVisible();
    EXPECT_THAT(Bodies({inside, onTheEdge, diagonal}), ElementsAre(false, false, false));
    EXPECT_TRUE(main->VisibleBody());
    scene->SetAllCharacterShowState(true);
    scene->RefreshElementVisible();
    EXPECT_THAT(Bodies({inside, onTheEdge, diagonal}), ElementsAre(true, false, true));
}

TEST_F(GameScene, AnElementThatComesIntoRangeShowsItsHeadInTheSceneAgain) {
    const ElementPtr near = Add(2, Centre + Vector3(0, 0, 3));
    near->SetVisibleHeadScene(false);
    near->SetVisibleBody(false);
    // The element has not been through a refresh yet, so this one counts as its coming into range
    // and turns both flags back on.
    scene->RefreshElementVisible();
    EXPECT_TRUE(near->VisibleHeadScene());
    EXPECT_TRUE(near->VisibleBody());
}

TEST_F(GameScene, ShowsAtMostTheLimitOfOtherPlayersAndTrimsInTheOrderOfTheWalk) {
    const int player = ESceneObjectType::OtherPlayer;
    // They stand 5, 10 and 7 units away, all in range. The third is nearer than the second yet is
    // the one left out, so the order of the walk decides and not the distance.
    const std::vector<ElementPtr> players{Add(10, Centre + Vector3(3, 0, 4), player),
                                          Add(11, Centre + Vector3(6, 0, 8), player),
                                          Add(12, Centre + Vector3(0, 0, -7), player)};
    scene->SetMaxTrainer(2);
    scene->RefreshElementVisible();
    EXPECT_THAT(Bodies(players), ElementsAre(true, true, false));
    for (const ElementPtr& one : players) {
        EXPECT_TRUE(one->VisibleHeadScene());
        // A player over the limit is still recorded as shown and keeps its head in the scene,
        // although its body is off.
        EXPECT_TRUE(scene->IsShown(*one));
    }
    // Two are counted: the first is above the lowered limit and goes, the second then equals it and stays.
    scene->SetMaxTrainer(1);
    scene->RefreshElementVisible();
    EXPECT_THAT(Bodies(players), ElementsAre(false, true, false));
    EXPECT_FALSE(scene->IsCountedPlayer(*players[0]));
    EXPECT_TRUE(scene->IsCountedPlayer(*players[1]));

    // The counted one walks away: its place is free for the next one in the same refresh.
    players[1]->SetPosition(Centre + Vector3(0, 0, 40));
    // The limit is 1. The walk meets the first player while the second is still counted, so it
    // stays hidden; then the second is dropped at 40 units, and the third finds the place free.
    scene->RefreshElementVisible();
    EXPECT_THAT(Bodies(players), ElementsAre(false, false, true));
    EXPECT_TRUE(scene->IsCountedPlayer(*players[2]));

    // A counted player that leaves the scene frees its place too, for the first one of the walk.
    players[1]->SetPosition(Centre);
    scene->RemoveElement(players[2]);
    scene->RefreshElementVisible();
    EXPECT_THAT(Bodies({players[0], players[1]}), ElementsAre(true, false));

    scene->SetMaxTrainer(0);
    scene->RefreshElementVisible();
    EXPECT_THAT(Bodies({players[0], players[1]}), ElementsAre(false, false));
    EXPECT_TRUE(players[1]->VisibleHeadScene());
}

TEST_F(GameScene, AFollowerTakesItsLeadersLookEvenWhenTheLeaderIsOutOfRange) {
    const ElementPtr leader = Add(20, Centre + Vector3(0, 0, 30));
    const ElementPtr follower = Add(21, Centre + Vector3(0, 0, 3));
    leaders[21] = leader;
    // At 3 units the follower would be shown on its own account; the flag turned off here reaches
    // it through the leader.
    leader->SetVisibleHeadScene(false);
    scene->RefreshElementVisible();
    EXPECT_FALSE(leader->VisibleBody());
    EXPECT_FALSE(follower->VisibleBody());
    EXPECT_FALSE(follower->VisibleHead());
    EXPECT_FALSE(follower->VisibleHeadScene());
    leader->SetVisibleBody(true);
    leader->SetVisibleHead(true);
    scene->RefreshElementVisible();
    // A leader that the refresh has hidden already is not hidden again, and the follower copies it as it is.
    EXPECT_TRUE(leader->VisibleBody());
    EXPECT_TRUE(follower->VisibleBody());
    EXPECT_TRUE(follower->VisibleHead());
}

TEST_F(GameScene, RefreshesEveryHalfSecondAndOnlyWhileNoSwitchRuns) {
    const ElementPtr far = Add(2, Centre + Vector3(0, 0, 20));
    Step(1, 0.3f);
    scene->Breathe();
    EXPECT_TRUE(far->VisibleBody());
    Step(1, 0.3f);
    scene->Breathe();
    EXPECT_FALSE(far->VisibleBody());
    // 0.3 + 0.3 = 0.6 seconds passes the half second. The rest of 0.1 is not carried over: the
    // counter starts again from 0.
    EXPECT_EQ(scene->refreshElementDelta, 0);

    far->SetVisibleBody(true);
    scene->RemoveElement(far);
    // A new element is needed, since the refresh does not hide again one it has already hidden.
    const ElementPtr later = Add(3, Centre + Vector3(0, 0, 20));
    scene->isLoadCompate = false;
    Step(1, 0.4f);
    scene->Breathe();
    Step(1, 0.4f);
    scene->Breathe();
    EXPECT_TRUE(later->VisibleBody());
    // While the switch runs the time keeps adding up, 0.4 + 0.4, without a refresh, so the first
    // breath after it, at 0.81, refreshes at once.
    EXPECT_NEAR(scene->refreshElementDelta, 0.8f, 1e-5f);
    scene->isLoadCompate = true;
    Step(1, 0.01f);
    scene->Breathe();
    EXPECT_FALSE(later->VisibleBody());
}

TEST_F(GameScene, ItsBreathLetsTheCharactersBreatheOnceTheSceneRenders) {
    const auto walker = std::make_shared<SceneCharacter>(ESceneObjectType::Npc, scene.get(), nullptr, "walker");
    walker->SetID(9);
    scene->AddCharacter(walker);
    auto fly = std::make_shared<NBMoveFlyAction>(*walker->MoveActionMgr);
    fly->ToPos = Vector3(4, 0, -6);
    walker->RunMoveAction(fly);
    Step();
    scene->Breathe();
    // Nothing has moved yet, because rendering has not started; after StartRender a single breath
    // carries the fly action to its target.
    EXPECT_EQ(walker->Position(), Vector3(0));
    scene->render->StartRender();
    scene->Breathe();
    EXPECT_EQ(walker->Position(), Vector3(4, 0, -6));
}

TEST_F(GameScene, RiskAndWorldMazeScenesAdvanceTheFogByTheFrameInMilliseconds) {
    struct Fog final : SceneExploration {
        void UpdateFog(float milliseconds) override { times.push_back(milliseconds); }
        std::vector<float> times;
    } fog;
    const SceneExploration::Wiring wired(fog);
    Step(1, 0.025f);
    for (const int type : {SceneMainType::MainScene, SceneMainType::RiskScene, SceneMainType::MazeScene,
                           SceneMainType::WorldMazeScene}) {
        scene->mainType = type;
        // No time step lies between the breaths, so each fog call sees the same 0.025 s, which is
        // 25 ms; just two of the four types make one.
        scene->Breathe();
    }
    EXPECT_THAT(fog.times, ElementsAre(FloatEq(25), FloatEq(25)));
}

TEST_F(GameScene, CharactersThatComeIntoRangeAreDressedAsNpcs) {
    const auto visitor = [&](std::uint32_t id, int type) {
        auto character = std::make_shared<SceneCharacter>(type, scene.get(), NBEngine::resMgr(), "visitor");
        character->SetID(id);
        character->SetPosition(Centre + Vector3(2, 0, 3));
        NBNPC::New(character)->SetBodyModelId(Sample::Trainer);
        scene->AddCharacter(character);
        return character;
    };
    // Another element, another player within the limit, and a follower.
    const CharacterPtr visitors[] = {visitor(20, ESceneObjectType::Npc), visitor(21, ESceneObjectType::OtherPlayer),
                                     visitor(22, ESceneObjectType::Npc)};
    // The main character as leader is visible, so this follower copies a visible look and is
    // dressed like the others.
    leaders[22] = main;
    scene->RefreshElementVisible();
    for (const CharacterPtr& character : visitors) {
        ASSERT_TRUE(StepUntil([&] {
            const AvatarPartPtr cloth = character->GetAvatarPartByType(NBAvatarPartType::CLOTH);
            return cloth && cloth->Apd()->ModelID == Sample::Trainer && character->IsDone();
        })) << character->ID();
    }
    Step(30);
    for (const CharacterPtr& character : visitors) {
        const NBBehaviour* clicks = character->GetAvatarPartByType(NBAvatarPartType::CLOTH)->Behaviour();
        ASSERT_NE(clicks, nullptr);
        EXPECT_EQ(clicks->BehaType, EBehaviourType::e_BehaviourType_Npc) << character->ID();
    }
}

TEST_F(GameScene, RemovingTheSecondElementOfAnIdKeepsTheFirst) {
    const ElementPtr first = Add(5, Centre + Vector3(0, 0, 20));
    const ElementPtr second = std::make_shared<BaseElement>(ESceneObjectType::Npc, scene.get(), "second");
    second->SetID(5);
    scene->AddElement(second);
    // These are the main character and the first element; the second one with id 5 is not added.
    ASSERT_EQ(scene->ElementCount(), 2u);
    scene->RemoveElement(second);
    EXPECT_EQ(scene->ElementCount(), 2u);
    // The refresh still reaches the first element and hides it at 20 units, which shows that
    // removing the second did not take it out.
    scene->RefreshElementVisible();
    EXPECT_FALSE(first->VisibleBody());
    scene->RemoveElement(first);
    EXPECT_EQ(scene->ElementCount(), 1u);
    scene->RemoveAllElement();
    EXPECT_EQ(scene->ElementCount(), 0u);
}

TEST_F(GameScene, FindsTheBoundsOnceTheBoundsObjectExists) {
    EXPECT_EQ(scene->GetCJBone(), NBGameScene::NoBounds);
    Entity& bones = Entity::Create("CJBones");
    bones.GetTransform().SetLocalPosition({3, 0, -2});
    bones.AddComponent<BoxCollider>().size = {10, 1, 6};
    // The order is highest z, lowest z, highest x, lowest x: the box centre (3, -2) with half
    // sizes 5 and 3 spans x -2 to 8 and z -5 to 1.
    EXPECT_THAT(scene->GetCJBone(), ElementsAre(1, -5, 8, -2));
    bones.GetTransform().SetLocalPosition({0, 0, 0});
    // The bounds found first are kept although the object has moved; OnLeaveScene drops them, and
    // the next call measures again.
    EXPECT_THAT(scene->GetCJBone(), ElementsAre(1, -5, 8, -2));
    scene->OnLeaveScene();
    EXPECT_THAT(scene->GetCJBone(), ElementsAre(3, -3, 5, -5));
}

TEST_F(GameScene, TheSceneRootStaysOffWhileAnyKeyHoldsItOff) {
    EXPECT_EQ(scene->GetCJObj(), nullptr);
    scene->SetCJEnabled("a", false);
    Entity& root = Entity::Create("CJ");
    scene->SetCJEnabled("a", false);
    scene->SetCJEnabled("b", false);
    EXPECT_FALSE(root.IsActiveSelf());
    // Key a was turned off twice, yet one call releases it, as holds are not counted per key; the
    // root then stays off because of b.
    scene->SetCJEnabled("a", true);
    EXPECT_FALSE(root.IsActiveSelf());
    scene->SetCJEnabled("b", true);
    EXPECT_TRUE(root.IsActiveSelf());
    Entity& trap = Entity::Create("Trap");
    scene->SetTrapEnabled(false);
    EXPECT_FALSE(trap.IsActiveSelf());
    scene->SetTrapEnabled(true);
    EXPECT_TRUE(trap.IsActiveSelf());
}

} // namespace
} // namespace Nimbus
