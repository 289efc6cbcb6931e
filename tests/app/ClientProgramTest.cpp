#include "app/ClientProgram.h"
#include "app/LogicApp.h"
#include "app/StartUpHandler.h"
#include "base/Files.h"
#include "platform/assets/Levels.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Time.h"
#include "platform/host/Window.h"
#include "sandbox/server/UpdateServer.h"
#include "tests/support/Paths.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBText.h"
#include "ui/update/UpdateView.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace Nimbus {
namespace {

using namespace std::chrono;

/// Counts the frames of a stretch of wall-clock time from its first frame, and then ends the loop: the start-up
/// before that frame, slow in a checked build, is not part of the stretch.
class QuitAfter final : public Component {
public:
    milliseconds stretch{0};
    /// Outlives the loop, which ends this component with the engine.
    int* frames = nullptr;

private:
    void OnFrame() override {
        const steady_clock::time_point now = steady_clock::now();
        if (*frames == 0) {
            m_start = now;
        }
        ++*frames;
        if (now - m_start >= stretch) {
            Engine::Current().Quit();
        }
    }

    steady_clock::time_point m_start;
};

/// The client on the sample package, with the update server on the loopback address, stepped frame by frame. The
/// privacy clause is not shown at start.
class Client : public testing::Test {
protected:
    Client() {
        updateServer.AddTo(updatePort);
        updatePort.Start();
        WriteFile(data / "data/resource/config/system/platformcfg.ini",
                  "[PlatformHosts]\nUpdateHost=127.0.0.1:" + std::to_string(updatePort.Port()) +
                      "\n[PlatformCfg]\nSpecialOptions=0\n"
                      // Every log system on the console from its errors up.
                      "LogLevel=4\nLogOption=111111\n");
    }

    void Open() {
        program.emplace(ClientOptions{.package = BuildPath("sandbox/package"),
                                      .data = data.Path(),
                                      .width = 320,
                                      .height = 180,
                                      .headless = true});
        EngineLog::Subscribe({&m_listener, [this](const std::string& message, const std::string&, LogKind kind) {
                                  if (kind == LogKind::Error || kind == LogKind::Exception) {
                                      errors.push_back(message);
                                  }
                              }});
    }

    /// Frames of 33 ms, each as long as it says: the sockets and the loads run on threads, and the client's waits for
    /// them are in game time, so frames run faster than the clock would time out a reply that a busy machine delays.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition) {
        const auto deadline = steady_clock::now() + minutes(1);
        while (!condition() && !Engine::Current().ExitCode()) {
            if (steady_clock::now() > deadline) {
                return false;
            }
            const auto frameEnd = steady_clock::now() + duration_cast<steady_clock::duration>(FrameLength);
            program->GetWindow().RunFrame(FrameSeconds);
            std::this_thread::sleep_until(frameEnd);
        }
        return condition();
    }

    /// The update screen while its dialog shows.
    static UpdateView* Dialog() {
        const std::vector<UpdateView*> views = Entity::FindAll<UpdateView>();
        return views.empty() || !views[0]->Tip || !views[0]->Tip->IsActive() ? nullptr : views[0];
    }

    static constexpr float FrameSeconds = 0.033f;
    static constexpr duration<float> FrameLength{FrameSeconds};

    TempFolder data;
    Sandbox::UpdateServer updateServer;
    Sandbox::PacketServer updatePort{"update"};
    std::optional<ClientProgram> program;
    std::vector<std::string> errors;

private:
    Shared m_listener;
};

TEST_F(Client, GoesFromTheFirstLevelThroughTheUpdateToTheMainLevel) {
    Open();
    EXPECT_EQ(Levels::Active(), "start");
    ASSERT_TRUE(RunUntil([] { return Levels::Active() == "game"; })) << testing::PrintToString(errors);
    EXPECT_TRUE(LogicApp::instance());
    EXPECT_THAT(updateServer.Requests(), testing::ElementsAre(1));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Client, AScriptThatFailsAtBootEndsOnTheUpdateDialogWhoseButtonQuits) {
    WriteFile(data / "data/resource/lua/luamain.lua", "LuaMain = {");
    Open();
    ASSERT_TRUE(RunUntil([] { return Dialog() != nullptr; })) << testing::PrintToString(errors);
    UpdateView* view = Dialog();
    EXPECT_THAT(view->TipContent->GetText(), testing::HasSubstr("luamain"));
    EXPECT_EQ(view->TipSureLbl->GetText(), "退出 Quit");
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("luamain")));
    view->TipSureBtn->onClickFunc();
    EXPECT_TRUE(RunUntil([] { return false; }) || Engine::Current().ExitCode());
}

TEST_F(Client, AnUnreachableUpdateServerIsShownWithTheInstalledVersionAsTheNewestAndThisSystemsError) {
    // A port on which nothing listens; the package ships version 1, and an earlier update installed 2.
    WriteFile(
        data / "data/resource/config/system/platformcfg.ini",
        "[PlatformHosts]\nUpdateHost=127.0.0.1:1\n[PlatformCfg]\nSpecialOptions=0\nLogLevel=4\nLogOption=111111\n");
    WriteFile(data / "data/resource/config/system/othersavecfg.ini", "[OtherSaveCfg]\nRealResVer=2\n");
    Open();
    ASSERT_TRUE(RunUntil([] { return Dialog() != nullptr; })) << testing::PrintToString(errors);
    const UpdateView* view = Dialog();
    EXPECT_EQ(view->CurVersionLbl->GetText(), "当前版本 Installed 2");
    EXPECT_EQ(view->LastestVersionLbl->GetText(), "最新版本 Newest 2");
    EXPECT_THAT(view->DesText->GetText(), testing::HasSubstr("(111: Connection refused)"));
    // Statistics and scripts keep the code they know.
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("10061")));
}

TEST_F(Client, TheLoopKeepsTheStartUpsFrameRateHeadlessAtThePrivacyGateAndPastIt) {
    constexpr auto Measured = milliseconds(1500);
    for (const bool gateShown : {true, false}) {
        const TempFolder fresh;
        WriteFile(fresh / "data/resource/config/system/platformcfg.ini",
                  "[PlatformHosts]\nUpdateHost=127.0.0.1:" + std::to_string(updatePort.Port()) +
                      (gateShown ? "\n" : "\n[PlatformCfg]\nSpecialOptions=0\n"));
        ClientProgram client({.package = BuildPath("sandbox/package"),
                              .data = fresh.Path(),
                              .width = 320,
                              .height = 180,
                              .headless = true});
        EXPECT_EQ(Time::TargetFrameRate(), StartUpHandler::FrameRate) << "before the first frame";
        Entity& quitter = Entity::Create("QuitAfter");
        quitter.KeepAcrossLevels();
        int frames = 0;
        QuitAfter& counter = quitter.AddComponent<QuitAfter>();
        counter.stretch = Measured;
        counter.frames = &frames;
        EXPECT_EQ(client.Run(), 0);
        const int most = StartUpHandler::FrameRate * Measured / seconds(1);
        EXPECT_LE(frames, most + 2) << "gate shown: " << gateShown;
        EXPECT_GE(frames, most / 2) << "gate shown: " << gateShown;
        EXPECT_EQ(Time::TargetFrameRate(), StartUpHandler::FrameRate);
    }
}

} // namespace
} // namespace Nimbus
