#pragma once

#include "app/ClientProgram.h"
#include "sandbox/server/StandIns.h"
#include "tests/support/Paths.h"

#include <functional>
#include <string>
#include <string_view>

namespace Nimbus::Bench {

constexpr float FrameSeconds = 1.0f / 30;
constexpr int Width = 1280;
constexpr int Height = 720;
/// The software renderer's drawing threads for a frame that is timed by the clock: as many as a phone's spare cores,
/// and few enough that other programs on the machine rarely take them.
constexpr const char* RendererThreads = "2";

/// The client's data folder, pointed at the stand-in servers, with the privacy clause already agreed to.
void PointAtServers(const std::string& data, const Sandbox::StandInPorts& ports);
/// The headless client on the sample package.
ClientOptions TownClient(const std::string& data);
/// Steps frames as fast as they are made, giving the login windows a player's clicks and typing, until the switch has
/// loaded the town and the trainer stands there. Throws, naming the last window answered, if the client ends first or
/// takes minutes.
void ReachTown(ClientProgram& client);
/// The stand-in servers, a data folder of its own pointed at them, and the headless client on the sample package,
/// which the constructor takes to the town as `ReachTown` does.
class TownVisit {
public:
    TownVisit();

    Window& GetWindow() { return m_client.GetWindow(); }

private:
    Sandbox::StandIns m_servers;
    TempFolder m_data;
    ClientProgram m_client;
};

/// Runs a benchmark and gives its exit code: 1, with the failure printed after `name`, if it throws.
int RunReporting(std::string_view name, const std::function<void()>& benchmark);

} // namespace Nimbus::Bench
