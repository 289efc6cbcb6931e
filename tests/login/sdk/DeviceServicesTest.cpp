#include "base/Clock.h"
#include "base/Files.h"
#include "framework/routines/CoroutineManager.h"
#include "login/sdk/ScreenShotMgr.h"
#include "login/sdk/SoundRecorder.h"
#include "login/sdk/UrlOpener.h"
#include "platform/assets/Texture.h"
#include "tests/login/sdk/SdkTest.h"
#include "tests/support/graphics/GraphicsTest.h"

#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(SoundRecorder, WithoutADeviceRemembersTheFileAndReportsOnlyWhenAsked) {
    SoundRecorder& recorder = SoundRecorder::instance();
    std::vector<std::string> finished;
    recorder.onSoundRecorderFinish("/early.amr");
    recorder.StartRecord("/voice/1.amr", 30);
    EXPECT_EQ(recorder.m_curFileName, "/voice/1.amr");
    recorder.StopRecord([&](const std::string& file) { finished.push_back(file); });
    EXPECT_THAT(finished, IsEmpty());
    recorder.onSoundRecorderFinish("/voice/1.amr");
    EXPECT_THAT(finished, ElementsAre("/voice/1.amr"));
    EXPECT_EQ(recorder.GetMaxAmplitude(), 0);
}

class ScreenShots : public SdkTestOf<GraphicsTest> {
protected:
    ScreenShots() { CoroutineManager::Init(Entity::Create().AddComponent<TestHost>()); }

    std::vector<std::string> reported;
};

TEST_F(ScreenShots, SavesTheScreenUnderATimeStampAndOnlyTheLastRequestReports) {
    // 2026-03-07 09:05:04.654321 local time, eight hours ahead of UTC.
    using namespace std::chrono;
    Clock::Freeze(
        Clock::UtcTime(sys_days(year(2026) / 3 / 7) + hours(1) + minutes(5) + seconds(4) + microseconds(654321)),
        hours(8));
    ScreenShotMgr::instance().CaptureScreen("",
                                            [this](const std::string& path) { reported.push_back("first " + path); });
    ScreenShotMgr::instance().CaptureScreen("", [this](const std::string& path) { reported.push_back(path); });
    ASSERT_TRUE(StepUntil([&] { return !reported.empty(); }));
    Step(3);
    ASSERT_EQ(reported.size(), 1u);
    const std::string folder = Folders::Writable() + "/ScreenShot/";
    ASSERT_TRUE(reported[0].starts_with(folder)) << reported[0];
    EXPECT_EQ(reported[0].substr(folder.size()), "20260307090504654321.png");
    Clock::Thaw();
    const std::shared_ptr<Texture> shot = Texture::FromPng(ReadFile(reported[0]));
    EXPECT_EQ(shot->Width(), 64);
    EXPECT_THAT(LinesWith("mrfenxiang,CaptureScreen,m_shotDone"), testing::SizeIs(1));
}

class HeadlessScreenShots : public SdkTest {
protected:
    HeadlessScreenShots() { CoroutineManager::Init(Entity::Create().AddComponent<TestHost>()); }
};

TEST_F(HeadlessScreenShots, AFailedWriteIsLoggedAndReportedWithAnEmptyPath) {
    std::vector<std::string> reported;
    const std::string path = Folders::Writable() + "/shot.png";
    ScreenShotMgr::instance().CaptureScreen(path, [&](const std::string& saved) { reported.push_back(saved); });
    ASSERT_TRUE(StepUntil([&] { return !reported.empty(); }));
    EXPECT_THAT(reported, ElementsAre(""));
    EXPECT_FALSE(FileExists(path));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path)));
}

class DesktopOpener : public SdkTest {
protected:
    /// A program that writes how many arguments it got, and each on a line, into a file.
    std::string RecordingOpener() {
        const std::string program = Folders::Writable() + "/opener";
        WriteFile(program, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + Folders::Writable() + "/opened.txt\"\n");
        chmod(program.c_str(), 0700);
        return program;
    }

    std::string Opened() const { return TryReadFile(Folders::Writable() + "/opened.txt").value_or(""); }
};

TEST_F(DesktopOpener, PassesTheAddressAsOneArgumentThatNoShellReads) {
    SetAddressOpener(RecordingOpener());
    const std::string address = "https://example.test/a b?x=$(touch pwned)&y=`id`;rm -rf /";
    OpenAddress(address);
    ASSERT_TRUE(StepUntil([&] { return !Opened().empty(); }));
    EXPECT_EQ(Opened(), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

/// The processes, running or finished and not yet collected, whose parent is this one.
int ChildProcesses() {
    int children = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string stat = TryReadFile(entry.path().string() + "/stat").value_or("");
        const std::size_t name = stat.rfind(')');
        if (name == stat.npos) {
            continue;
        }
        // After the name come the state and the parent's id.
        std::istringstream fields(stat.substr(name + 1));
        std::string state;
        pid_t parent = 0;
        fields >> state >> parent;
        children += parent == getpid() ? 1 : 0;
    }
    return children;
}

TEST_F(DesktopOpener, CollectsTheOpenerOnceItEnds) {
    const int before = ChildProcesses();
    SetAddressOpener("true");
    OpenAddress("https://example.test/");
    EXPECT_TRUE(StepUntil([before] { return ChildProcesses() <= before; }));
}

TEST_F(DesktopOpener, RefusesWhatTheOpenerWouldTakeForAnOption) {
    SetAddressOpener(RecordingOpener());
    OpenAddress("--help");
    OpenAddress("");
    SetAddressOpener(Folders::Writable() + "/no-such-opener");
    OpenAddress("https://example.test/");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("--help"), HasSubstr("\"\""), HasSubstr("no-such-opener")));
    Step(5);
    EXPECT_EQ(Opened(), "");
}

} // namespace
} // namespace Nimbus
