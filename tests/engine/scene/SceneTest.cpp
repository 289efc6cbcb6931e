/*
 * Drives a scene through level loads and checks what must hold around them: progress, the mouse
 * lock, clicks, waiting characters, entity counts and memory. A load is either awaited with Load
 * or only started with loadScene on a fresh queue, which leaves the scene in its loading state for
 * the lines that follow. Listeners on scene->sign record what the scene reports, and the expected
 * lists are compared once the steps are done. The Terrain test at the end runs without the scene,
 * on small cell maps built by hand.
 */
#include "engine/scene/GearBase.h"
#include "framework/core/HardWareManager.h"
#include "framework/core/NBFourPath.h"
#include "framework/mvc/DisplayObject.h"
#include "resources/loading/ResourceMgr.h"
#include "tests/engine/scene/SceneFixture.h"

#include <malloc.h>

namespace Nimbus {
namespace {

using namespace testing;
using namespace NBAvatarPartType;

using Scene = SceneFixture<EngineTest>;

// Sets the flag a frame late, so a true flag proves that the load ran the routine to its end and
// did not just start it. The flag must outlive the routine.
Routine Note(bool* ran) {
    co_await NextFrame();
    *ran = true;
}

TEST_F(Scene, LoadsALevelWithProgressAndMakesItsSceneryClickable) {
    HardWareManager::instance().SetLock(true);
    bool objectsAdded = false;
    EXPECT_TRUE(Load(Sample::Town, Note(&objectsAdded)));
    EXPECT_TRUE(objectsAdded);
    EXPECT_FALSE(HardWareManager::instance().LockMouse());
    EXPECT_EQ(scene->data.name, "town");
    // Eight values keep the first four and the last three from overlapping, and keep the iterator
    // arithmetic below in range.
    ASSERT_GE(progress.size(), 8u);
    EXPECT_THAT(std::vector(progress.begin(), progress.begin() + 4), ElementsAre(0.1f, 0.2f, 0.29f, 0.29f));
    EXPECT_THAT(std::vector(progress.end() - 3, progress.end()), ElementsAre(0.39f, 0.6f, 0.9f));
    EXPECT_TRUE(std::ranges::is_sorted(progress));

    std::vector<int> kinds;
    scene->sign->interactive().AddListener([&](int kind, const ElementPtr& element, Vector3) {
        EXPECT_FALSE(element);
        kinds.push_back(kind);
    });
    NBBehaviour& scenery = *Entity::Find("CJ")->GetComponent<NBBehaviour>();
    EXPECT_EQ(scenery.BehaType, EBehaviourType::e_BehaviourType_Terrain);
    scenery.WeOnMouseDown(0, {});
    scenery.WeOnMouseUpAsButton(0, {});
    // Only started, not awaited: the press that follows falls into the loading time and must not
    // be heard, so the kinds stay at 0 for the first press and 1 for its release.
    scene->loadScene({1, 2, Sample::Town, ""}, std::make_shared<NBQueue>());
    scenery.WeOnMouseDown(0, {});
    EXPECT_THAT(kinds, ElementsAre(0, 1));
}

TEST_F(Scene, ALevelThatCannotBeLoadedIsLoggedAndLocksNothing) {
    ASSERT_TRUE(Load());
    const CharacterPtr walker = AddCharacter(1);
    // Runs one failing load and checks that it cleans up after itself: the mouse lock set here is
    // released, the added routine never finishes, and the scene takes clicks again. A good load
    // reports 0.39 third from last, so progress that stays below it shows that the failure came
    // before that stage.
    const auto check = [&](std::uint32_t level, const std::string& error) {
        HardWareManager::instance().SetLock(true);
        bool objectsAdded = false;
        EXPECT_FALSE(Load(level, Note(&objectsAdded)));
        EXPECT_FALSE(objectsAdded);
        EXPECT_THAT(progress, Each(Lt(0.39f)));
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(error)));
        EXPECT_FALSE(HardWareManager::instance().LockMouse());
        EXPECT_TRUE(scene->interactiveLayer->mIsEnable);
    };
    check(77, "找不到里的场景模型77");
    // A template's bundle holds no level.
    NBEngine::SetSceneMgr(NBEngine::resMgr());
    check(Sample::Hat, "hat");
    // Points the resource at an asset that does not exist, so that this load fails on the model
    // and the error names its number.
    NBEngine::resMgr()->GetResourceById(Sample::Fox)->SetMainAsset("absent", "prefab", "absent", 1);
    check(Sample::Fox, "scene model 220001 cannot be loaded");

    // The walker was there before the three failures. That it still gets from 0 past 1 shows that
    // no failed load left the characters standing.
    walker->MoveTo({2, 0, -5});
    EXPECT_TRUE(RunUntil([&] { return walker->Position().x > 1; }));
}

// Repeats the full cycle of clearing, unloading, loading and dressing. The main character is the
// one carried across: it outlives RemoveAllElement and is added again after each load, so it must
// end up active.
TEST_F(Scene, AHundredSwitchesLeaveMemoryFlat) {
    scene->mainChar = AddCharacter(1);
    Dress(*scene->mainChar, {Part(CLOTH, Sample::Trainer)});
    std::size_t entities = 0;
    std::size_t bytes = 0;
    for (int i = 0; i <= 100; ++i) {
        // One is still loading its parts when it has to go.
        AddCharacter(3)->AddAvatarParts({}, {Part(CLOTH, Sample::Fox)});
        scene->RemoveAllElement();
        NBEngine::sceneMgr()->UnloadAll(true);
        NBEngine::resMgr()->UnloadAll(true);
        ASSERT_TRUE(Load());
        scene->AddCharacter(scene->mainChar);
        Dress(*AddCharacter(2), {Part(MOUNT, Sample::Ram), Part(CLOTH, Sample::Trainer), Part(FACE, Sample::Hat)});
        RunFrames(3);
        // The first rounds may fill caches that stay, so the baseline is taken in round 10 and
        // compared after round 100. The allowance of 256 KB over those 90 rounds is about 2.9 KB a
        // round; a steady leak of 3 KB would come to 270 KB and fail.
        if (i == 10) {
            entities = EntityCount();
            bytes = mallinfo2().uordblks;
        }
    }
    EXPECT_EQ(EntityCount(), entities);
    EXPECT_LE(mallinfo2().uordblks, bytes + (256 << 10));
    EXPECT_TRUE(scene->mainChar->GameObject()->IsActive());
}

TEST_F(Scene, AHeadPartHangsOnTheBodysHeadAndOneWithoutItsCarrierIsNamed) {
    ASSERT_TRUE(Load());
    const CharacterPtr trainer = AddCharacter(4, {1.5f, 0, -3.25f});
    Dress(*trainer, {Part(CLOTH, Sample::Trainer), Part(HEAD, Sample::Hat)});
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // Moves the character after dressing, so the hat matches the head point only if it follows the
    // body, not if it was merely placed there once.
    trainer->SetPosition({-2.75f, 0, 4.5f});
    RunFrames(2);
    const AvatarPartPtr body = trainer->GetAvatarPartByType(CLOTH);
    const AvatarPartPtr hat = trainer->GetAvatarPartByType(HEAD);
    const Vector3 head = body->GetSkeleton(ESkeleton::eHeadPoint)->Position();
    EXPECT_THAT(hat->GameObject()->GetTransform().Position(), IsNear(head.x, head.y, head.z));
    EXPECT_GT(head.y, 1.4f) << "the point is on the head, not at the feet";

    // A hand item said to hang on a back item that the character lacks.
    const CharacterPtr other = AddCharacter(5);
    // Names BACK as the part that carries the staff, while the character below wears only CLOTH.
    const auto loose =
        std::make_shared<NBAvatarPartData>(RHAND, Sample::Staff, ESkeleton::eRHandPoint, ESkeleton::eMainObject, BACK);
    Dress(*other, {Part(CLOTH, Sample::Trainer), loose});
    // ElementsAre with one matcher asks for exactly one error, which must hold all three texts.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("RHAND"), HasSubstr("210003"), HasSubstr("16"))));
}

TEST_F(Scene, CharactersStandStillUntilTheLoadCompletes) {
    ASSERT_TRUE(Load());
    const CharacterPtr walker = AddCharacter(1);
    // Adding the same character twice must leave a single entry in the list.
    scene->AddCharacter(walker);
    EXPECT_EQ(std::ranges::count(scene->charList, walker), 1);
    const auto hero = std::make_shared<SceneCharacter>(ESceneObjectType::MainPlayer, scene.get(), nullptr, "主角");
    hero->SetID(5);
    // The hero is never added to the scene, yet the lookup by ID must find it through mainChar.
    scene->mainChar = hero;
    EXPECT_EQ(scene->GetCharacterById(5), hero);

    walker->MoveTo({2, 0, -5});
    const Vector3 start = walker->Position();
    bool stoodStill = false;
    // The walk is ordered before the load starts. The check runs inside the completion callback,
    // so stoodStill also stays false if the load never completes. Afterwards the walker must go on
    // to its old target without a second MoveTo.
    scene->loadScene({1, 2, Sample::Town, ""}, std::make_shared<NBQueue>(),
                     [&] { stoodStill = walker->Position() == start && !walker->MoveActionMgr->Enabled(); });
    ASSERT_TRUE(RunUntil([&] { return !scene->IsLoading; }));
    EXPECT_TRUE(stoodStill);
    EXPECT_TRUE(RunUntil([&] { return walker->Position().x > 1; }));
}

TEST_F(Scene, DestroyingThingsInMidLoadLeavesNothingBehind) {
    const std::size_t before = EntityCount();
    // Each round lets a different number of frames pass, from 0 to 11, so that the destruction
    // meets the loads at different stages. Unloading first makes every round start from the same
    // state.
    for (int frames = 0; frames < 12; ++frames) {
        NBEngine::resMgr()->UnloadAll(true);
        bool answered = false;
        AddCharacter(1)->AddAvatarParts(
            [&](const std::shared_ptr<NBAvatar>&) { answered = true; },
            {Part(MOUNT, Sample::Ram), Part(CLOTH, Sample::Trainer), Part(FACE, Sample::Hat)});
        ModelPtr model = NBU3dModel::Create("fox", Sample::Fox);
        RunFrames(frames);
        // Empties the local pointer before Destroy runs; the temporary keeps the model alive until
        // the statement ends.
        std::exchange(model, nullptr)->Destroy();
        scene->RemoveAllElement();
        // The callback must come even though its character has been removed, or whoever waits for
        // the parts would wait for ever.
        ASSERT_TRUE(RunUntil([&] { return answered; }));
        RunFrames(1);
        EXPECT_EQ(EntityCount(), before) << frames;
    }

    const auto queue = std::make_shared<NBQueue>();
    scene->loadScene({1, 2, Sample::Town, ""}, queue);
    // Drops the test's scene in mid-load, and the queue must still run empty. This has to use
    // StepUntil, since RunUntil would call Breathe on the null scene.
    scene = nullptr;
    EXPECT_TRUE(StepUntil([&] { return queue->ChildrendCount() == 0; }));
}

TEST_F(Scene, ElementsAreParkedUntilClearedAndMayComeBack) {
    int appeared = 0;
    scene->sign->appearElement().AddListener([&](const Value&) { ++appeared; });
    const CharacterPtr one = AddCharacter(1);
    const CharacterPtr twin = AddCharacter(1);
    const CharacterPtr two = AddCharacter(2);
    AddCharacter(0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("场景添加了ID为0的对象")));
    // Scripts reach the layer itself, and may hand it nil.
    scene->elements->AddElement(nullptr);

    // The twin shares ID 1 with the first character. Removing it by pointer must leave the other
    // one findable under that ID.
    scene->RemoveCharacter(twin);
    EXPECT_EQ(scene->GetElementById(1), one);
    scene->RemoveCharacterById(2);
    EXPECT_FALSE(two->GameObject()->IsActive());
    // Comes back before ClearRemoves, which therefore must spare it, while the twin that stayed
    // parked is destroyed.
    scene->AddCharacter(two);
    scene->ClearRemoves();
    EXPECT_FALSE(twin->IsExist());
    EXPECT_THAT(two->Position(), IsNear(0, 0, -5));
    EXPECT_TRUE(two->GameObject()->IsActive());
    // Four characters added for the first time and the return of `two` make five.
    EXPECT_EQ(appeared, 5);

    // A listener that removes the next element and adds another.
    scene->mainChar = one;
    CharacterPtr late;
    // Fires while RemoveAllElement is walking the elements. Both the element removed here and the
    // one added here must be gone afterwards, while the main character survives under the
    // temporary root.
    one->DisAppear().AddOnce([&](const ElementPtr&) {
        scene->RemoveElement(two);
        late = AddCharacter(9);
    });
    scene->RemoveAllElement();
    EXPECT_FALSE(two->IsExist() || late->IsExist());
    EXPECT_EQ(scene->GetElementById(1), one);
    EXPECT_EQ(one->Parent(), NBEngine::tempRoot());
}

TEST_F(Scene, ElementClicksReachTheSceneWhileItLoadsAndAfterARemovalById) {
    ASSERT_TRUE(Load());
    const CharacterPtr byId = AddCharacter(1);
    const CharacterPtr plain = AddCharacter(2);
    std::vector<ElementPtr> clicked;
    scene->sign->interactive().AddListener([&](int kind, const ElementPtr& element, Vector3) {
        EXPECT_EQ(kind, EngineSceneSignal::Click);
        clicked.push_back(element);
    });
    // Calls the click listener directly, so no mouse or ray test takes part.
    const auto click = [](const CharacterPtr& element) { element->ClickListenerObj->NBOnMouseUpAsButton(0, {}); };
    scene->loadScene({1, 2, Sample::Town, ""}, std::make_shared<NBQueue>());
    ASSERT_FALSE(scene->interactiveLayer->mIsEnable);
    // The loading scene has switched off its own interactive layer, but clicks on elements do not
    // pass through it and still arrive.
    click(byId);
    scene->RemoveElementById(1);
    scene->RemoveElement(plain);
    click(byId);
    click(plain);
    // The first entry is the click during the load, the second the one after RemoveElementById,
    // which keeps the click connected. RemoveElement disconnects it, so `plain` is absent.
    EXPECT_THAT(clicked, ElementsAre(byId, byId));
}

TEST_F(Scene, TheHeadShowsOnlyWhileBothSwitchesAreOn) {
    const CharacterPtr element = AddCharacter(1);
    DisplayObject& head = Entity::Create().AddComponent<DisplayObject>();
    int headSignals = 0;
    element->visibleHeadSignal().AddListener([&](bool) { ++headSignals; });
    // No body signal may come, not even for the SetVisibleBody(true) that follows.
    element->visibleBodySignal().AddListener([](bool) { FAIL(); });
    element->SetVisibleBody(true);
    element->SetVisibleHead(false);
    // The face arrives after the head was switched off and must take over that state. Turning on
    // the scene's switch alone does not show it; the head's own switch is still off.
    element->SetHeadFace(&head);
    element->SetVisibleHeadScene(true);
    EXPECT_FALSE(head.Active());
    element->SetVisibleHead(true);
    element->SetVisibleHead(true);
    EXPECT_TRUE(head.Active());
    EXPECT_EQ(headSignals, 3);
    EXPECT_EQ(element->getSignal("Appear"), nullptr);
}

TEST_F(Scene, WalkingIntoAGearRaisesTrigger) {
    ASSERT_TRUE(Load());
    Entity& gate = Entity::Create("gate");
    // Stands at x = 2 on the line z = -5, where the walker's path from x = 0 ends.
    gate.GetTransform().SetPosition({2, 1, -5});
    gate.AddComponent<BoxCollider>().isTrigger = true;
    GearBase& gear = gate.AddComponent<GearBase>();
    gear.defaultID = 4;
    scene->AddGearObj(gear);
    const CharacterPtr walker = AddCharacter(1);
    Dress(*walker, {Part(CLOTH, Sample::Trainer)});

    std::uint32_t entered = 0;
    scene->sign->trigger().AddListener([&](const Value& target, Collider* other) {
        EXPECT_TRUE(other->GetEntity().IsWithin(*walker->GameObject()));
        // Reads ID, though only defaultID was set, so the 4 also shows that the default became the
        // gear's ID.
        entered = target.To<GearBase*>()->ID;
    });
    walker->MoveTo({2, 0, -5});
    EXPECT_TRUE(RunUntil([&] { return entered == 4; }));
}

TEST_F(Scene, ListenersMayChangeTheirTableWhileItIsWalked) {
    NBBehaviour& behaviour = Entity::Create().AddComponent<NBBehaviour>();
    std::string heard;
    std::vector<std::shared_ptr<BehaviourListener>> listeners;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        listeners.push_back(std::make_shared<BehaviourListener>(Value(name)));
        listeners.back()->mouseDownSignal().AddListener([&](int, Vector3, const Value& own) { heard += own.AsText(); });
        behaviour.AddListener(listeners.back());
        // A second registration of the same listener must not make it heard twice.
        behaviour.AddListener(listeners.back());
    }
    listeners[4]->DisableInteractive();
    listeners[1]->mouseDownSignal().AddListener([&](int, Vector3, const Value&) {
        // Runs inside b's own turn and removes a, which was already heard, b itself, and d, whose
        // turn is still to come. With e disabled, c is the only one left to hear, which gives
        // "abc".
        for (const int gone : {0, 1, 3}) {
            behaviour.RemoveListener(listeners[gone]);
        }
    });
    behaviour.WeOnMouseDown(0, {});
    EXPECT_EQ(heard, "abc");
}

TEST_F(Scene, SnapsToTheMeshAndHasNoGrid) {
    ASSERT_TRUE(Load());
    Vector3 position(0, 7, -5);
    EXPECT_TRUE(scene->FixTerrainHeight(position));
    EXPECT_NEAR(position.y, 0, 0.3f);
    // From this height the terrain fix finds nothing and says so, while the exact fix sets the
    // height to 0.
    position.y = 500;
    EXPECT_FALSE(scene->FixTerrainHeight(position));
    scene->FixExactHeight(position);
    EXPECT_EQ(position.y, 0);
    // Whole numbers and floats pick different overloads, and without a grid they answer
    // differently.
    EXPECT_TRUE(scene->IsCellWalkable(1, 1));
    EXPECT_FALSE(scene->IsCellWalkable(1.0f, 1.0f));
    EXPECT_FALSE(scene->FindPath({}, {1, 0, 1}));
}

TEST(Terrain, InterpolatesOverAGrid) {
    struct Slope : NBTerrainBase {
        Slope() {
            // Nine cells of height 0, with the far corners raised to 1, 1 and 4. Cells lie 0.5
            // apart, so index 2 is at coordinate 1.
            NBMapData map{std::vector<NBCellData>(9), 3, 3};
            map.SetCellData(2, 0, {0, 1});
            map.SetCellData(0, 2, {0, 1});
            map.SetCellData(2, 2, {0, 4});
            m_CellMap = std::make_shared<NBMapData>(map);
            m_FourPath = std::make_shared<NBFourPath>(m_CellMap);
        }
    } slope;
    // The square is split into two flat triangles. At 0.25 the lower one gives 0.25 * 1 + 0.25 * 1
    // = 0.5; at 0.75 the upper one gives 4 - 0.25 * 3 - 0.25 * 3 = 2.5. Blending all four corners
    // would give 0.625 and 2.625 instead.
    EXPECT_FLOAT_EQ(slope.GetExactHeightAt(0.25f, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(slope.GetExactHeightAt(0.75f, 0.75f), 2.5f);
    // A float this large does not fit an integer, and converting it would be undefined, so the
    // range has to be checked before a cell index is made.
    EXPECT_EQ(slope.GetExactHeightAt(1e30f, -3), 0);
    EXPECT_FALSE(slope.IsCellWalkable(-1.0f, 0.0f));

    // Cells that the map counts but does not hold have no height and cannot be walked.
    struct Short : NBTerrainBase {
        Short() { m_CellMap = std::make_shared<NBMapData>(NBMapData{std::vector<NBCellData>(2, {0, 3}), 3, 3}); }
    } unfinished;
    // Coordinate 0.5 is the second of the two held cells; 1, 1 is the ninth cell, which the map
    // counts but does not hold.
    EXPECT_EQ(unfinished.GetTerrainHeight(0.5f, 0), 3);
    EXPECT_EQ(unfinished.GetTerrainHeight(1, 1), 0);
    EXPECT_FALSE(unfinished.IsCellWalkable(1.0f, 1.0f));
}

} // namespace
} // namespace Nimbus
