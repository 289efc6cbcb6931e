/*
 * Answers questions about the host machine, some from the system and some from state that lives in
 * the engine. The screen and the injected reachability belong to a `System`, so they are made on
 * first use and end with the engine's run.
 */
#include "platform/core/Device.h"

#include "base/Format.h"
#include "platform/core/Engine.h"
#include "platform/core/Preferences.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <random>
#include <unistd.h>

namespace Nimbus::Device {

namespace {

struct State final : System {
    ScreenInfo screen;
    std::optional<Reachability> reachability;
};

} // namespace

std::string Name() {
    char name[256] = {};
    // The buffer starts as zeros and its last byte is held back, so even a name cut short is
    // terminated.
    return gethostname(name, sizeof name - 1) == 0 ? name : "unknown";
}

int MemoryMegabytes() {
    // Bytes shifted by 20 bits are megabytes: 2097152 pages of 4096 bytes give 8192.
    return static_cast<int>((sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE)) >> 20);
}

std::string Id() {
    const std::string key = "Engine.DeviceId";
    if (Preferences::GetText(key).empty()) {
        std::random_device random;
        Preferences::SetText(key, Format("{0:x8}{1:x8}{2:x8}{3:x8}", random(), random(), random(), random()));
        Preferences::Save();
    }
    return Preferences::GetText(key);
}

ScreenInfo Screen() {
    return Engine::Get<State>().screen;
}

void SetScreen(ScreenInfo screen) {
    Engine::Get<State>().screen = screen;
}

Reachability NetworkReachability() {
    // An injected value wins over the interfaces, and is the only way to get `Mobile` here.
    if (const auto injected = Engine::Get<State>().reachability) {
        return *injected;
    }
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return Reachability::None;
    }
    bool up = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        up = up || (entry->ifa_flags & IFF_RUNNING);
    }
    freeifaddrs(interfaces);
    return up ? Reachability::Local : Reachability::None;
}

void InjectReachability(std::optional<Reachability> reachability) {
    Engine::Get<State>().reachability = reachability;
}

} // namespace Nimbus::Device
