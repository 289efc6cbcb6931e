/*
 * Feeds map, clock and weather messages to their handlers and checks what they leave behind: the
 * stored map, the fields of the scene and the signals raised. The fixture's listeners append one
 * line per signal to a shared list, so a test can compare order as well as content. Before a
 * switch is announced a Lua story check may take it over, and the tests swap that check for their
 * own. The later tests leave the messages aside and cover the day part shown, transfer points and
 * scene changes started without a message.
 */
#include "base/Clock.h"
#include "net/NetworkHelper.h"
#include "net/messages/Entity.pb.h"
#include "net/messages/ProtoBufHelper.h"
#include "net/transport/NetPacket.h"
#include "platform/animation/Animator.h"
#include "platform/core/Entity.h"
#include "tables/records/SceneTables.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/tables/TestTables.h"
#include "tests/world/scene/WorldFixture.h"
#include "world/scene/MapMessages.h"
#include "world/scene/SceneModels.h"
#include "world/scene/SceneSignal.h"
#include "world/scene/Transport.h"

namespace Nimbus {
namespace {

using namespace testing;
using entity::protobuff::CGameTime;
using entity::protobuff::CMapInfo;
using entity::protobuff::TimeIntervalType;

constexpr std::uint32_t Town = 1001;
constexpr std::uint32_t TownMap = 51001;

/// The world's messages as the game socket hands them over, with the signals that they raise noted in order.
class Messages : public WorldFixture<LuaTest> {
protected:
    Messages() {
        tables.Add(CfgSceneInfo{.id = Town, .name = "town"});
        SetStory(false);
        SceneSignal& signals = SceneSignal::Instance();
        signals.switchScene().AddListener([this](std::uint32_t templateId, std::uint32_t mapId) {
            raised.push_back(Format("switch {0} {1}", templateId, mapId));
        });
        signals.updateGameAroraTime().AddListener(
            [this](std::uint32_t time) { raised.push_back(Format("aurora {0}", time)); });
        signals.updateGameTime().AddListener(
            [this](std::uint32_t time) { raised.push_back(Format("time {0}", time)); });
        signals.updateSceneWeather().AddListener(
            [this](std::uint32_t weather) { raised.push_back(Format("weather {0}", weather)); });
    }

    void SetStory(bool takesOver) {
        // The flag reaches the chunk as its vararg, and CheckStory returns it on each call. The
        // global asked keeps the arguments, so template 1001 with map 51001 reads back as
        // 1001/51001.
        Run("local takesOver = ...; StoryHelper = {CheckStory = function(t, m) asked = t .. '/' .. m; return takesOver "
            "end}",
            takesOver);
    }

    template <class Handler>
    static void Hand(const google::protobuf::Message& message) {
        // Going through serialized bytes makes the handler parse the message itself, so a field
        // lost in decoding would fail a test.
        NetPacket packet(PacketHead{}, ProtoBufHelper::Serialize(message));
        Handler().HandPackage(packet);
    }

    static CMapInfo::Default MapMessage(std::uint32_t templateId, bool withTime = true) {
        CMapInfo::Default message;
        message.set_idmap(TownMap);
        message.set_idtemplatemap(templateId);
        message.set_posx(-37);
        message.set_posy(125);
        message.set_weather(7);
        // Without this block the message has no time part at all, which the handler has to tell
        // apart from a time of zero.
        if (withTime) {
            message.mutable_time()->set_time(43210);
            message.mutable_time()->set_timeinterval(entity::protobuff::NIGHT);
        }
        return message;
    }

    TestTables tables;
    std::vector<std::string> raised;
};

TEST_F(Messages, AMapMessageStoresTheMapAndSwitchesToIt) {
    Hand<TransportHandler>(MapMessage(Town));
    const std::optional<MapInfo>& stored = WorldModels::Instance().scene.CutMapInfo();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->idMap, TownMap);
    EXPECT_EQ(stored->idTemplateMap, Town);
    EXPECT_EQ(stored->posX, -37);
    EXPECT_EQ(stored->posY, 125);
    EXPECT_EQ(stored->Time, 43210u);
    EXPECT_EQ(stored->Weather, 7u);
    EXPECT_EQ(scene->mainType, SceneMainType::MainScene);
    // NIGHT in the message arrives as 2 here, and DUSK as 1 in the clock test below.
    EXPECT_EQ(scene->gameTime, 2u);
    EXPECT_EQ(scene->gameArolaTime, 43210u);
    EXPECT_EQ(scene->gameWeather, 7u);
    // No game-time or weather signal here.
    EXPECT_THAT(raised, ElementsAre("switch 1001 51001", "aurora 43210"));
    EXPECT_EQ(Run<std::string>("return asked"), "1001/51001");
}

TEST_F(Messages, AStoryThatTakesOverLeavesTheSwitchToTheScriptsButTheMapIsStored) {
    SetStory(true);
    Hand<TransportHandler>(MapMessage(Town));
    // The story holds back the switch signal alone: the aurora time is still announced, and the
    // scene's kind, its weather and the map are stored as usual.
    EXPECT_THAT(raised, ElementsAre("aurora 43210"));
    EXPECT_EQ(scene->mainType, SceneMainType::MainScene);
    EXPECT_EQ(scene->gameWeather, 7u);
    ASSERT_TRUE(WorldModels::Instance().scene.CutMapInfo());
}

TEST_F(Messages, AFailingStoryCheckLetsTheSwitchGoAhead) {
    Run("StoryHelper = {CheckStory = function() error('no story today') end}");
    Hand<TransportHandler>(MapMessage(Town));
    // A script error counts as a story that does not take over, so a broken script cannot keep the
    // player from switching. The error is logged once.
    EXPECT_THAT(raised, ElementsAre("switch 1001 51001", "aurora 43210"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no story today")));
}

TEST_F(Messages, AMapWithoutARowIsLoggedAndChangesNothing) {
    // Set beforehand so that an overwrite by the message's NIGHT, which would give 2, shows up.
    scene->gameTime = 1;
    Hand<TransportHandler>(MapMessage(9999));
    EXPECT_FALSE(WorldModels::Instance().scene.CutMapInfo());
    EXPECT_EQ(scene->mainType, SceneMainType::None);
    EXPECT_EQ(scene->gameTime, 1u);
    EXPECT_EQ(scene->gameWeather, 0u);
    EXPECT_THAT(raised, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("试图进入地图类型为:9999,但找不到CfgSceneInfo相关配置")));
}

TEST_F(Messages, AMapWithoutTheClockKeepsTheStoredTimeAndStillSwitches) {
    scene->gameTime = 1;
    scene->gameArolaTime = 300;
    Hand<TransportHandler>(MapMessage(Town, false));
    EXPECT_EQ(scene->gameTime, 1u);
    EXPECT_EQ(scene->gameArolaTime, 300u);
    EXPECT_EQ(scene->gameWeather, 7u);
    // When the message brings no time, the stored map takes the scene's own, here the 300 set
    // above. No aurora signal is raised either, since that time did not change.
    EXPECT_EQ(WorldModels::Instance().scene.CutMapInfo()->Time, 300u);
    EXPECT_THAT(raised, ElementsAre("switch 1001 51001"));
}

TEST_F(Messages, TheClockAndTheWeatherAreStoredAndAnnounced) {
    CGameTime::GetDataRsp clock;
    clock.mutable_data()->set_time(777);
    clock.mutable_data()->set_timeinterval(entity::protobuff::DUSK);
    Hand<UpdateGameTimeHandler>(clock);
    CMapInfo::UpdateWeather weather;
    weather.set_weather(3);
    Hand<UpdateWeatherHandler>(weather);
    EXPECT_EQ(scene->gameTime, 1u);
    EXPECT_EQ(scene->gameArolaTime, 777u);
    EXPECT_EQ(scene->gameWeather, 3u);
    // One clock message raises two signals, the aurora time first and the day part second.
    EXPECT_THAT(raised, ElementsAre("aurora 777", "time 1", "weather 3"));
}

TEST_F(Messages, TheDayPartThatTheLevelShowsMayBeForcedByTheGuideAndTheSceneRow) {
    Animator& animator = Entity::Create("CJ").AddComponent<Animator>();
    struct Case {
        std::uint32_t sent;
        std::uint32_t guide;
        std::uint32_t appoint;
        int shown;
    };
    // A guide value of 100 lets the sent day part through, so 2 shows as 2, while a guide value of
    // 3 replaces it. A nonzero appointed part outranks both and counts from one: 2 shows as 1
    // although the guide says 3, and 3 shows as 2 although 1 was sent.
    for (const Case& one : {Case{2, 100, 0, 2}, Case{2, 3, 0, 3}, Case{0, 3, 2, 1}, Case{1, 100, 3, 2}}) {
        scene->gameTimeForNewPlayerGuide = one.guide;
        scene->gameTimeAppoint = one.appoint;
        scene->gameWeather = 5;
        raised.clear();
        const Value arguments[] = {Value(one.sent)};
        UpdateGameTimeCommand().GetHandle(arguments);
        EXPECT_EQ(animator.GetInteger("gameTime"), one.shown) << one.guide << " " << one.appoint;
        // The command announces the scene's current weather again, whichever rule chose the day
        // part.
        EXPECT_THAT(raised, ElementsAre("weather 5"));
    }
}

/// Notes the map changes that a transfer point asks for: each one locks the UI through the port.
struct Requests : GameClientHost {
    void LockUI(const std::string& reason) override { reasons.push_back(reason); }
    std::vector<std::string> reasons;
};

TEST_F(Messages, ATransferPointAsksForItsMapAtMostOnceInFiveSeconds) {
    tables.Add(CfgSceneInfo{.id = Town, .name = "town"}, CfgSceneInfo{.id = 1002, .name = "field"});
    const auto requests = std::make_shared<Requests>();
    NetworkHelper::Ports().gameClient = requests;
    // With the clock frozen the limit can be met exactly: the entry at 4999 ms is ignored, and the
    // one at 5000 ms asks again.
    Clock::Freeze(Clock::UtcNow());
    scene->data.ID = TownMap;
    const CfgLevelEntry toField{.id = 8, .TargetID = 1002};
    const CfgLevelEntry nowhere{.id = 9, .TargetID = 4444};
    const auto point = Transport::Create(0, &toField);
    EXPECT_EQ(point->Type(), ESceneObjectType::TransPoint);
    point->NBOnTriggerEnter(nullptr, {});
    Clock::Advance(std::chrono::milliseconds(4999));
    point->NBOnTriggerEnter(nullptr, {});
    Clock::Advance(std::chrono::milliseconds(1));
    point->NBOnTriggerEnter(nullptr, {});
    EXPECT_THAT(requests->reasons, ElementsAre(HasSubstr("进入传送阵ID:8,MapID:51001"), HasSubstr("ID:8,MapID:51001")));
    // Scene 4444 has no row, so this point logs the missing target and asks for nothing; the count
    // stays at two.
    Transport::Create(0, &nowhere)->NBOnTriggerEnter(nullptr, {});
    EXPECT_EQ(requests->reasons.size(), 2u);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("目标地图:4444找不到")));
    EXPECT_EQ(Transport::GetByIndex(0), nullptr);
    // The client fills no index itself; what is there is found, and only under its own index.
    Transport::m_allTransPoint[3] = point.get();
    EXPECT_EQ(Transport::GetByIndex(3), point.get());
    EXPECT_EQ(Transport::GetByIndex(0), nullptr);
    // The index is static and holds a bare pointer, so it has to be emptied before point is
    // destroyed at the end of the test.
    Transport::m_allTransPoint.clear();
}

TEST_F(Messages, EnteringASceneFromTheScriptsSetsItsKindAndSwitchesToItAsItsOwnMap) {
    // The first argument decides the scene's kind. The second serves as both template and map id,
    // which is why 1003 appears twice in the signal.
    EnterScene(0x104, 1003);
    EXPECT_EQ(scene->mainType, SceneMainType::RiskScene);
    EXPECT_THAT(raised, ElementsAre("switch 1003 1003"));
    // This shortcut ends in the same switch signal, with 3 for both ids.
    SceneSignal::Instance().GoCharScene();
    EXPECT_THAT(raised, ElementsAre("switch 1003 1003", "switch 3 3"));
}

} // namespace
} // namespace Nimbus
