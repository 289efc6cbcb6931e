#include "tools/LogControl.h"

#include "base/Files.h"
#include "base/Text.h"
#include "base/crypto/Crypto.h"
#include "framework/util/engine/FileHelper.h"
#include "platform/core/Folders.h"
#include "platform/core/Unsaved.h"
#include "tests/support/disk/Damage.h"
#include "tests/support/disk/SmallDisk.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/http/HttpServer.h"
#include "tests/support/http/UnboundedReplies.h"
#include "tools/MemoryHelper.h"

#include <filesystem>
#include <thread>

namespace Nimbus {
namespace {

using namespace std::chrono;
using testing::AllOf;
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

    static std::string Cache() { return PathHelper::temporaryCachePath(); }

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

TEST_F(LogControlTest, AFileThatDoesNotOpenIsReportedOnceAndItsLinesWaitForIt) {
    Register(22000);
    const std::string blocked = Cache() + "/" + LogFiles::FileName("Default", "2024-03-05");
    std::filesystem::create_directories(blocked);
    Log::Write(LogLevel::INFO, "waits one");
    Log::Write(LogLevel::INFO, "waits two");
    Log::Write(LogLevel::INFO, LogChannel("download"), "kept");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(blocked), HasSubstr("Is a directory"))));
    EXPECT_EQ(FileText("download"), "[2024-03-05 07:04:09] kept\n");

    std::filesystem::remove(blocked);
    Log::Write(LogLevel::INFO, "three");
    EXPECT_EQ(FileText("Default"), "[2024-03-05 07:04:09] waits one\n[2024-03-05 07:04:09] waits two\n"
                                   "[2024-03-05 07:04:09] three\n");
    EXPECT_FALSE(Unsaved::Waits(blocked));
}

TEST_F(LogControlTest, ClearingTheCacheKeepsEveryLogFileAndTheLinesGoOn) {
    Register(2000);
    Log::Write(LogLevel::INFO, "before the clear");
    const std::string older = Cache() + "/" + LogFiles::FileName("Battle", "2024-03-01") + ".old";
    WriteFile(older, "an older part\n");
    WriteFile(Cache() + "/bundles/ui.ab", "bundle");
    WriteFile(Cache() + "/Game_notes.txt", "not a log");
    WriteFile(Cache() + "/Game_notes.log.bak", "not a log either");
    MemoryHelper::ClearCache();
    Log::Write(LogLevel::INFO, "after the clear");
    EXPECT_EQ(FileText("Default"), "[2024-03-05 07:04:09] before the clear\n[2024-03-05 07:04:09] after the clear\n");
    EXPECT_EQ(ReadFile(older), "an older part\n");
    for (const char* gone : {"/bundles", "/Game_notes.txt", "/Game_notes.log.bak"}) {
        EXPECT_FALSE(std::filesystem::exists(Cache() + gone)) << gone;
    }
}

TEST_F(LogControlTest, OnlyTheOwnerMayReadTheFilesAndTheirFolder) {
    namespace fs = std::filesystem;
    const auto mode = [](const std::string& path) { return fs::status(path).permissions() & fs::perms::all; };
    const std::string earlier = Cache() + "/" + LogFiles::FileName("Default", "2024-03-05");
    WriteFile(earlier, "[2024-03-04 22:10:51] from an earlier version\n");
    fs::permissions(earlier, fs::perms(0644));
    fs::permissions(Cache(), fs::perms(0755));
    Register(22000);
    Log::Write(LogLevel::INFO, "guarded");
    Log::Write(LogLevel::INFO, LogChannel("download"), "new");
    EXPECT_EQ(mode(Cache()), fs::perms::owner_all);
    EXPECT_EQ(mode(earlier), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(mode(Cache() + "/" + LogFiles::FileName("download", "2024-03-05")),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FileText("Default"), "[2024-03-04 22:10:51] from an earlier version\n[2024-03-05 07:04:09] guarded\n");

    // The folder deleted in the middle of the run is made again, as closed as before.
    fs::remove_all(Cache());
    Log::Write(LogLevel::INFO, "again");
    EXPECT_EQ(FileText("Default"), "[2024-03-05 07:04:09] again\n");
    EXPECT_EQ(mode(Cache()), fs::perms::owner_all);
}

TEST_F(LogControlTest, AFolderSharedWithOthersKeepsItsModeAndTheFilesStayTheOwners) {
    namespace fs = std::filesystem;
    fs::create_directories(Cache());
    fs::permissions(Cache(), fs::perms(01777));
    Register(2000);
    Log::Write(LogLevel::INFO, "in a shared folder");
    EXPECT_EQ(fs::status(Cache()).permissions() & (fs::perms::all | fs::perms::sticky_bit), fs::perms(01777));
    EXPECT_EQ(fs::status(Cache() + "/" + LogFiles::FileName("Default", "2024-03-05")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(LogControlTest, ByDefaultAFileMovesAsideAtAMegabyteAndSixFilesOfASystemStay) {
    namespace fs = std::filesystem;
    const std::string current = Cache() + "/" + LogFiles::FileName("Default", "2024-03-05");
    std::vector<std::string> days;
    for (const char* day : {"2024-02-23", "2024-02-24", "2024-02-26", "2024-02-27", "2024-02-28", "2024-03-01"}) {
        days.push_back(Cache() + "/" + LogFiles::FileName("Default", day));
        WriteFile(days.back(), "older\n");
    }
    // 30 bytes short of a megabyte: the first line, of 41 bytes, moves the file aside, which then counts among the
    // six others.
    WriteFile(current, std::string((1 << 20) - 30, '.'));
    Register(2000);
    Log::Write(LogLevel::INFO, "a line of 41 bytes");
    EXPECT_EQ(ReadFile(current), "[2024-03-05 07:04:09] a line of 41 bytes\n");
    EXPECT_EQ(fs::file_size(current + ".old"), std::uintmax_t{(1 << 20) - 30});
    for (std::size_t day = 0; day < days.size(); ++day) {
        EXPECT_EQ(fs::exists(days[day]), day >= 2) << days[day];
    }
}

TEST_F(LogControlTest, ALineLongerThanTheBoundStartsAnEmptyFileAndAFileThatCannotMoveStartsAgain) {
    namespace fs = std::filesystem;
    const std::string current = Cache() + "/" + LogFiles::FileName("Default", "2024-03-05");
    fs::create_directories(current + ".old/held");
    WriteFile(Cache() + "/" + LogFiles::FileName("Default", "2024-03-04"), "the day before\n");
    control->SetFileLimits({.fileBytes = 40, .keptFiles = 0});
    Register(2000);
    Log::Write(LogLevel::INFO, "longer than the forty bytes of a file");
    EXPECT_EQ(ReadFile(current), "[2024-03-05 07:04:09] longer than the forty bytes of a file\n");
    Log::Write(LogLevel::INFO, "the second");
    EXPECT_EQ(ReadFile(current), "[2024-03-05 07:04:09] the second\n");
    EXPECT_TRUE(fs::is_directory(current + ".old/held"));
    // None kept means the open one alone.
    EXPECT_FALSE(fs::exists(Cache() + "/" + LogFiles::FileName("Default", "2024-03-04")));
}

TEST_F(LogControlTest, ControlCharactersAreEscapedSoThatNoLineCanBeForged) {
    Register(2000);
    Log::Write(LogLevel::INFO, "{0}", "bad\n[2024-03-05 07:04:09] forged\r\x1b[31m\tred\x7f");
    Log::Write(LogLevel::INFO, "{0}", std::string("nul\0end", 7));
    EXPECT_EQ(FileText("Default"), "[2024-03-05 07:04:09] bad\\n[2024-03-05 07:04:09] forged\\r\\x1B[31m\tred\\x7F\n"
                                   "[2024-03-05 07:04:09] nul\\x00end\n");
}

TEST_F(LogControlTest, AControlCharacterIsEscapedWhereverItStandsAndOtherBytesStayAsTheyAre) {
    // Lines long enough to be read many bytes at a time, with the one control character deep inside, at the end,
    // or none but tabs and bytes above 0x7F.
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"fighter 12 casts sk\x1f"
         "ill 30041 on 7",
         "fighter 12 casts sk\\x1Fill 30041 on 7"},
        {"fighter 12 casts skill 3004\x7f"
         "1 on 7",
         "fighter 12 casts skill 3004\\x7F1 on 7"},
        {"fighter 12 casts skill 30041 on seven\x01", "fighter 12 casts skill 30041 on seven\\x01"},
        {"fighter\t12\tcasts\tskill\t30041\ton\t7", "fighter\t12\tcasts\tskill\t30041\ton\t7"},
        {"Kämpfer 12 wirkt Fähigkeit 30041 \xff\x80\x9f\xa0", "Kämpfer 12 wirkt Fähigkeit 30041 \xff\x80\x9f\xa0"},
    };
    Register(2000);
    std::string expected;
    for (const auto& [text, written] : cases) {
        Log::Write(LogLevel::INFO, "{0}", text);
        expected += "[2024-03-05 07:04:09] " + written + "\n";
    }
    EXPECT_EQ(FileText("Default"), expected);
}

TEST_F(LogControlTest, AFullFileMovesAsideAndOnlyTheNewestFilesOfASystemStay) {
    namespace fs = std::filesystem;
    const auto place = [](std::string_view system, std::string_view date, std::string_view tail = "") {
        const std::string path = Cache() + "/" + LogFiles::FileName(system, date) + std::string(tail);
        WriteFile(path, std::string(date) + "\n");
        return path;
    };
    const std::string oldest = place("Default", "2024-02-27");
    const std::string older = place("Default", "2024-02-28");
    const std::string firstPart = place("Default", "2024-03-01", ".old");
    const std::string lastDay = place("Default", "2024-03-01");
    const std::string otherSystem = place("Battle", "2024-02-20");
    const std::string stray = Cache() + "/Game_Default_notes.log";
    WriteFile(stray, "not a day\n");
    control->SetFileLimits({.fileBytes = 80, .keptFiles = 3});
    Register(2000);

    // 22 bytes of time, 17 of text and the line feed: two lines fill 80 bytes exactly, the third moves them aside.
    Log::Write(LogLevel::INFO, "line one of three");
    EXPECT_FALSE(fs::exists(oldest));
    EXPECT_FALSE(fs::exists(older));
    EXPECT_TRUE(fs::exists(firstPart));
    Log::Write(LogLevel::INFO, "line two of three");
    Log::Write(LogLevel::INFO, "third, a new part");
    const std::string current = Cache() + "/" + LogFiles::FileName("Default", "2024-03-05");
    EXPECT_EQ(ReadFile(current + ".old"), "[2024-03-05 07:04:09] line one of three\n"
                                          "[2024-03-05 07:04:09] line two of three\n");
    EXPECT_EQ(ReadFile(current), "[2024-03-05 07:04:09] third, a new part\n");
    EXPECT_FALSE(fs::exists(firstPart));
    EXPECT_EQ(ReadFile(lastDay), "2024-03-01\n");
    EXPECT_EQ(ReadFile(otherSystem), "2024-02-20\n");
    EXPECT_EQ(ReadFile(stray), "not a day\n");
}

/// The default system's file on a small disk that is full when the test begins.
struct FullDiskLogTest : LogControlTest {
    void SetUp() override {
        if (!disk.Mounted()) {
            GTEST_SKIP() << "a small disk is mounted only by root";
        }
        Folders::SetCache(disk.Path());
        Register(2000);
        disk.Fill();
    }

    std::string DefaultFile() const { return disk / LogFiles::FileName("Default", "2024-03-05"); }

    const SmallDisk disk{256};
    const CountedDiskFullNotice notice;
};

TEST_F(FullDiskLogTest, TheLinesWaitWithinABoundAndReachTheFileOnceThereIsRoom) {
    // 22 bytes of time, 1001 of text and the line feed: 64 lines fill what may wait to the byte, the 71 written
    // lose 7.
    const std::string text(1001, 'w');
    for (int line = 0; line < 71; ++line) {
        Log::Write(LogLevel::INFO, "{0}", text);
    }
    const std::string path = DefaultFile();
    EXPECT_EQ(ReadFile(path), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(path), HasSubstr("No space left on device"))));
    Step();
    EXPECT_EQ(notice.shown, 1);

    disk.MakeRoom();
    Log::Write(LogLevel::INFO, "room again");
    std::string expected;
    for (int line = 0; line < 64; ++line) {
        expected += "[2024-03-05 07:04:09] " + text + "\n";
    }
    expected += "[2024-03-05 07:04:09] 7 lines were lost while this file could not be written\n"
                "[2024-03-05 07:04:09] room again\n";
    EXPECT_TRUE(ReadFile(path) == expected) << ReadFile(path).size();
    EXPECT_FALSE(Unsaved::Waits(path));
    control->CloseLogFiles();
    Step(200);
    EXPECT_EQ(notice.shown, 1);
}

TEST_F(FullDiskLogTest, MetOnlyOnAnotherThreadItIsToldOnceAndTheLinesReachTheFileOnceThereIsRoom) {
    const auto logOnAWorker = [](const char* text) {
        std::thread([text] { Log::Write(LogLevel::INFO, "{0}", text); }).join();
    };
    logOnAWorker("first from a worker");
    logOnAWorker("second from a worker");
    const std::string path = DefaultFile();
    Step();
    EXPECT_EQ(notice.shown, 1);
    EXPECT_EQ(ReadFile(path), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(path), HasSubstr("No space left on device"))));

    disk.MakeRoom();
    logOnAWorker("room again");
    EXPECT_EQ(ReadFile(path), "[2024-03-05 07:04:09] first from a worker\n"
                              "[2024-03-05 07:04:09] second from a worker\n"
                              "[2024-03-05 07:04:09] room again\n");
    EXPECT_FALSE(Unsaved::Waits(path));
    Step(200);
    EXPECT_EQ(notice.shown, 1);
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

TEST_F(LogControlTest, AWhitelistReplyNestedDeepIsRefusedAndADeepEntrySkipped) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_FALSE(control->ApplyWhitelistReply(R"({"code":0,"data":)" + deep + "}"));
    EXPECT_FALSE(control->ApplyWhitelistReply(R"({"code":)" + deep + R"(,"data":"{\"info\":\"a1b2_7_3_10\"}"})"));
    EXPECT_TRUE(control->IsAutoSendLog());
    EXPECT_TRUE(
        control->ApplyWhitelistReply(R"({"code":0,"data":"{\"info\":)" + deep + R"(},{\"info\":\"a1b2_7_3_10\"}"})"));
    EXPECT_EQ(control->GetLogLevel(), LogLevel::WARN);
    EXPECT_EQ(control->SendLogPeriodSecond(), 7.0f);
    EXPECT_EQ(control->Targets().QueueLog, LogTarget::Console);
}

TEST_F(LogControlTest, AMatchingEntryTakesTheFilesToTheCacheFolderOfThatMoment) {
    Register(2000);
    const std::string moved = folder / "moved-cache";
    Folders::SetCache(moved);
    ASSERT_TRUE(control->ParseAccountInfo("a1b2_9_3_2000"));
    Log::Write(LogLevel::WARN, "after the entry");
    EXPECT_EQ(ReadFile(moved + "/" + LogFiles::FileName("Default", "2024-03-05")),
              "[2024-03-05 07:04:09] after the entry\n");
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

using WhitelistLimits = ReplyLimitsOf<LogControlTest>;

TEST_F(WhitelistLimits, AnAnswerPastItsSizeOrTimeLimitIsLoggedAndChangesNothing) {
    const std::string url = replies.Url("/interface/clientapi/getwhiteinfo.php");
    control->SetGetWhiteInfoUrl(url);
    Register(2000, LogLevel::WARN);
    // An entry for this device, which the padding would not keep from matching.
    replies.SetHead(R"({"code":0,"data":"{\"info\":\"a1b2_9_2_3\"}"})");
    const auto ask = [this] { control->RequestLogWhitelist(); };
    ExpectLimits("IERequestLogWhitelist.error ", url, 262144, 30s, ask);
    EXPECT_EQ(control->GetLogLevel(), LogLevel::WARN);
    EXPECT_TRUE(control->IsAutoSendLog());

    // Within the limit the same answer turns the device over.
    replies.trickle = false;
    replies.length = 262144;
    control->RequestLogWhitelist();
    ASSERT_TRUE(StepUntil([&] { return !control->IsAutoSendLog(); }));
    EXPECT_EQ(control->GetLogLevel(), LogLevel::INFO);
    Log::StopAutoSendLogMsg();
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
