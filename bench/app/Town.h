#pragma once

#include "app/ClientProgram.h"
#include "sandbox/server/StandIns.h"

#include <string>

namespace Nimbus::Bench {

constexpr float FrameSeconds = 1.0f / 30;
constexpr int Width = 1280;
constexpr int Height = 720;

/// The client's data folder, pointed at the stand-in servers, with the privacy clause already agreed to.
void PointAtServers(const std::string& data, const Sandbox::StandInPorts& ports);
/// The headless client on the sample package.
ClientOptions TownClient(const std::string& data);
/// Steps frames as fast as they are made until the switch has loaded the town and the trainer stands there; false if
/// the client ends or takes minutes.
bool ReachTown(ClientProgram& client);

} // namespace Nimbus::Bench
