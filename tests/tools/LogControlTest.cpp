#include "tools/LogControl.h"

#include "base/Files.h"
#include "base/Text.h"
#include "base/crypto/Crypto.h"
#include "framework/util/engine/FileHelper.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/http/HttpServer.h"

#include <filesystem>
#include <thread>

namespace Nimbus {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* WhiteKey = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
constexpr const char* BodyKey = "k3y!b0dy";
constexpr const char* DeviceId = "dev-77a1b2c9";

/// 5 March 2024, 07:04:09 in a zone 8 hours ahead of UTC.
Clock::UtcTime MorningInZone() {
    return sys_days(2024y / 3 / 4) + 23h + 4min + 9s;
}

struct LogControlTest : EngineTest {
    LogControlTest() {
        EngineLog::SetPrinting(false);
        Clock::Freeze(MorningInZone(), 8h);
        LogControl::SetServices(
            {.whiteInfoKey = WhiteKey, .bodyKey = BodyKey, .deviceId = DeviceId, .deviceModel = "Pixel 7"});
        Log::SetUploadKeys("0123456789abcdef0123456789abcdef", BodyKey);
        control = &Entity::Create("Log").AddComponent<LogControl>();
        Step();
    }

    ~LogControlTest() override {
        Clock::Thaw();
        LogControl::SetLogUrlClientBug("");
    }

    void Register(std::int32_t option, LogLevel level = LogLevel::DEBUG) {
        control->Targets() = LogControl::Switches::FromOption(option);
        control->SetLogLevel(level);
        control->RegisterLog(level);
    }

    static std::string FileText(std::string_view system, std::string_view date = "2024-03-05") {
        const std::string path = PathHelper::temporaryCachePath() + "/" + LogFiles::FileName(system, date);
        return std::filesystem::exists(path) ? ReadFile(path) : "<none>";
    }

    LogControl* control = nullptr;
};

TEST(LogSwitches, UnpackEachDigitOfTheOptionNumber) {
    struct Row {
        std::int32_t option;
        std::array<int, 6> expected; // Default, download, Battle, NBQueue, Plot, Remote
    };
    const Row rows[] = {
        {123456, {3, 2, 4, 5, 6, 1}},
        {1234567, {4, 3, 5, 6, 7, 12}},
        {100100, {0, 0, 1, 0, 0, 1}},
        {0, {0, 0, 0, 0, 0, 0}},
        // Truncation toward zero, each digit then one byte.
        {-1020, {255, 0, 0, 254, 0, 0}},
    };
    for (const Row& row : rows) {
        const LogControl::Switches switches = LogControl::Switches::FromOption(row.option);
        const std::array<int, 6> got{int(switches.DefaultLog), int(switches.DownloadLog), int(switches.BattleLog),
                                     int(switches.QueueLog),   int(switches.PlotLog),     int(switches.NetworkLog)};
        EXPECT_EQ(got, row.expected) << row.option;
    }
}

TEST_F(LogControlTest, WritesOneFilePerSystemAndDayWithTheTimeAndTheTextAsItIs) {
    Register(2100);
    Log::Write(LogLevel::INFO, "first {0} of {1}", 1, "two");
    Log::Write(LogLevel::WARN, "{0}", "holds {0}, a { and a }}");
    Log::Write(LogLevel::INFO, LogChannel("Battle"), "console only");
    Log::Write(LogLevel::INFO, LogChannel("Plot"), "not registered on");
    EXPECT_EQ(FileText("Default"), "[2024-03-05 07:04:09] first 1 of two\n"
                                   "[2024-03-05 07:04:09] holds {0}, a { and a }}\n");
    EXPECT_EQ(FileText("Battle"), "<none>");
    EXPECT_EQ(FileText("Plot"), "<none>");
    EXPECT_EQ(control->OutputSystems(), "Default+Battle");
    EXPECT_TRUE(control->IsLogSystemOpen("Battle"));
    EXPECT_FALSE(control->IsLogSystemOpen("Plot"));
}

TEST_F(LogControlTest, ItsFirstFrameEnablesTheFilesPublishesItAndRegistersAtItsLevel) {
    LogControl& fresh = Entity::Create("Log").AddComponent<LogControl>();
    fresh.Targets() = LogControl::Switches::FromOption(2000);
    fresh.SetLogLevel(LogLevel::WARN);
    EXPECT_FALSE(fresh.FileLogEnable());
    Step();
    EXPECT_EQ(LogControl::instance(), &fresh);
    EXPECT_TRUE(fresh.FileLogEnable());
    EXPECT_TRUE(fresh.IsLogSystemOpen("Default"));
    Log::Write(LogLevel::INFO, "below the level");
    Log::Write(LogLevel::WARN, "at the level");
    EXPECT_EQ(FileText("Default"), "[2024-03-05 07:04:09] at the level\n");
}

TEST_F(LogControlTest, KeepsTheFirstDayAcrossMidnightAndRegistersTheHookOnce) {
    Clock::Freeze(sys_days(2024y / 3 / 5) + 15h + 59min + 58s, 8h);
    Register(2000);
    control->RegisterLog(LogLevel::DEBUG);
    Log::Write(LogLevel::INFO, "before");
    Clock::Advance(3s);
    Log::Write(LogLevel::INFO, "after");
    EXPECT_EQ(FileText("Default", "2024-03-05"), "[2024-03-05 23:59:58] before\n[2024-03-06 00:00:01] after\n");
    EXPECT_EQ(FileText("Default", "2024-03-06"), "<none>");
}

TEST_F(LogControlTest, WritesNothingAtTheStartLevelOrWhileFileWritingIsOff) {
    Register(2000, LogLevel::END);
    Log::Write(LogLevel::WARN, "at the end level");
    EXPECT_EQ(FileText("Default"), "<none>");

    control->RegisterLog(LogLevel::INFO);
    control->SetFileLogEnable(false);
    Log::Write(LogLevel::WARN, "while off");
    EXPECT_EQ(FileText("Default"), "<none>");
    control->SetFileLogEnable(true);
    Log::Write(LogLevel::DEBUG, "below the level");
    Log::Write(LogLevel::INFO, "back on");
    EXPECT_EQ(FileText("Default"), "[2024-03-05 07:04:09] back on\n");
}

TEST_F(LogControlTest, TheRemoteDetailSwitchDecidesBetweenDetailAndTheRemoteFile) {
    Register(0);
    EXPECT_FALSE(control->IsRemoteDetailLog());
    Register(200000);
    EXPECT_TRUE(control->IsRemoteDetailLog());
    const ValueList arguments{7};
    control->OnRemoteFileLog("frame {0} while detailed", arguments);
    control->SetRemoteDetailLog(false);
    EXPECT_FALSE(control->IsRemoteDetailLog());
    control->OnRemoteFileLog("frame {0} in the file", arguments);
    control->OnRemoteFileLog("bad pattern {1}", arguments);
    EXPECT_EQ(FileText("Remote"), "[2024-03-05 07:04:09] frame 7 in the file\n");

    // Twelve is on, but writes no file.
    Register(1200000);
    control->SetRemoteDetailLog(true);
    EXPECT_TRUE(control->IsRemoteDetailLog());
    control->CloseLogFiles();
    std::filesystem::remove(PathHelper::temporaryCachePath() + "/" + LogFiles::FileName("Remote", "2024-03-05"));
    Log::Write(LogLevel::INFO, LogChannel("Remote"), "twelve");
    EXPECT_EQ(FileText("Remote"), "<none>");
}

TEST_F(LogControlTest, AFileThatDoesNotOpenIsReportedOnceAndOnlyItsLinesAreLost) {
    Register(22000);
    std::filesystem::create_directories(PathHelper::temporaryCachePath() + "/" +
                                        LogFiles::FileName("Default", "2024-03-05"));
    Log::Write(LogLevel::INFO, "lost one");
    Log::Write(LogLevel::INFO, "lost two");
    Log::Write(LogLevel::INFO, LogChannel("download"), "kept");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The log file of Default does not open")));
    EXPECT_EQ(FileText("download"), "[2024-03-05 07:04:09] kept\n");
}

TEST_F(LogControlTest, LinesFromManyThreadsStayWholeWhileTheFilesCloseAndTheControlGoes) {
    Register(2000);
    constexpr int Threads = 4;
    constexpr int Lines = 300;
    std::vector<std::jthread> writers;
    for (int thread = 0; thread < Threads; ++thread) {
        writers.emplace_back([thread] {
            for (int line = 0; line < Lines; ++line) {
                Log::Write(LogLevel::INFO, "thread {0} line {1} ends here", thread, line);
            }
        });
    }
    for (int close = 0; close < 50; ++close) {
        control->CloseLogFiles();
    }
    writers.clear();
    const std::string text = FileText("Default");
    const std::vector<std::string_view> lines = Split(text, '\n', EmptyParts::Skip);
    EXPECT_EQ(lines.size(), std::size_t{Threads * Lines});
    for (const std::string_view line : lines) {
        EXPECT_TRUE(line.starts_with("[2024-03-05 07:04:09] thread ") && line.ends_with(" ends here")) << line;
    }

    // Gone with its object: the hook no longer writes, and lines in flight find their files.
    std::jthread late([] {
        for (int line = 0; line < Lines; ++line) {
            Log::Write(LogLevel::INFO, "late {0}", line);
        }
    });
    control->GetEntity().DestroyNow();
    late.join();
    const std::size_t written = Split(FileText("Default"), '\n', EmptyParts::Skip).size();
    Log::Write(LogLevel::INFO, "after the control");
    EXPECT_EQ(Split(FileText("Default"), '\n', EmptyParts::Skip).size(), written);
    EXPECT_EQ(LogControl::instance(), nullptr);
}

/// Logs a line while the engine stops its systems, after every component has heard of the quit.
struct LineAtStop final : System {
    void Stop() override { Log::Write(LogLevel::INFO, "while the engine stops"); }
};

TEST_F(LogControlTest, AQuitClosesTheFilesAndWritesNoLineAfterIt) {
    Register(2000);
    Log::Write(LogLevel::INFO, "before the quit");
    Engine::Get<LineAtStop>();
    RestartEngine();
    control = nullptr;
    EXPECT_EQ(FileText("Default"), "[2024-03-05 07:04:09] before the quit\n");
}

TEST(LogTimeStamp, CountsSecondsSince2019RoundingAHalfToEven) {
    const sys_days start = 2019y / 1 / 1;
    const std::pair<Clock::UtcTime, std::int64_t> rows[] = {
        {start + 1min, 60},     {start + 500ms, 0},
        {start + 1500ms, 2},    {start + 2500ms, 2},
        {start + 2500001us, 3}, {start + 2499999us, 2},
        {start - 1500ms, -2},   {sys_days(2024y / 3 / 5) + 7h + 4min + 9s, 163321449},
    };
    for (const auto& [time, expected] : rows) {
        EXPECT_EQ(LogControl::GetTimeStamp(time), expected) << time.time_since_epoch().count();
    }
}

TEST_F(LogControlTest, AnEntryMatchesOnAPartOfTheDeviceIdWithFourNumberPieces) {
    struct Row {
        const char* info;
        bool matches;
    };
    const Row rows[] = {
        {"a1b2_60_2", false},
        {"zz_60_2_1", false},
        {"a1b2_sixty_2_1", false},
        {"a1b2_inf_2_1", false},
        {"a1b2_nan_2_1", false},
        {"a1b2_1e39_2_1", false},
        {"a1b2_60_2.5_1", false},
        {"a1b2_60_2_9999999999", false},
        {"", false},
        {"a1b2_60_2_1", true},
        {"__a1b2__60_2_4_extra", true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(control->ParseAccountInfo(row.info), row.matches) << row.info;
    }
    EXPECT_EQ(control->GetLogLevel(), LogLevel::INFO);
    EXPECT_EQ(control->SendLogPeriodSecond(), 60.0f);
    EXPECT_EQ(control->Targets().PlotLog, LogTarget(4));
    EXPECT_FALSE(control->IsAutoSendLog());
}

/// The whitelist service and the two log services on loopback, which decipher and count what they receive.
struct WhitelistTest : LogControlTest {
    WhitelistTest() {
        services.Post("/interface/clientapi/getwhiteinfo.php",
                      [this](const httplib::Request& request, httplib::Response& response) {
                          const std::lock_guard lock(mutex);
                          requests.push_back(DesDecrypt(BodyKey, BodyKey, FromBase64(request.body)));
                          response.set_content(reply, "application/json");
                      });
        services.Post("/api/ClientBug", [this](const httplib::Request& request, httplib::Response&) {
            const std::lock_guard lock(mutex);
            batches.push_back(DesDecrypt(BodyKey, BodyKey, FromBase64(request.body)));
        });
        services.Start();
        Clock::Freeze(sys_days(2019y / 1 / 1) + 1min, 8h);
        control->SetGetWhiteInfoUrl(services.Url("/interface/clientapi/getwhiteinfo.php"));
        LogControl::SetLogUrlClientBug(services.Url("/api/ClientBug"));
        Register(2000, LogLevel::WARN);
    }

    ~WhitelistTest() override { Log::StopAutoSendLogMsg(); }

    std::size_t Count(const std::vector<std::string>& list) {
        const std::lock_guard lock(mutex);
        return list.size();
    }

    /// Runs one exchange to its end.
    void Exchange() {
        const RoutineHandle exchange = Start(control->IERequestLogWhitelist());
        ASSERT_TRUE(StepUntil([&] { return !exchange.IsRunning(); }));
    }

    HttpServer services;
    std::mutex mutex;
    std::string reply;
    std::vector<std::string> requests;
    std::vector<std::string> batches;
};

TEST_F(WhitelistTest, ASignedRequestAndAMatchingEntryTurnTheDeviceToUploads) {
    reply =
        R"({"code":"0","data":"{\"info\":\"x_60_2\"},not json,{\"info\":\"a1b2_0.5_2_1\"},{\"info\":\"a1b2_9_3_3\"}"})";
    Exchange();
    EXPECT_THAT(requests, ElementsAre("signtime=60&sign=" + ToHex(Md5("signtime=60" + std::string(WhiteKey)))));
    EXPECT_EQ(control->GetLogLevel(), LogLevel::INFO);
    EXPECT_EQ(control->SendLogPeriodSecond(), 1.0f);
    EXPECT_EQ(control->Targets().PlotLog, LogTarget::Console);
    EXPECT_EQ(control->Targets().DefaultLog, LogTarget::None);
    EXPECT_EQ(control->OutputSystems(), "Plot");
    EXPECT_FALSE(control->IsAutoSendLog());

    EngineLog::Info("an engine message for the upload");
    ASSERT_TRUE(StepUntil([&] { return Count(batches) > 0; }));
    const std::lock_guard lock(mutex);
    EXPECT_THAT(batches.front(), HasSubstr("access_token=510_"));
    const std::string data = batches.front().substr(batches.front().find("&data=") + 6);
    EXPECT_THAT(FromBase64(data), HasSubstr("an engine message for the upload"));
    EXPECT_THAT(FromBase64(data), HasSubstr(R"("client_type":"Pixel 7")"));
}

TEST_F(WhitelistTest, ALaterMatchUploadsAtItsOwnPeriod) {
    // An hour first: nothing would be packed while the test runs.
    reply = R"({"code":0,"data":"{\"info\":\"a1b2_3600_2_1\"}"})";
    Exchange();
    reply = R"({"code":0,"data":"{\"info\":\"a1b2_1.5_1_10\"}"})";
    Exchange();
    EXPECT_EQ(control->SendLogPeriodSecond(), 1.5f);
    EXPECT_EQ(control->GetLogLevel(), LogLevel::DEBUG);
    EXPECT_EQ(control->OutputSystems(), "NBQueue");
    EngineLog::Info("after the second answer");
    ASSERT_TRUE(StepUntil([&] { return Count(batches) > 0; }));
    const std::lock_guard lock(mutex);
    const std::string data = batches.front().substr(batches.front().find("&data=") + 6);
    EXPECT_THAT(FromBase64(data), HasSubstr("after the second answer"));
}

TEST_F(WhitelistTest, ANegativeOrUnreadableAnswerChangesNothing) {
    const char* replies[] = {
        R"({"code":1,"data":"{\"info\":\"a1b2_9_3_3\"}"})",     R"({"data":"{\"info\":\"a1b2_9_3_3\"}"})",
        R"({"code":"0x0","data":"{\"info\":\"a1b2_9_3_3\"}"})", R"(<html>busy</html>)",
        R"({"code":0,"data":"{\"info\":\"ffff_9_3_3\"},,"})",
    };
    for (const char* text : replies) {
        reply = text;
        Exchange();
        EXPECT_EQ(control->GetLogLevel(), LogLevel::WARN) << text;
        EXPECT_TRUE(control->IsAutoSendLog()) << text;
    }
    reply = R"({"code":0,"data":"{\"info\":\"c9_2.5_1_100\"}"})";
    Exchange();
    EXPECT_EQ(control->GetLogLevel(), LogLevel::DEBUG);
    EXPECT_EQ(control->Targets().BattleLog, LogTarget::Console);
}

TEST_F(WhitelistTest, NoHostSendsNoRequestAndATransportErrorIsLogged) {
    control->SetGetWhiteInfoUrl("");
    control->RequestLogWhitelist();
    Step(5);
    EXPECT_EQ(Count(requests), 0u);

    control->SetGetWhiteInfoUrl("http://127.0.0.1:1/interface/clientapi/getwhiteinfo.php");
    control->RequestLogWhitelist();
    std::vector<std::string> errors;
    ASSERT_TRUE(StepUntil([&] {
        for (std::string& error : TakeErrors()) {
            errors.push_back(std::move(error));
        }
        return !errors.empty();
    }));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("IERequestLogWhitelist.error ")));
    EXPECT_TRUE(control->IsAutoSendLog());
}

TEST_F(WhitelistTest, TheErrorReportGoesToTheBugLogOnlyWithAnAddress) {
    control->SendLogToWebImmediately("battle 5 went astray");
    ASSERT_TRUE(StepUntil([&] { return Count(batches) == 1; }));
    {
        const std::lock_guard lock(mutex);
        const std::string data = batches.front().substr(batches.front().find("&data=") + 6);
        EXPECT_THAT(FromBase64(data), HasSubstr("battle 5 went astray"));
    }
    LogControl::SetLogUrlClientBug("");
    control->SendLogToWebImmediately("nowhere");
    Step(10);
    EXPECT_EQ(Count(batches), 1u);
}

} // namespace
} // namespace Nimbus
