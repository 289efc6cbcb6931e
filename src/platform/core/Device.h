#pragma once

#include <optional>
#include <string>

namespace Nimbus {

enum class Reachability { None, Mobile, Local };

enum class DeviceType { Unknown, Handheld, Console, Desktop };

struct ScreenInfo {
    int width = 1280;
    int height = 720;
    float dotsPerInch = 96;
};

/// The machine that the client runs on.
namespace Device {

/// Any thread may ask for these two.
std::string Name();
int MemoryMegabytes();

/// Read from the firmware's tables, /proc and uname; any thread may ask.
std::string Model();
DeviceType Type();
int ProcessorCount();
std::string ProcessorType();
std::string OperatingSystem();

/// Random, made on first use and kept in the preferences.
std::string Id();

/// The size of what is drawn to, in pixels. The host keeps it up to date.
ScreenInfo Screen();
void SetScreen(ScreenInfo screen);

/// Read from the network interfaces. Loopback counts as `Local`, since the servers may be on this machine.
Reachability NetworkReachability();
void InjectReachability(std::optional<Reachability> reachability);

} // namespace Device
} // namespace Nimbus
