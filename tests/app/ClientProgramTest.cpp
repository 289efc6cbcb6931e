#include "app/ClientProgram.h"
#include "app/LogicApp.h"
#include "base/Files.h"
#include "platform/assets/Levels.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/host/Window.h"
#include "sandbox/server/UpdateServer.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

#include <chrono>

namespace Nimbus {
namespace {

using namespace std::chrono;

/// The client on the sample package, with the update server on the loopback address, stepped frame by frame. The
/// privacy clause is not shown at start.
class Client : public testing::Test {
protected:
    Client() {
        updateServer.AddTo(updatePort);
        updatePort.Start();
        WriteFile(data / "data/resource/config/system/platformcfg.ini",
                  "[PlatformHosts]\nUpdateHost=127.0.0.1:" + std::to_string(updatePort.Port()) +
                      "\n[PlatformCfg]\nSpecialOptions=0\n");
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

    /// Frames of 33 ms; the sockets and the loads run on threads, so the bound is real time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition) {
        const auto deadline = steady_clock::now() + minutes(1);
        while (!condition() && !Engine::Current().ExitCode()) {
            if (steady_clock::now() > deadline) {
                return false;
            }
            program->GetWindow().RunFrame(FrameSeconds);
        }
        return condition();
    }

    static constexpr float FrameSeconds = 0.033f;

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

} // namespace
} // namespace Nimbus
