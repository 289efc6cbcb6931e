/*
 * Runs the resource loading panel over real managers and compares its text report, its error
 * messages and the copies it leaves in the scene. A test fills the id lists, presses the load
 * button and steps frames until the totals appear; ModelLines then turns the report back into
 * values. The wall clock is frozen at a known time and moved by hand, so start times can be
 * compared as exact text. One fixture uses the sample package, a second adds a world and
 * model-face rows for event characters, and a third installs templates at the id limits. The plain
 * tests at the end check the time texts and the counts of a missing object.
 */
#include "engine/objects/NBEngine.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/text/Text.h"
#include "resources/loading/ResourceMgr.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/ModelTables.h"
#include "tests/support/Paths.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/scene/TestScene.h"
#include "tests/support/tables/TestTables.h"
#include "tests/support/widgets/WidgetTest.h"
#include "tools/restest/LoadReport.h"
#include "tools/restest/Registration.h"
#include "tools/restest/ResourcesTest.h"
#include "world/explore/Registration.h"
#include "world/explore/tables/ExplorationTables.h"

#include <fmt/format.h>

#include <regex>

namespace Nimbus {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using namespace std::chrono_literals;

// The sample room, all of flat-shaded boxes of 6 faces, 4 corners and 2 triangles a face: a floor of eight (its
// slab, lawn, paving and five tiles), an underside of two and four planters of three (box, rim and hedge).
constexpr std::uint32_t Room = 100130;
// Flat shading gives each face its own normal, so the faces share no vertices and a box has 24 of
// them instead of 8.
constexpr int BoxVertices = 6 * 4;
constexpr int BoxIndices = 6 * 2 * 3;
// This makes 22 boxes, so the room has 528 vertices and 792 indices.
constexpr int RoomBoxes = 8 + 2 + 4 * 3;
constexpr int RoomVertices = RoomBoxes * BoxVertices;
constexpr int RoomIndices = RoomBoxes * BoxIndices;
// The road: one plank, of two beams and five boards.
constexpr std::uint32_t Road = 100131;
// Seven boxes give the road 168 vertices and 252 indices.
constexpr int RoadBoxes = 2 + 5;
// The town's loading picture, in the UI's resources.
constexpr std::uint32_t Picture = 20008;

/// 13:07:05.250 on the wall clock, which the report writes on a 12-hour clock.
const Clock::UtcTime FirstRun =
    Clock::UtcTime(std::chrono::sys_days(std::chrono::year{2026} / 12 / 29)) + 13h + 7min + 5s + 250ms;
/// Each frame of a run moves the clock by this much.
constexpr Clock::Duration FrameClock = 7ms + 300us;

// One model line of the report. Both times stay text as printed, such as "01-07-05 :250", the load
// time is in milliseconds, and indices is the number after 面数, which the tests compare with index
// counts of 36 a box.
struct ModelLine {
    std::uint32_t id;
    std::string start;
    std::string end;
    double load;
    int vertices;
    int indices;
};

// Finds each line that ends in vertex and index numbers, so texture lines and totals are passed
// over. The pattern follows the report's wording and spaces exactly: a changed text gives an empty
// list and no error, which is why the callers print the report when the number of lines is wrong.
std::vector<ModelLine> ModelLines(const std::string& report) {
    static const std::regex line(R"((\d+)加载资源 开始时间(\d\d-\d\d-\d\d :\d{3})  , 结束时间 (\d\d-\d\d-\d\d :\d{3}))"
                                 R"( 实例化结束时间 \d\d-\d\d-\d\d :\d{3}加载耗时([\d.]+)ms  实例化耗时 [\d.]+ ms)"
                                 R"( 点数为：(\d+) 面数 (\d+)\n)");
    std::vector<ModelLine> lines;
    for (auto it = std::sregex_iterator(report.begin(), report.end(), line); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // The six groups are the id, the start, the end, the load time, the vertices and the
        // indices. The end and the duration of instantiation are matched but not captured.
        lines.push_back({static_cast<std::uint32_t>(std::stoul(m[1])), m[2], m[3], std::stod(m[4]), std::stoi(m[5]),
                         std::stoi(m[6])});
    }
    return lines;
}

/// The copies' parent, shown or not; none once it is destroyed.
const Entity* InstanceParent() {
    // Going through the roots by name also finds the parent while it is hidden, as it is during a
    // run.
    for (const Entity* root : Entity::Roots()) {
        if (root->Name() == "instanceParent") {
            return root;
        }
    }
    return nullptr;
}

/// The panel on a screen of real controls, over the sample package, with the wall clock frozen.
class ResourcesPanel : public WidgetTest {
protected:
    ResourcesPanel() : WidgetTest(640, 480) {
        RegisterResourcesTest();
        RegisterExploreComponents();
        Clock::Freeze(FirstRun);
        StartSampleSceneEngine();
        EXPECT_TRUE(StepUntil([] {
            using namespace ResourceMgr;
            // The managers are polled once a frame until all three are ready. Since && stops at
            // the first false, a later one is not asked before those ahead of it are done.
            return m_SceneMgr()->Init() && m_ResMgr()->Init() && m_UIResMgr()->Init();
        }));
        DBConfigManager::ResetAssetsPathNoHead(SourcePath("sandbox/content"));
        // The component is made first and given its controls afterwards. They must all be set
        // before the Step below, in which it starts and binds them.
        panel = &Entity::Create("panel").AddComponent<ResourcesTest>();
        DBConfigManager::Instance().SetIsBinary(false);
        panel->loadInfo = &Add<Text>({0, 0, 600, 200});
        panel->LoadButton = &Add<Button>({0, 200, 100, 40});
        panel->addButton = &Add<Button>({100, 200, 100, 40});
        panel->assetsIF = &Add<InputField>({200, 200, 100, 40});
        panel->dropDown = &Add<Dropdown>({300, 200, 100, 40});
        // The position of an option is the value that the tests pass to SetValue: 0 for pictures,
        // 1 for models, 2 for the exploration map and 3 for event characters.
        panel->dropDown->SetOptions({"图片", "模型", "探索地图", "事件角色"});
        panel->singleToggle = &Add<Toggle>({400, 200, 100, 40});
        Step();
        // Messages of the set-up are dropped here, so a test can compare the whole list of its
        // own.
        TakeErrors();
        // The frames of the set-up moved the clock.
        Clock::Freeze(FirstRun);
    }
    ~ResourcesPanel() override {
        // The table manager and the clock outlive the fixture, so the changed table path and the
        // frozen time have to be undone for the tests that follow.
        DBConfigManager::Instance().Restart();
        Clock::Thaw();
    }

    std::string Report() const { return panel->loadInfo->GetText(); }
    // The model count stands in the closing totals, so its label marks the end of a run.
    bool Reported() const { return Report().find("加载模型数量") != std::string::npos; }
    /// Steps with the wall clock moving until the run has written its totals.
    bool RunToEnd() {
        return StepUntil([&] {
            // The clock moves 7.3 ms before each check, so a load that needs frames gets a
            // duration above zero.
            Clock::Advance(FrameClock);
            return Reported();
        });
    }
    // Calls the handler directly, with no pointer and no frame in between, so a test can look at
    // the state right after the click.
    void Press() { panel->LoadButton->onClick(); }
    void Type(std::string_view text) { panel->assetsIF->SetText(text); }
    // Takes all waiting messages and returns those that contain the part. The others are lost, so
    // a test that needs two kinds of message must not call this twice for the same stretch.
    std::vector<std::string> TakeMatching(std::string_view part) {
        std::vector<std::string> matching;
        for (std::string& error : TakeErrors()) {
            if (error.find(part) != std::string::npos) {
                matching.push_back(std::move(error));
            }
        }
        return matching;
    }

    /// Made once its controls are, since it binds them when it starts.
    ResourcesTest* panel = nullptr;
};

TEST_F(ResourcesPanel, StartsOnTheExplorationMapAndKnowsTheManagersIds) {
    EXPECT_EQ(panel->assetOption, 2);
    EXPECT_EQ(panel->dropDown->Value(), 2);
    EXPECT_THAT(panel->TextureAssetsList, Contains(Picture));
    panel->dropDown->SetValue(1);
    EXPECT_EQ(panel->assetOption, 1);

    // Known ids: the scene's and then the general manager's, each once.
    panel->OnAllClick();
    // This is a copy, to compare with the list after the second start. Ids gathered twice would
    // make that list longer.
    const std::vector<std::uint32_t> models = panel->ModeList;
    EXPECT_THAT(models, Contains(Room));
    EXPECT_THAT(models, Contains(Sample::Trainer));
    // Both ids are known to be in the list by now, so comparing the two iterators compares their
    // positions.
    EXPECT_LT(std::ranges::find(models, Room), std::ranges::find(models, Sample::Trainer));
    panel->Start();
    panel->OnAllClick();
    EXPECT_EQ(panel->ModeList, models);
}

TEST_F(ResourcesPanel, AddsTypedIdsByKindAndRefusesRepeatedUnknownAndBadOnes) {
    // The three attempts are a new id, the same id again and an id that no texture has. The
    // refused ones each leave a message, and the field is empty even after a refusal.
    panel->dropDown->SetValue(0);
    Type(std::to_string(Picture));
    panel->OnAddAssetsClick();
    Type(std::to_string(Picture));
    panel->OnAddAssetsClick();
    Type("4242");
    panel->OnAddAssetsClick();
    EXPECT_THAT(panel->TextureList, ElementsAre(Picture));
    EXPECT_EQ(panel->assetsIF->GetText(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("TextureList  集合中已经存在 20008", "textureDic  字典中不存在 4242"));

    panel->dropDown->SetValue(1);
    Type("100130");
    panel->OnAddAssetsClick();
    // The whole text has to be a number: the leading 99 is not taken on its own.
    Type("99x");
    panel->OnAddAssetsClick();
    EXPECT_THAT(panel->ModeList, ElementsAre(Room));
    EXPECT_THAT(TakeErrors(), ElementsAre("AddModeAssets 1 100130", " 转定义失败 99x"));

    panel->dropDown->SetValue(3);
    Type("220001");
    panel->OnAddAssetsClick();
    EXPECT_THAT(panel->riskList, ElementsAre(220001));
    // Nor does a script add it twice.
    panel->AddRiskSC(7, 220001);
    EXPECT_THAT(panel->riskList, ElementsAre(220001));

    // Option 2 adds nothing, and "all" empties the exploration lists.
    panel->dropDown->SetValue(2);
    // The id is the sample road's, so it is the chosen option that keeps it out of the model list.
    Type("100131");
    panel->OnAddAssetsClick();
    panel->roadList = {Road};
    panel->OnAllClick();
    EXPECT_THAT(panel->riskList, IsEmpty());
    EXPECT_THAT(panel->roadList, IsEmpty());
    EXPECT_THAT(panel->ModeList, ElementsAre(Room));
}

TEST_F(ResourcesPanel, ReadsTheEventsRoomsAndRoadsOfTheTypedMap) {
    Type("1");
    // The call returns the events of the map and, on the way, fills the room and road lists with
    // the ids of their templates, each once.
    const auto events = panel->GetRiskEventList();
    ASSERT_TRUE(events);
    ASSERT_EQ(events->size(), 1U);
    EXPECT_EQ(events->front()->id, 201U);
    EXPECT_EQ(events->front()->npc_name, "守桥人");
    // Three rooms and two roads share one template each.
    EXPECT_THAT(panel->roomList, ElementsAre(Room));
    EXPECT_THAT(panel->roadList, ElementsAre(Road));
    EXPECT_THAT(TakeErrors(), ElementsAre("assetsId 1"));

    // An empty text, a word and 4294967296, which is one more than 32 bits can hold, all give no
    // list.
    for (const char* text : {"", "abc", "4294967296"}) {
        Type(text);
        EXPECT_FALSE(panel->GetRiskEventList()) << text;
    }
}

TEST_F(ResourcesPanel, MeasuresAModelOnlyOnceItHasLoaded) {
    // The lists are set directly, which leaves the checks of the add button out of this test.
    panel->ModeList = {Room};
    // The tests that look for copies under the parent all switch this toggle on first.
    panel->singleToggle->SetOn(true);
    Press();
    ASSERT_TRUE(RunToEnd());
    const std::vector<ModelLine> lines = ModelLines(Report());
    ASSERT_EQ(lines.size(), 1U) << Report();
    EXPECT_EQ(lines[0].id, Room);
    EXPECT_EQ(lines[0].start, "01-07-05 :250");
    EXPECT_EQ(lines[0].vertices, RoomVertices);
    EXPECT_EQ(lines[0].indices, RoomIndices);
    // The line of a phase writes its times without the space that a model line has before the
    // colon.
    EXPECT_THAT(Report(), HasSubstr("Mode加载 开始时间 ： 01-07-05:250 结束时间 "));
    EXPECT_THAT(Report(), HasSubstr(fmt::format("  总点数 {} 总面数 {}\n", RoomVertices, RoomIndices)));
    EXPECT_THAT(Report(), HasSubstr("加载模型数量： 1  加载图片数量：0 加载资源总耗时 "));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("LoadModeAssets 100130 开始加载", "加载成功 ", "LoadModeAssets 100130 加载完成"));

    // The copy waits, named with its id, under the parent that the summary shows.
    const Entity* parent = Entity::Find("instanceParent");
    ASSERT_TRUE(parent);
    EXPECT_TRUE(parent->IsActiveSelf());
    ASSERT_EQ(parent->Children().size(), 1U);
    EXPECT_EQ(parent->Children()[0]->Name(), "100130");
}

TEST_F(ResourcesPanel, WaitsForAModelWhoseLoadIsStillUnderWay) {
    // A queued read of the room is in flight, so the panel's request returns before anything has loaded.
    ResourceMgr::m_SceneMgr()->Load(Room, true);
    panel->ModeList = {Room};
    Press();
    EXPECT_FALSE(Reported());
    ASSERT_TRUE(RunToEnd());
    const std::vector<ModelLine> lines = ModelLines(Report());
    ASSERT_EQ(lines.size(), 1U) << Report();
    // The clock stands still during the click, so a time taken when the request returned would be
    // 0. A larger one shows that the measure waited for the load.
    EXPECT_GT(lines[0].load, 0);
    EXPECT_EQ(lines[0].vertices, RoomVertices);
    EXPECT_EQ(lines[0].indices, RoomIndices);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("LoadModeAssets 100130 开始加载", "加载成功 ", "LoadModeAssets 100130 加载完成"));
}

TEST_F(ResourcesPanel, AModelLoadThatIsGivenUpEndsTheRunWithoutAMeasure) {
    // The pointer is kept so that the test can stop this load and later see that the room did come
    // in after all.
    const ResourcePtr room = ResourceMgr::m_SceneMgr()->GetResourceById(Room);
    ASSERT_TRUE(room);
    panel->ModeList = {Room};
    panel->singleToggle->SetOn(true);
    // A queued read of another resource holds the room's read back, so that it is under way when it is given up.
    ResourceMgr::m_SceneMgr()->Load(Road, true);
    Press();
    // Waits until the panel has asked for the room, since stopping it earlier would not touch the
    // panel's request. This also takes the start message, so the check at the end sees later ones
    // alone.
    ASSERT_TRUE(StepUntil([&] { return !TakeMatching("开始加载").empty(); }));
    room->Stop();
    // Another load, which the panel did not ask for, brings the room in without telling the panel.
    ResourceMgr::m_SceneMgr()->Load(Room, false);
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(room->IsDone);
    // The totals are written all the same, but the room gets neither a line nor a completion
    // message.
    EXPECT_THAT(ModelLines(Report()), IsEmpty());
    EXPECT_THAT(TakeMatching("LoadModeAssets"), IsEmpty());
}

TEST_F(ResourcesPanel, ASecondRunStopsTheFirstAndReportsOnlyItself) {
    panel->ModeList = {Room};
    panel->roadList = {Road};
    Press();
    Step();
    // Bound once, although the start step runs again.
    panel->Start();
    // 13:07:05.250 plus 1:02:03.456 is 14:09:08.706, which the report writes as 02-09-08 :706. The
    // start time thus tells the two runs apart.
    Clock::Freeze(FirstRun + 1h + 2min + 3s + 456ms);
    Press();
    ASSERT_TRUE(RunToEnd());
    const std::vector<ModelLine> lines = ModelLines(Report());
    ASSERT_EQ(lines.size(), 2U) << Report();
    for (const ModelLine& line : lines) {
        EXPECT_EQ(line.start, "02-09-08 :706");
    }
    // Room and road together have 528 + 168 = 696 vertices and 792 + 252 = 1044 indices.
    const int vertices = RoomVertices + RoadBoxes * BoxVertices;
    const int indices = RoomIndices + RoadBoxes * BoxIndices;
    EXPECT_THAT(Report(), HasSubstr(fmt::format("  总点数 {} 总面数 {}\n", vertices, indices)));
    // The count is 1 although two models were measured, because roads are not part of it.
    EXPECT_THAT(Report(), HasSubstr("加载模型数量： 1  加载图片数量：0"));
    EXPECT_THAT(Report(), HasSubstr("开始时间 ： 02-09-08:706 结束时间 "));
    // Each press asks for the room and then the road, which makes four messages. Both loads of the
    // first run had begun before the second press stopped it.
    EXPECT_THAT(TakeMatching("开始加载"),
                ElementsAre("LoadModeAssets 100130 开始加载", "LoadModeAssets 100131 开始加载",
                            "LoadModeAssets 100130 开始加载", "LoadModeAssets 100131 开始加载"));
    // The first run's summary never comes.
    Step(20);
    EXPECT_EQ(ModelLines(Report()).size(), 2U);
    TakeErrors();
}

TEST_F(ResourcesPanel, AnEmptyRunEndsWhereItBegan) {
    Press();
    Step();
    // With empty lists no phase writes a line of its own, and start and end are the same moment
    // because nothing waited for a load.
    EXPECT_EQ(Report(),
              "开始时间 ： 01-07-05:250 结束时间 01-07-05:250 总耗时 0ms \n"
              "加载模型数量： 0  加载图片数量：0 加载资源总耗时 0ms  , 实例化模型总耗时0 ms  总点数 0 总面数 0\n");
}

TEST_F(ResourcesPanel, ClearTakesTheCopiesAndTheListsAndKeepsTheReport) {
    panel->TextureList = {Picture};
    panel->ModeList = {Room};
    panel->roomList = {Room};
    panel->roadList = {Road};
    panel->riskList = {Sample::Fox};
    panel->singleToggle->SetOn(true);
    Press();
    ASSERT_TRUE(RunToEnd());
    const std::string report = Report();
    // Clearing also releases what was loaded: the room's entry can still be looked up below, but
    // it no longer holds a resource.
    panel->OnClearClick();
    Step();
    EXPECT_FALSE(InstanceParent());
    for (const std::vector<std::uint32_t>* list :
         {&panel->TextureList, &panel->ModeList, &panel->riskList, &panel->roadList, &panel->roomList}) {
        EXPECT_THAT(*list, IsEmpty());
    }
    EXPECT_FALSE(ResourceMgr::m_SceneMgr()->GetResourceById(Room)->Res());
    EXPECT_EQ(Report(), report);
    TakeErrors();

    // The next run starts clean.
    panel->ModeList = {Room};
    // The room has to be loaded again after the release, and its single line shows that nothing of
    // the earlier run is left in the report.
    Press();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(ModelLines(Report()).size(), 1U);
    TakeErrors();
}

TEST_F(ResourcesPanel, SkipsAnUnknownIdAndStillSumsUp) {
    // The unknown id comes first, so the room's line shows that a skipped entry does not end the
    // phase.
    panel->ModeList = {4242, Room};
    panel->TextureList = {77};
    panel->riskList = {99999};
    Press();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(ModelLines(Report()).size(), 1U);
    // The counts are of the lists, as typed.
    EXPECT_THAT(Report(), HasSubstr("加载模型数量： 3  加载图片数量：1"));
    // The order of these messages is the order of the phases: textures, then models, then event
    // characters.
    EXPECT_THAT(TakeMatching("skipped"),
                ElementsAre(HasSubstr("texture 77"), HasSubstr("model 4242"), HasSubstr("event character 99999")));
    TakeErrors();
}

TEST_F(ResourcesPanel, LoadsATextureWithoutCounts) {
    panel->TextureList = {Picture};
    panel->singleToggle->SetOn(true);
    Press();
    ASSERT_TRUE(RunToEnd());
    // A texture is never instantiated, so that duration is 0 and no vertex or index numbers
    // follow. The line of the picture phase comes right after it.
    static const std::regex line(
        R"(^20008加载资源 开始时间01-07-05 :250  , 结束时间 \d\d-\d\d-\d\d :\d{3} 实例化结束时间 )"
        R"(\d\d-\d\d-\d\d :\d{3}加载耗时[\d.]+ms  实例化耗时 0 ms\n图片加载 开始时间 ： 01-07-05:250)");
    EXPECT_TRUE(std::regex_search(Report(), line)) << Report();
    TakeErrors();
}

/// An event character of the model-face table, which the world scene holds while it is built.
class EventCharacterPanel : public ResourcesPanel, public GameWorld {
protected:
    // An id below 100000 is looked up in the model-face table. Without the row that this fixture
    // adds, the same id is skipped as unknown.
    static constexpr std::uint32_t Character = 99999;
    /// Its body is no model.
    static constexpr std::uint32_t Faceless = 99998;

    EventCharacterPanel() {
        // Both rows differ only in the body: the fox is a model of the sample, while 4242 is none.
        tables.Add(CfgModelFace{.id = static_cast<int>(Character), .bodyModelId = Sample::Fox},
                   CfgModelFace{.id = static_cast<int>(Faceless), .bodyModelId = 4242});
        // The scene has to be registered before a run starts, because the characters are built in
        // it.
        scene->Regiest(NBEngine::objRoot(), nullptr);
    }

    NBScene* Scene() override { return scene.get(); }

    TestTables tables{SourcePath("sandbox/content")};
    std::shared_ptr<NBScene> scene = std::make_shared<NBScene>();
    // Declared after the scene, so the scene exists when the world is wired and is still alive
    // when the wiring is undone.
    GameWorld::Wiring wiring{*this};
};

TEST_F(EventCharacterPanel, BuildsTheCharacterOfAModelFaceRowAndCountsItsBody) {
    // The row dresses the fox; from 100000 on an event id is the plain model.
    panel->riskList = {Character, Sample::Fox};
    panel->singleToggle->SetOn(true);
    Press();
    EXPECT_FALSE(Reported());
    ASSERT_TRUE(RunToEnd());
    const std::vector<ModelLine> lines = ModelLines(Report());
    ASSERT_EQ(lines.size(), 2U) << Report();
    EXPECT_EQ(lines[0].id, Character);
    EXPECT_GT(lines[0].load, 0);
    EXPECT_EQ(lines[1].id, Sample::Fox);
    EXPECT_GT(lines[0].vertices, 0);
    // The character wears the very model that is measured on its own in the second line, so equal
    // counts check its body without fixed numbers.
    EXPECT_EQ(lines[0].vertices, lines[1].vertices);
    EXPECT_EQ(lines[0].indices, lines[1].indices);
    EXPECT_THAT(Report(), HasSubstr("事件加载 开始时间 ： 01-07-05:250 结束时间 "));
    // The plain model leaves no message of this kind, so the single one belongs to the character
    // built from a row.
    EXPECT_THAT(TakeMatching("LoadRiskAssets"), ElementsAre("LoadRiskAssets 99999 加载完成"));
    const Entity* parent = Entity::Find("instanceParent");
    ASSERT_TRUE(parent);
    ASSERT_EQ(parent->Children().size(), 2U);
    // The copy is named after the event id and not after the model it wears.
    EXPECT_EQ(parent->Children()[0]->Name(), "99999");
    TakeErrors();
}

TEST_F(EventCharacterPanel, ACharacterWhoseBodyIsNoModelIsSkipped) {
    // The row without a model comes first, so the character after it shows that the phase goes on.
    panel->riskList = {Faceless, Character};
    Press();
    ASSERT_TRUE(RunToEnd());
    const std::vector<ModelLine> lines = ModelLines(Report());
    ASSERT_EQ(lines.size(), 1U) << Report();
    EXPECT_EQ(lines[0].id, Character);
    EXPECT_THAT(TakeMatching("skipped"), ElementsAre(HasSubstr("event character 99998 wears model 4242")));
    TakeErrors();
}

TEST_F(EventCharacterPanel, KeepsTheCopiesHiddenUntilTheSummaryAndEndsEachPhaseWhereTheNextBegins) {
    panel->TextureList = {Picture};
    panel->riskList = {Character};
    panel->singleToggle->SetOn(true);
    Press();
    // Two frames bring the run under way but not to its end, which the next check makes sure of.
    Step(2);
    ASSERT_FALSE(Reported());
    const Entity* parent = InstanceParent();
    ASSERT_TRUE(parent);
    EXPECT_FALSE(parent->IsActiveSelf());
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(parent->IsActiveSelf());
    ASSERT_EQ(parent->Children().size(), 1U);
    // The copy itself is active. It was hidden through its parent, so showing the parent is
    // enough.
    EXPECT_TRUE(parent->Children()[0]->IsActiveSelf());
    EXPECT_EQ(parent->Children()[0]->Layer(), 9);
    // The picture loads at once; the character takes frames, so the run ends later.
    const std::vector<ModelLine> lines = ModelLines(Report());
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].end, "01-07-05 :250");
    // The picture phase ends at the very time at which the event phase below starts.
    EXPECT_THAT(Report(), HasSubstr("图片加载 开始时间 ： 01-07-05:250 结束时间 01-07-05:250 总耗时 0ms \n"));
    // Drops the space at position 8, so "01-07-05 :257" becomes "01-07-05:257", the form in which
    // the line of a phase writes it.
    const std::string characterEnd = lines[0].end.substr(0, 8) + lines[0].end.substr(9);
    EXPECT_THAT(Report(), HasSubstr("事件加载 开始时间 ： 01-07-05:250 结束时间 " + characterEnd));
    TakeErrors();
}

TEST_F(EventCharacterPanel, ASecondRunStopsTheFirstMidway) {
    panel->riskList = {Character};
    panel->ModeList = {Room};
    Press();
    Step(2);
    ASSERT_FALSE(Reported());
    // This is again 14:09:08.706, so a line left over from the first run would show a start of
    // 01-07-05.
    const Clock::UtcTime second = FirstRun + 1h + 2min + 3s + 456ms;
    Clock::Freeze(second);
    Press();
    ASSERT_TRUE(RunToEnd());
    const std::vector<ModelLine> lines = ModelLines(Report());
    ASSERT_EQ(lines.size(), 2U) << Report();
    double loads = 0;
    for (const ModelLine& line : lines) {
        EXPECT_EQ(line.start, "02-09-08 :706");
        loads += line.load;
    }
    // The total is the sum of the load times of the second run alone, so the part that the first
    // run had spent does not count.
    EXPECT_THAT(Report(), HasSubstr(fmt::format("加载资源总耗时 {}ms", loads)));
    EXPECT_THAT(Report(), HasSubstr("开始时间 ： 02-09-08:706 结束时间 "));
    // The character was requested in both runs but completed once, so the stopped run did not
    // finish it in the background.
    EXPECT_THAT(TakeMatching("LoadRiskAssets"), ElementsAre("LoadRiskAssets 99999 加载完成"));
    // Nothing of the first run comes later.
    const std::string report = Report();
    Step(30);
    EXPECT_EQ(Report(), report);
    TakeErrors();
}

TEST_F(EventCharacterPanel, ClearDuringARunStopsItFirst) {
    panel->ModeList = {Room};
    panel->riskList = {Character};
    panel->roomList = {Room};
    panel->singleToggle->SetOn(true);
    Press();
    Step(2);
    ASSERT_FALSE(Reported());
    panel->OnClearClick();
    Step();
    EXPECT_FALSE(InstanceParent());
    // The character was still being built, so it is looked up by its own name as well as through
    // the parent of the copies.
    EXPECT_FALSE(Entity::Find("99999"));
    EXPECT_THAT(panel->riskList, IsEmpty());
    const std::string report = Report();
    // Thirty more frames give a run that was not really stopped the time to write something.
    Step(30);
    EXPECT_EQ(Report(), report);
    EXPECT_THAT(TakeMatching("LoadRiskAssets"), IsEmpty());
    TakeErrors();

    panel->riskList = {Character};
    // The same character can be loaded again after the interrupted build.
    Press();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(ModelLines(Report()).size(), 1U);
    TakeErrors();
}

/// Empty templates on either side of the two id limits, each only where its id belongs.
class IdLimitsPanel : public WidgetTest {
protected:
    IdLimitsPanel() {
        RegisterResourcesTest();
        // The templates are installed before the engine starts, so the managers can find them
        // while they initialise.
        InstallAssets({{"scene/199999_last.json", R"({"type": "Template", "name": "Last"})"},
                       {"scene/100000_plain.json", R"({"type": "Template", "name": "Plain"})"},
                       {"prefab/200000_first.json", R"({"type": "Template", "name": "First"})"}});
        StartSceneEngine();
        EXPECT_TRUE(StepUntil([] { return ResourceMgr::m_SceneMgr()->Init() && ResourceMgr::m_ResMgr()->Init(); }));
        panel = &Entity::Create("panel").AddComponent<ResourcesTest>();
        // This is the one control the panel gets here, so the test calls OnLoadClick itself and
        // has no button to press.
        panel->loadInfo = &Add<Text>({0, 0, 200, 200});
        Step();
        TakeErrors();
    }

    ResourcesTest* panel = nullptr;
};

TEST_F(IdLimitsPanel, ModelsAndEventCharactersGoWhereTheirIdsSay) {
    // 199999 is the last id taken from the scene's resources and 200000 the first taken from the
    // general ones. Each template lies in one place, so a model asked for on the wrong side would
    // be missing from the report.
    panel->ModeList = {199999, 200000};
    panel->riskList = {99999, 100000};
    panel->OnLoadClick();
    ASSERT_TRUE(StepUntil([&] { return panel->loadInfo->GetText().find("加载模型数量") != std::string::npos; }));
    std::vector<std::uint32_t> measured;
    for (const ModelLine& line : ModelLines(panel->loadInfo->GetText())) {
        measured.push_back(line.id);
    }
    // Models come before event characters whatever their ids. The templates are empty, yet each
    // still gets its line.
    EXPECT_THAT(measured, ElementsAre(199999, 200000, 100000));
    // Below 100000 an event id is a model-face row, which this one is not.
    std::vector<std::string> skipped;
    for (const std::string& error : TakeErrors()) {
        if (error.find("skipped") != std::string::npos) {
            skipped.push_back(error);
        }
    }
    EXPECT_THAT(skipped, ElementsAre(HasSubstr("event character 99999")));
}

TEST(LoadReportText, TimesOnATwelveHourClockAndSpansInMillisecondsWithTheirFraction) {
    using std::chrono::local_days;
    const Clock::LocalTime afternoon = local_days(std::chrono::year{2026} / 12 / 29) + 13h + 7min + 5s + 250ms;
    // 7.999 ms after midnight: the hour 0 is written as 12, and the milliseconds are cut to 007
    // and not rounded to 008.
    const Clock::LocalTime midnight = local_days(std::chrono::year{2026} / 12 / 30) + 7ms + 999us;
    EXPECT_EQ(LoadReport::TimeText(afternoon, " :"), "01-07-05 :250");
    EXPECT_EQ(LoadReport::TimeText(midnight, ":"), "12-00-00:007");
    // Taking 1 h 7 min from 13:07:05.250 gives 12:00:05.250, so noon and midnight both show 12.
    EXPECT_EQ(LoadReport::TimeText(afternoon - 1h - 7min, ":"), "12-00-05:250");
    // Spans keep their microseconds as a fraction and drop zeros at the end: 7300 us is 7.3 and 2
    // s is 2000.
    const std::pair<Clock::Duration, std::string> spans[] = {
        {7300us, "7.3"}, {1us, "0.001"}, {2s, "2000"}, {0us, "0"}, {123456789us, "123456.789"}};
    for (const auto& [span, text] : spans) {
        EXPECT_EQ(LoadReport::Milliseconds(span), text) << span.count();
    }
    // The three times are start, end of loading and end of instantiation. Loading takes 7.3 ms and
    // instantiation 8.55 - 7.3 = 1.25 ms, while the clock times are cut to 257 and 258.
    EXPECT_EQ(LoadReport::TextureLine(20008, afternoon, afternoon + 7300us, afternoon + 8550us),
              "20008加载资源 开始时间01-07-05 :250  , 结束时间 01-07-05 :257 实例化结束时间 01-07-05 :258"
              "加载耗时7.3ms  实例化耗时 1.25 ms\n");
}

TEST(ResourcesCounts, NoObjectCountsNothing) {
    // A missing object counts as zero triangles and zero vertices, so a caller can add the result
    // to its totals without a check.
    const ModelCounts counts = ResourcesTest::CalcModelTriangle(nullptr);
    EXPECT_EQ(counts.triangles, 0);
    EXPECT_EQ(counts.vertices, 0);
}

} // namespace
} // namespace Nimbus
