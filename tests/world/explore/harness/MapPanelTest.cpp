/*
 * Drives the exploration map panel as a user would, with clicks, keystrokes and typed text, and
 * checks what ends up on the shared NBTreeMapMgr board. The fixture lays out a data folder, starts
 * the scene engine and acts as the game world that hands out the scene. A test opens the panel,
 * sets an id by typing or directly, and builds or clears. Resources load over several frames, so a
 * test steps until the rooms arrive before it looks at them. The board, the tables and the
 * resource managers are process-wide, so the fixture destroys or resets those it can when a test
 * ends.
 */
#include "engine/objects/NBEngine.h"
#include "engine/scene/WorldPorts.h"
#include "platform/core/Folders.h"
#include "resources/loading/DownLoadManager.h"
#include "resources/loading/ResourceMgr.h"
#include "tables/managers/DBConfigManager.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/scene/TestScene.h"
#include "tests/support/widgets/WidgetTest.h"
#include "world/explore/ExplorationMapTest.h"
#include "world/explore/NBNodeBehavior.h"
#include "world/explore/NBTreeMapMgr.h"
#include "world/explore/Registration.h"

#include <filesystem>

namespace Nimbus {
namespace {

using namespace TreeMap;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Shared by the widget's size and by ClickOn, which subtracts the panel's y from it: a y of 35 is
// sent as 445.
constexpr int ScreenHeight = 480;
constexpr std::uint32_t Body = 270000;

/// The panel over a world scene, with the sample's exploration map 1 (rooms 1 to 3, roads 1 and 2, event 201) as
/// text under the project's data folder, and its room and road templates where the desktop's loader reads bundles.
class MapPanel : public WidgetTest, public GameWorld {
protected:
    MapPanel() : WidgetTest(640, ScreenHeight) {
        namespace fs = std::filesystem;
        RegisterExploreComponents();
        Folders::SetInstallation(folder / "app");
        const std::string tables = folder / "app/[Resources]/config/explorationmap/1";
        // The copy below takes no options, so it brings over the files directly in the source
        // directory and does not descend into subdirectories. It does not create missing parent
        // directories either, hence this line first.
        fs::create_directories(tables);
        fs::copy(SourcePath("sandbox/content/config/explorationmap/1"), tables);
        InstallAssets({{"scene/100130_room.json",
                        R"({"type": "Template", "name": "Room", "components": [{"type": "NBNodeBehavior"}]})"},
                       {"scene/100131_road.json",
                        R"({"type": "Template", "name": "Road", "components": [{"type": "NBLinkBehavior"}]})"},
                       {"prefab/270000_trainer.json", R"({"type": "Template", "name": "Trainer"})"}});
        // The desktop reads shipped bundles beside the program's folder.
        fs::create_directory_symlink(folder / "package", folder / "Publish");
        StartSceneEngine();
        // Both Init calls are polled frame after frame until they report true. The second is not
        // called at all until the first has succeeded, because && stops early.
        EXPECT_TRUE(StepUntil([] { return ResourceMgr::m_SceneMgr()->Init() && ResourceMgr::m_ResMgr()->Init(); }));
        scene->Regiest(NBEngine::objRoot(), nullptr);
    }
    // The board is a singleton, so without this the rooms of one test would still be there in the
    // next. The board reference must not be used after this point.
    ~MapPanel() override {
        NBTreeMapMgr::DestroyInstance();
        DBConfigManager::Instance().Restart();
        Folders::SetInstallation("");
    }

    // Clearing hasScene makes the world report no scene while the fixture still owns one, so a
    // test can switch in the middle of its run.
    NBScene* Scene() override { return hasScene ? scene.get() : nullptr; }

    // Steps one frame before returning, so that the panel's start-up work is done when the caller
    // looks at it. The entity owns the panel, and the reference is good only as long as the entity
    // lives.
    ExplorationMapTest& Open() {
        ExplorationMapTest& panel = Entity::Create("panel").AddComponent<ExplorationMapTest>();
        Step();
        return panel;
    }

    /// Pixels from the top left, as the panel lays its controls out.
    void ClickOn(float x, float y) { Click({x, static_cast<float>(ScreenHeight) - y}); }
    /// The middle of a control whose rectangle starts there.
    void ClickAt(float left, float top) { ClickOn(left + 50, top + 25); }
    // Four backspaces remove exactly the panel's initial id "1003", so Type("1") leaves "1". Over
    // a longer id the first characters would stay in front of the new text.
    void Type(std::string_view text) {
        ClickAt(10, 10);
        for (int i = 0; i < 4; ++i) {
            Stroke(Key::Backspace);
        }
        Input::InjectText(std::string(text));
        Step();
    }
    // ClickAt adds (50, 25), so this lands on (160, 35), well inside a button that spans x 110 to
    // 210 and y 10 to 60.
    void PressBuild() { ClickAt(110, 10); }
    void PressClear() { ClickAt(210, 10); }
    bool AwaitRooms(std::size_t count) {
        return StepUntil([&] { return board.GetAllRooms().size() == count; });
    }

    std::shared_ptr<NBScene> scene = std::make_shared<NBScene>();
    bool hasScene = true;
    NBTreeMapMgr& board = NBTreeMapMgr::instance();
    LogCapture log;
    // Declared last, so it is destroyed first, while the scene and the flag that Scene() reads
    // still exist.
    GameWorld::Wiring wiring{*this};
};

TEST_F(MapPanel, StartsTheTablesAndTheLoadingOnTheProjectData) {
    // Binary mode and the null managers are deliberately the opposite of what is expected below,
    // so the checks can pass only if opening the panel sets them itself.
    DBConfigManager::Instance().SetIsBinary(true);
    NBEngine::InitRes(nullptr, nullptr, nullptr, nullptr, nullptr);
    ExplorationMapTest& panel = Open();
    EXPECT_EQ(panel.explorationID, "1003");
    EXPECT_EQ(DBConfigManager::streamingAssetsPathNoHead(), folder / "app/[Resources]");
    EXPECT_FALSE(DBConfigManager::Instance().IsBinary());
    const DownLoadManager& queue = DownLoadManager::Instance();
    EXPECT_EQ(queue.DownloadPlatForm, EDownLoadPlatForm::EEditor);
    EXPECT_EQ(queue.LoadUrls, (std::vector{EDownLoadUrl::EPersistent, EDownLoadUrl::EStream}));
    ASSERT_TRUE(queue.LoadAction);
    // The action gives null even for a template that the fixture has installed.
    EXPECT_EQ(queue.LoadAction("Assets/[Resources]/scene/100130_room"), nullptr);
    EXPECT_EQ(board.RootBehavior(), panel.GetEntity().GetComponent<NBTreeMapBehavior>());
    EXPECT_EQ(board.m_Res, ResourceMgr::m_SceneMgr());
    EXPECT_EQ(NBEngine::resMgr(), ResourceMgr::m_ResMgr());
    EXPECT_EQ(NBEngine::sceneMgr(), ResourceMgr::m_SceneMgr());
    EXPECT_EQ(NBEngine::animationResMgr(), ResourceMgr::m_AnimationMgr());
    EXPECT_EQ(NBEngine::audioResMgr(), ResourceMgr::m_AudioMgr());
    EXPECT_EQ(NBEngine::lanResMgr(), ResourceMgr::m_LanResMgr());
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(MapPanel, BuildsTheTypedMapWithAMainCharacterAndRebuildsOnTheNextPress) {
    Open();
    Type("1");
    PressBuild();
    ASSERT_TRUE(AwaitRooms(3));
    EXPECT_THAT(board.GetAllRooms(), UnorderedElementsAre(1, 2, 3));
    // Nothing loaded the road template before the first build; the press asked for it.
    EXPECT_TRUE(board.GetAllLinks().empty());
    EXPECT_TRUE(board.HaveResError());
    EXPECT_EQ(board.GetEventData(201), nullptr);

    const CharacterPtr hero = scene->mainChar;
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->Name(), "主角");
    EXPECT_EQ(hero->Type(), ESceneObjectType::MainPlayer);
    EXPECT_EQ(hero->Layer(), ELayer::Layer_MainPlayer);
    // The character exists as soon as the build has run, but its avatar is filled in over later
    // frames, so the parts are read only once it is done.
    ASSERT_TRUE(StepUntil([&] { return hero->IsDone(); }));
    ASSERT_EQ(hero->TAvatar()->AvatarParts.size(), 1U);
    const PartDataPtr& body = hero->TAvatar()->AvatarParts[0]->Apd();
    EXPECT_EQ(body->Type(), NBAvatarPartType::CLOTH);
    EXPECT_EQ(body->ModelID, Body);
    EXPECT_EQ(body->TgtType, NBAvatarPartType::None);

    // The Ref does not keep the room alive: it turns false once the object is destroyed, which is
    // how the rebuild is shown to replace the old rooms.
    const Ref<NBNodeBehavior> firstRoom = board.GetNodeTransform(2);
    // Without this wait the second press could find the road template still loading and leave the
    // links out again.
    ASSERT_TRUE(StepUntil([] { return ResourceMgr::m_SceneMgr()->GetResourceById(100131)->Res() != nullptr; }));
    PressBuild();
    ASSERT_TRUE(AwaitRooms(3));
    Step();
    EXPECT_FALSE(firstRoom);
    // The room template is loaded by now, so the rooms arrive in table order.
    EXPECT_THAT(board.GetAllRooms(), ElementsAre(1, 2, 3));
    EXPECT_FALSE(board.HaveResError());
    const auto& links = board.GetAllLinks();
    ASSERT_EQ(links.size(), 2U);
    EXPECT_EQ(links.begin()->first, 1U);
    // Road 2 runs from room 2 to room 3; asking with the rooms swapped finds it too.
    EXPECT_EQ(board.GetLinkId(3, 2), 2);
    // Without the positioning step every room stays where it was copied.
    EXPECT_EQ(board.GetNodeTransform(3)->GetTransform().LocalPosition(), Vector3(0));
    // A rebuild replaces the rooms but keeps the character that the first build made.
    EXPECT_EQ(scene->mainChar, hero);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(MapPanel, ClearEmptiesTheBoardAndDestroysItsObjects) {
    Open();
    Type("1");
    PressBuild();
    ASSERT_TRUE(AwaitRooms(3));
    const Ref<NBNodeBehavior> room = board.GetNodeTransform(1);
    PressClear();
    EXPECT_FALSE(room);
    EXPECT_TRUE(board.GetAllRooms().empty());
    EXPECT_TRUE(board.GetAllNodes().empty());
    EXPECT_TRUE(board.GetAllLinks().empty());
    // The first build sets this flag when the road template is not loaded yet, so Clear has to
    // reset it along with the rooms.
    EXPECT_FALSE(board.HaveResError());
}

TEST_F(MapPanel, EachControlTakesTheClicksWithinItsOwnRectangleOnly) {
    ExplorationMapTest& panel = Open();
    panel.explorationID = "1";
    panel.Build();
    // Once the rooms have arrived the room template is loaded, and later builds fill the board at
    // once. The loops below rely on that and do not wait again.
    ASSERT_TRUE(AwaitRooms(3));
    struct Case {
        Vector2 point;
        bool acts;
    };
    // Just inside each corner of the clear button, and just outside its edges.
    const std::vector<Case> clearClicks{{{210.5f, 10.5f}, true},
                                        {{309.5f, 59.5f}, true},
                                        {{310.5f, 30}, false},
                                        {{250, 60.5f}, false},
                                        {{250, 9.5f}, false}};
    for (const Case& click : clearClicks) {
        ClickOn(click.point.x, click.point.y);
        EXPECT_EQ(board.GetAllRooms().empty(), click.acts) << click.point.x << ", " << click.point.y;
        // Puts the three rooms back after a click that cleared them, so the next click again
        // starts from a full board.
        panel.Build();
    }
    const std::vector<Case> buildClicks{
        {{110.5f, 10.5f}, true}, {{209.5f, 59.5f}, true}, {{150, 60.5f}, false}, {{150, 9.5f}, false}};
    for (const Case& click : buildClicks) {
        panel.Clear();
        ClickOn(click.point.x, click.point.y);
        EXPECT_EQ(board.GetAllRooms().size(), click.acts ? 3U : 0U) << click.point.x << ", " << click.point.y;
    }
    // A click within the field gives it the keyboard; one beside it takes it away.
    const std::vector<std::pair<Vector2, std::string>> fieldClicks{
        {{10.5f, 10.5f}, "12"}, {{109.5f, 59.5f}, "123"}, {{9.5f, 30}, "123"}, {{60, 60.5f}, "123"}};
    // The id starts as "1". The first two clicks focus the field, so "2" and then "3" are
    // appended. The last two land outside it, and a "3" typed there must not turn "123" into
    // "1233".
    for (const auto& [point, typed] : fieldClicks) {
        ClickOn(point.x, point.y);
        Input::InjectText(std::string(typed.substr(typed.size() - 1)));
        Step();
        EXPECT_EQ(panel.explorationID, typed) << point.x << ", " << point.y;
    }
}

TEST_F(MapPanel, AnIdThatNamesNoMapTablesBuildsNothing) {
    struct Case {
        std::string id;
        std::string error;
    };
    // The first four ids do not parse: a trailing letter, a sign, no digits, and 4294967296, which
    // is one more than 32 unsigned bits hold. The id 7 parses but has no folder, and the road
    // table is the one reported. Each case must log exactly one error.
    const std::vector<Case> cases{
        {"1a", "exploration map id \"1a\" is not a number"},
        {"-1", "exploration map id \"-1\" is not a number"},
        {"", "exploration map id \"\" is not a number"},
        {"4294967296", "exploration map id \"4294967296\" is not a number"},
        {"7", "exploration map 7: cannot read the table Config/ExplorationMap/7/CfgExplorationRoad.txt"},
    };
    ExplorationMapTest& panel = Open();
    for (const Case& bad : cases) {
        panel.explorationID = bad.id;
        PressBuild();
        // Gives a build that had wrongly started a few frames to show its rooms.
        Step(3);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(bad.error)) << bad.id;
        EXPECT_TRUE(board.GetAllRooms().empty()) << bad.id;
        EXPECT_EQ(scene->mainChar, nullptr) << bad.id;
    }
}

TEST_F(MapPanel, AMapWithRoadsButNoRoomsBuildsNothing) {
    // The road table stays, so loading gets past it and stops at the room table; with id 7 above,
    // the road table is already missing.
    std::filesystem::remove(folder / "app/[Resources]/config/explorationmap/1/cfgexplorationroom.txt");
    ExplorationMapTest& panel = Open();
    panel.explorationID = "1";
    panel.Build();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Config/ExplorationMap/1/CfgExplorationRoom.txt")));
    Step(3);
    EXPECT_TRUE(board.GetAllRooms().empty());
}

TEST_F(MapPanel, KeepsAMainCharacterThatTheSceneHasAndBuildsWithoutAScene) {
    const auto hero = std::make_shared<SceneCharacter>(ESceneObjectType::MainPlayer, scene.get(), nullptr, "hero");
    scene->mainChar = hero;
    ExplorationMapTest& panel = Open();
    panel.explorationID = "1";
    panel.Build();
    Step(3);
    EXPECT_EQ(scene->mainChar, hero);
    // It is not dressed anew.
    for (const AvatarPartPtr& part : hero->TAvatar()->AvatarParts) {
        EXPECT_NE(part->Apd()->ModelID, Body);
    }

    // Rooms do not depend on a scene. Its absence costs a single warning, not an error, and the
    // three rooms still arrive.
    hasScene = false;
    panel.Build();
    ASSERT_TRUE(AwaitRooms(3));
    EXPECT_THAT(log.Take(Log_Type::LT_Warn), ElementsAre(HasSubstr("no scene")));
}

} // namespace
} // namespace Nimbus
