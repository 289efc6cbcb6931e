#include "bench/app/Town.h"

#include "app/GameInstance.h"
#include "base/Files.h"
#include "base/Format.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/core/Engine.h"
#include "platform/host/Window.h"
#include "sandbox/tour/input/LoginInput.h"
#include "sandbox/tour/input/TourInput.h"
#include "tests/support/Paths.h"
#include "world/scene/NBGameScene.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Nimbus::Bench {

namespace {

/// Far more than a launch takes, even on a loaded machine.
constexpr auto LaunchBound = std::chrono::minutes(2);

bool InTown() {
    const NBGameScene& scene = GameInstance::scene();
    const std::shared_ptr<SceneCharacter>& trainer = GameInstance::mainChar();
    return scene.mainType == SceneMainType::MainScene && scene.isLoadCompate && !scene.IsLoading && trainer &&
           trainer->ID() != 0 && trainer->IsDone();
}

/// A login window and what a player gives it once it is ready, answered once.
struct LoginInput {
    // Points at a string literal, so ReachTown can keep the pointer for its error text without
    // copying.
    const char* window;
    std::function<bool()> ready;
    std::function<void()> give;
    bool given = false;
};

/// The later windows first, since they open over the earlier ones. A start whose server and account are stored needs
/// the login window's press alone.
std::vector<LoginInput> LoginInputs() {
    return {
        {"the account window", [typing = Tour::Typing()]() mutable { return Tour::AccountTyped(typing); },
         [] { Tour::ClickButton("AccountManager", "Enter"); }},
        {"the server list", [framesSinceClick = 0]() mutable { return Tour::ServerListShown(framesSinceClick); },
         &Tour::PickTheServer},
        {"the login window", &Tour::LoginWindowShown, [] { Tour::ClickButton("Login", "Enter"); }},
    };
}

/// Gives the first ready window its input; returns that window, or null.
const char* AnswerLogin(std::vector<LoginInput>& inputs) {
    // The search stops at the first ready window, so the checks behind it do not run on that call
    // and their captured state stays as it was.
    const auto ready = std::ranges::find_if(inputs, [](LoginInput& input) { return !input.given && input.ready(); });
    if (ready == inputs.end()) {
        return nullptr;
    }
    ready->give();
    // Marked only after the input was given; an exception from `give` leaves it unset and ends the
    // run in ReachTown.
    ready->given = true;
    return ready->window;
}

} // namespace

void PointAtServers(const std::string& data, const Sandbox::StandInPorts& ports) {
    const auto host = [](int port) { return Format("127.0.0.1:{0}", port); };
    WriteFile(
        data + "/data/resource/config/system/platformcfg.ini",
        Format("[PlatformHosts]\nRemoteHost={0}\nLoginHost={1}\nUpdateHost={2}\n[PlatformCfg]\nSpecialOptions=0\n",
               host(ports.game), host(ports.login), host(ports.update)));
}

ClientOptions TownClient(const std::string& data) {
    return {.package = BuildPath("sandbox/package"), .data = data, .width = Width, .height = Height, .headless = true};
}

void ReachTown(ClientProgram& client) {
    const auto deadline = std::chrono::steady_clock::now() + LaunchBound;
    std::vector<LoginInput> inputs = LoginInputs();
    const char* answered = "none";
    // Holds `answered` by reference, so the message names the window answered last at the time of
    // the failure.
    const auto stop = [&answered](std::string_view why) {
        throw std::runtime_error(
            Format("the client did not reach the town: {0}; the last window answered was {1}", why, answered));
    };
    while (!InTown()) {
        if (Engine::Current().ExitCode()) {
            stop("it ended");
        }
        if (std::chrono::steady_clock::now() > deadline) {
            stop("it took more than two minutes");
        }
        // The step is a fixed thirtieth of a second however long the frame takes to make, while
        // the deadline runs on the real clock.
        client.GetWindow().RunFrame(FrameSeconds);
        try {
            if (const char* window = AnswerLogin(inputs)) {
                answered = window;
            }
        } catch (const std::runtime_error& error) {
            stop(error.what());
        }
    }
}

// Members are built in the order of their declaration, so the servers have their ports and the
// folder exists when the lambda writes the configuration. They are destroyed in reverse, the
// client first.
TownVisit::TownVisit()
    : m_servers({}, BuildPath("sandbox/patches")), m_client([this] {
          PointAtServers(m_data.Path(), m_servers.Ports());
          return TownClient(m_data.Path());
      }()) {
    ReachTown(m_client);
}

int RunReporting(std::string_view name, const std::function<void()>& benchmark) {
    try {
        benchmark();
        return 0;
    } catch (const std::exception& error) {
        // A string_view need not end in a null character, so its length is passed along with it.
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(name.size()), name.data(), error.what());
        return 1;
    }
}

} // namespace Nimbus::Bench
