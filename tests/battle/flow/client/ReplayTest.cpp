/*
 * Checks that a recorded battle runs again as it was first played, in the playback on screen, in
 * the error replay that posts a trace, and in the check of the server's records. Some tests first
 * play battle 7001 live with taps, so that the server holds its recording, and compare frames, hit
 * points, trace or end message. Others serve missing, cut or unfit recordings and look for
 * anything left behind. The client's loop has to run between a request and a look at its outcome.
 */
#include "base/Clock.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "battle/flow/FightPlayback.h"
#include "net/Protocol.h"
#include "sandbox/battles/BattleReplay.h"
#include "sandbox/server/RecordingServer.h"
#include "tests/battle/flow/client/ClientFixture.h"
#include "tests/support/http/HttpServer.h"
#include "tests/support/http/UnboundedReplies.h"

namespace Vantor {
namespace {

using namespace testing;

struct Ending {
    std::uint32_t frame = 0;
    std::vector<std::int32_t> hp;
    /// The fighters as the trace describes them, when the last frame began.
    std::string lastTraceLines;
};

struct Replay : BattleClient {
    Replay() {
        files.Get("/file", [this](const httplib::Request&, httplib::Response& response) {
            // The handler runs on a thread of the HTTP server while the test may be replacing the
            // bytes.
            const std::lock_guard lock(fileMutex);
            response.set_content(file, "application/octet-stream");
        });
        files.Start();
    }

    // The address is the same each time, so a later call also changes what an address handed out
    // earlier delivers.
    std::string Serve(std::string bytes) {
        const std::lock_guard lock(fileMutex);
        file = std::move(bytes);
        return files.Url("/file");
    }

    Ending PlayShown(bool taps) {
        Ending ending;
        EXPECT_TRUE(shown.StartGame());
        while (!shown.IsEnd()) {
            // Taken before the tick and cleared each time, so after the loop only the state at the
            // start of the last frame is left. The tick has yet to raise the counter, hence frame
            // + 1 in the text.
            ending.lastTraceLines.clear();
            shown.Users().ForEachUser([&](UserInfo& user) {
                ending.lastTraceLines +=
                    Format("f{0}_id:{1} pos:{2}|{3}|{4} hp{5} power{6}\n", ending.frame + 1, user.GetId(),
                           user.Position().X.ToString(), user.Position().Y.ToString(), user.Position().Z.ToString(),
                           user.ActualProperty().Hp().ToString(), user.ActualProperty().Power().ToString());
            });
            shown.Tick();
            ending.frame = shown.SyncTimeUtils().Frame();
            // Taps follow the tick, so they can take effect from the next frame at the earliest.
            if (taps) {
                TapUltimates(shown);
            }
        }
        shown.Users().ForEachUser([&](UserInfo& user) { ending.hp.push_back(user.ActualProperty().Hp().ToInt()); });
        return ending;
    }

    /// Plays battle 7001 with taps, so that the server has its recording.
    Ending PlayAndReport() {
        GameClient::SendCreateBattle(2);
        EXPECT_TRUE(RunUntil([&] { return !entered.empty(); }));
        const Ending ending = PlayShown(true);
        SendBattleEnd(shown, shown.CalResult(), shown.GetFightElapseTime());
        EXPECT_TRUE(RunUntil([&] { return !concluded.empty(); }));
        shown.Reset(true);
        // Emptied so that the next wait on entered sees only the battle that follows. concluded
        // keeps its one entry, which lets a test show that a playback adds none.
        entered.clear();
        return ending;
    }

    bool RunErrorReplay(const std::string& url) {
        // Only the notices are cleared; postedLog stays, so a test that runs several replays has
        // to empty it between them.
        upper.notices.clear();
        FightErrorSystem::Instance().PlayErrorback("case", url, "");
        return RunUntil([] { return !FightErrorSystem::Instance().Run(); });
    }

    Sandbox::BattleSetup setup = SampleCatalog().Build(SampleCatalog().Plan(2), 7001)[0];
    Sandbox::RecordingServer recordings{server};
    std::mutex fileMutex;
    std::string file;
    // Declared last and so destroyed first, while the mutex and the bytes its handler uses still
    // exist.
    HttpServer files;
};

TEST_F(Replay, APlaybackOfTappedUltimatesEndsInTheSameFrameWithTheSameHp) {
    const Ending live = PlayAndReport();
    const auto steps = server.Results()[0].stubattlesteplist();
    EXPECT_GT(std::ranges::count_if(steps, [](const auto& step) { return step.idhero() < 1200; }), 2);
    // The list begins with a later frame than it ends with, so its order is not the order of play.
    EXPECT_GT(steps.begin()->dwframe(), steps.rbegin()->dwframe());

    const auto playback = FightPlaybackMgr::instance().Playback(recordings.Url("7001"), "", 1, "Ada");
    ASSERT_TRUE(RunUntil([&] { return !entered.empty(); }));
    EXPECT_EQ(FightPlaybackMgr::instance().GetNewPlayBack(), playback);
    EXPECT_THAT(upper.notices, ElementsAre("show"));
    const Ending replayed = PlayShown(false);
    EXPECT_EQ(replayed.frame, live.frame);
    EXPECT_EQ(replayed.hp, live.hp);
    // Still the one from the live battle: the playback reported no end of its own.
    EXPECT_THAT(concluded, SizeIs(1));

    shown.Reset(true);
    // The counter-check: the same set-up without taps ends with other hit points, so the match
    // above does come from the recorded taps.
    Feed({setup});
    EXPECT_NE(PlayShown(false).hp, live.hp);
}

TEST_F(Replay, TheServersRecordOfAShownBattleReplaysToItsEndMessageByteForByte) {
    PlayAndReport();
    const std::vector<Sandbox::BattleRecord> records = server.Records();
    ASSERT_THAT(records, SizeIs(1));
    const std::string line = records[0].ToLine();
    EXPECT_EQ(Sandbox::BattleRecord::FromLine(line).ToLine(), line);
    // The empty line between the two is passed over and counts neither as alike nor as a failure.
    const Sandbox::RecordsChecked alike = Sandbox::CheckRecords(line + "\n\n" + line + "\n");
    EXPECT_EQ(alike.alike, 2u);
    EXPECT_THAT(alike.failures, IsEmpty());

    // Battle 7001 (d9 36), then its result: the mode 4 and the winning camp, of which one byte is changed.
    const std::size_t end = line.find(' ') + 1;
    const std::uint32_t winner = server.Results()[0].sturesult().ucwincamp();
    // The number is stored seven bits at a time, low part first: 0x59 + 0x36 * 128 = 89 + 6912 =
    // 7001. The closing 12 opens the nested result, and the two digits skipped after it are its
    // length.
    ASSERT_EQ(line.substr(end, 8), "08d93612");
    ASSERT_EQ(line.substr(end + 10, 8), Format("0804100{0}", winner));
    std::string changed = line;
    // The last of the eight digits just checked is the winning camp. With winner 1 the line now
    // claims 2, and the failure reads 2 -> 1, from the record to the replay.
    changed[end + 17] = winner == 1 ? '2' : '1';
    EXPECT_THAT(
        Sandbox::CheckRecords(line + "\n" + changed).failures,
        ElementsAre(Format("line 2: battle 7001: modified: stuResult.ucWinCamp: {0} -> {1}", 3 - winner, winner)));
}

TEST_F(Replay, ALineThatCannotBeReadIsNamedWithWhatIsWrong) {
    PlayAndReport();
    const std::string line = server.Records()[0].ToLine();
    const std::size_t space = line.find(' ');
    BattleEndMessage elsewhere = server.Results()[0];
    elsewhere.set_idbattle(7009);
    // In turn: another battle's end message, half a byte too many, a set-up one byte short, an end
    // message one byte short, no separating space, a wrong first packet, and characters that are
    // not hexadecimal. Errors are matched by their beginning, so some stop where the details
    // start.
    const std::pair<std::string, std::string> bad[] = {
        {line.substr(0, space + 1) + ToHex(elsewhere.SerializeAsString()), "battle 7009 is not in the series set up"},
        {line + "0", "the end message: an odd number of hexadecimal digits"},
        {line.substr(0, space - 2) + line.substr(space), "the set-up ends inside a packet, "},
        {line.substr(0, line.size() - 2), "malformed battle.protobuff.CBattleEnd.stBattleEnd of "},
        {line.substr(space + 1), "a line holds the set-up and the end message, with one space between"},
        {ToHex(Sandbox::GamePacket{CommandOf(ES_Protocol::SC_BATTLE_END), 1, ""}.Recorded()) + line.substr(space),
         "the set-up holds packet 1049/1 where a battle's map cut belongs"},
        {"zz" + line, "the set-up: not a hexadecimal digit at position 0"},
    };
    for (const auto& [text, error] : bad) {
        const Sandbox::RecordsChecked checked = Sandbox::CheckRecords(line + "\n" + text);
        EXPECT_EQ(checked.alike, 1u);
        EXPECT_THAT(checked.failures, ElementsAre(StartsWith("line 2: " + error))) << error;
    }
}

TEST_F(Replay, TheErrorReplayPostsTheTraceOfTheDisputedBattle) {
    const Ending live = PlayAndReport();
    // The posted trace carries a dated file name, so the clock is held to keep the expected text
    // the same on any day. ScopeExit releases it even when an ASSERT leaves the test early.
    Clock::Freeze(std::chrono::sys_days(std::chrono::year(2021) / 1 / 15));
    const ScopeExit thaw(&Clock::Thaw);
    FightErrorSystem::Instance().PlayErrorback("first", recordings.Url("7001"), "");
    // A second request while the first is running gets a notice and nothing more: the trace below
    // still bears the name first. The first request's own "wait" is missing because RunErrorReplay
    // clears the notices.
    ASSERT_TRUE(RunErrorReplay("http://127.0.0.1:1/ignored"));
    EXPECT_THAT(upper.notices, ElementsAre("close", "{104680013}"));
    // Emptied here so that the comparison at the end cannot pass on the old text.
    const std::string trace = std::exchange(upper.postedLog, "");
    EXPECT_TRUE(trace.starts_with("name :\nerror20211_battlePlayError_first.bin\ninfo:\nf0_random seed:7002\n"))
        << trace.substr(0, 200);
    EXPECT_NE(trace.find("_random num:"), std::string::npos);
    EXPECT_NE(trace.find(live.lastTraceLines), std::string::npos);
    // The trace stops with the frame in which the live battle ended.
    EXPECT_EQ(trace.find(Format("f{0}_", live.frame + 1)), std::string::npos);
    // The error replay runs in a battle of its own: the one on screen gets no data and no scene is
    // entered.
    EXPECT_EQ(shown.FightModel().GetBattleId(1), 0u);
    EXPECT_THAT(entered, IsEmpty());
    // The replay's own battle is let go once its trace is posted.
    const FightManage& replayed = *FightErrorSystem::Instance().Fight();
    EXPECT_EQ(replayed.FightModel().GetBattleId(1), 0u);
    EXPECT_EQ(replayed.Users().GetUserNum(FightCamp::Atk) + replayed.Users().GetUserNum(FightCamp::Def), 0u);

    FightErrorSystem::Instance().PlayErrorback("first", recordings.Url("7001"), "");
    ASSERT_TRUE(RunErrorReplay(""));
    EXPECT_TRUE(upper.postedLog == trace);
}

TEST_F(Replay, AnErrorReplayAlwaysComesToAnEnd) {
    const std::string whole = setup.Recording();
    ASSERT_TRUE(RunErrorReplay(recordings.Url("absent")));
    EXPECT_THAT(upper.notices, ElementsAre("wait", "close", StartsWith("战斗回放 error:")));
    // A recording that is empty or lacks its last byte closes the wait display without an error
    // text.
    for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() - 1)}) {
        ASSERT_TRUE(RunErrorReplay(Serve(bytes)));
        EXPECT_THAT(upper.notices, ElementsAre("wait", "close"));
    }
    FightErrorSystem::Instance().PlayErrorback("case", Serve(whole), "");
    // Stops the coroutines before the loop has turned even once; the replay must still count as
    // over, with no trace posted.
    CoroutineManager::ForceStopPrivateCoroutine();
    ASSERT_TRUE(RunErrorReplay(""));
    EXPECT_EQ(upper.postedLog, "");

    setup.parameters.set_dwbatmode(512);
    // The last packet is there twice, and the replay still has to run and post a trace.
    ASSERT_TRUE(RunErrorReplay(Serve(setup.Recording() + setup.Packets().back().Recorded())));
    EXPECT_NE(std::exchange(upper.postedLog, ""), "");

    setup.sides[1].set_uccamp(3);
    ASSERT_TRUE(RunErrorReplay(Serve(setup.Recording())));
    EXPECT_THAT(upper.notices, ElementsAre("wait", "close"));
    // Taking the error here also keeps it from failing the check in the fixture's destructor.
    EXPECT_THAT(log.TakeErrors(), Contains("battle 7001 does not start"));
    ExpectTheNextSeriesToWork();
}

TEST_F(Replay, APlaybackThatFailsHidesItsWaitStateAndLeavesNoMark) {
    const std::string whole = setup.Recording();
    const auto expectFailure = [&](
                                   const std::string& url, const std::function<void()>& meanwhile = [] {}) {
        upper.notices.clear();
        FightPlaybackMgr::instance().Playback(url, "", 0, "");
        // Runs after the request but before the loop turns, so an interruption arrives while the
        // playback is still loading.
        meanwhile();
        // The first notice is the wait state being shown; the second has to be its end. An ASSERT
        // in this lambda leaves the lambda only, and the next case still runs.
        ASSERT_TRUE(RunUntil([&] { return upper.notices.size() > 1; }));
        EXPECT_EQ(upper.notices[1], "hide");
        EXPECT_FALSE(shown.FightModel().PlayBackHistory);
        EXPECT_EQ(shown.FightModel().GetBattleData(1, 1), nullptr);
        EXPECT_EQ(upper.map, 0u);
    };
    expectFailure(recordings.Url("absent"));
    EXPECT_THAT(upper.notices.back(), StartsWith("战斗回放 error:"));
    expectFailure(Serve(""));
    expectFailure(Serve(whole.substr(0, whole.size() - 1)));
    // Here the recording itself is whole; the stop alone must be enough to hide the wait state and
    // clear the marks.
    expectFailure(Serve(whole), [] { FightPlaybackMgr::instance().StopAll(); });
    expectFailure(Serve(whole), &CoroutineManager::ForceStopPrivateCoroutine);
    EXPECT_THAT(entered, IsEmpty());
    ExpectTheNextSeriesToWork();
}

using ReplayLimits = ReplyLimitsOf<Replay>;

TEST_F(ReplayLimits, ARecordingPastItsSizeOrTimeLimitFailsAsAnyDownloadDoes) {
    using namespace std::chrono_literals;
    const std::string url = replies.Url("/7001");
    failures = [this] {
        // This local list hides the fixture's battle manager of the same name. The exchange
        // empties the notices, so each failure is handed over once.
        std::vector<std::string> shown;
        std::ranges::copy_if(std::exchange(upper.notices, {}), std::back_inserter(shown),
                             [](const std::string& notice) { return notice.starts_with("战斗回放 error:"); });
        return shown;
    };
    // The size limit is 8 * 1024 * 1024 = 8388608.
    ExpectLimits("战斗回放 error:", url, 8388608, 60s, [&] { FightPlaybackMgr::instance().Playback(url, "", 0, ""); });
    EXPECT_FALSE(shown.FightModel().PlayBackHistory);
}

/// Keeps the error lines of the battles, and leaves the rest to the engine's services.
struct LoggedServices : FightServices {
    explicit LoggedServices(FightServices& engine) : engine(engine) {}

    void DownloadRecording(const std::string& url, std::function<void(const RecordingDownload&)> onEnd) override {
        // Downloads still go through the engine, so a test sees real failures; the error lines
        // stop here and do not reach the engine's services.
        engine.DownloadRecording(url, std::move(onEnd));
    }
    void LogError(const std::string& line) override { lines.push_back(line); }

    FightServices& engine;
    std::vector<std::string> lines;
};

TEST_F(Replay, APlaybackKeepsItsSettlementAddressAndLogsWhatFailedWithTheAddress) {
    LoggedServices logged(services);
    // Declared after logged, so the wiring is undone before the object it refers to goes away.
    const FightServices::Wiring wired(logged);
    const std::string absent = recordings.Url("absent");
    const auto playback = FightPlaybackMgr::instance().Playback(absent, "http://settle.example/7", 1, "Ada");
    EXPECT_EQ(playback->SettlementUrl(), "http://settle.example/7");
    ASSERT_TRUE(RunUntil([&] { return !logged.lines.empty(); }));
    EXPECT_THAT(logged.lines, ElementsAre(AllOf(StartsWith("战斗回放 error:"), EndsWith(",m_url:" + absent))));

    const std::string whole = setup.Recording();
    const std::string cut = Serve(whole.substr(0, whole.size() - 1));
    FightPlaybackMgr::instance().Playback(cut, "", 0, "");
    // Exactly one more line: a recording that arrives but is cut short is logged once, in words of
    // its own.
    ASSERT_TRUE(RunUntil([&] { return logged.lines.size() == 2; }));
    EXPECT_EQ(logged.lines[1], "the recording " + cut + " has no complete set-up");
}

} // namespace
} // namespace Vantor
