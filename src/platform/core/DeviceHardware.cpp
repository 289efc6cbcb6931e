/*
 * Describes the hardware and the system from small text files and `uname`. Nothing is cached, so
 * each call reads its sources again and shares no state with other threads. Where a file gives
 * nothing, the kernel's own answer or a default takes its place.
 */
#include "platform/core/Device.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <fstream>
#include <sys/utsname.h>
#include <unistd.h>

namespace Nimbus::Device {

namespace {

/// The first line of a small system file, trimmed; empty when it cannot be read.
std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return std::string(Trim(line));
}

/// The value of the first "key: value" or "key=value" line whose key is `key`.
std::string FindEntry(const char* path, std::string_view key, char separator) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        // Only the first separator splits, so a value may contain more of them. Padding around the
        // key is trimmed: "model name\t: Foo 3" matches "model name" and gives "Foo 3".
        const std::size_t at = line.find(separator);
        if (at != std::string::npos && Trim(std::string_view(line).substr(0, at)) == key) {
            return std::string(Trim(std::string_view(line).substr(at + 1)));
        }
    }
    return {};
}

utsname Kernel() {
    // Zeroed first, so that a failing `uname` leaves empty strings.
    utsname name{};
    uname(&name);
    return name;
}

} // namespace

std::string Model() {
    const std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    // A vendor without a product is not used; the answer is then the machine's architecture, such
    // as "x86_64".
    if (product.empty()) {
        return Kernel().machine;
    }
    return vendor.empty() ? product : vendor + " " + product;
}

DeviceType Type() {
    // The firmware's chassis kinds of tablets, convertibles and detachables.
    constexpr int Tablet = 30;
    constexpr int Detachable = 32;
    const std::string chassis = FirstLine("/sys/class/dmi/id/chassis_type");
    const std::optional<int> kind = ParseNumber<int>(chassis);
    // A kind of 31 is a handheld. A kind outside 30 to 32, or none at all, counts as a desktop.
    if (kind && *kind >= Tablet && *kind <= Detachable) {
        return DeviceType::Handheld;
    }
    return DeviceType::Desktop;
}

int ProcessorCount() {
    return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
}

std::string ProcessorType() {
    std::string type = FindEntry("/proc/cpuinfo", "model name", ':');
    return type.empty() ? std::string(Kernel().machine) : type;
}

std::string OperatingSystem() {
    const utsname kernel = Kernel();
    std::string system = std::string(kernel.sysname) + " " + kernel.release;
    std::string release = FindEntry("/etc/os-release", "PRETTY_NAME", '=');
    // The length test keeps `front` and `back` off an empty string, and a lone quote from counting
    // as a pair.
    if (release.size() >= 2 && release.front() == '"' && release.back() == '"') {
        release = release.substr(1, release.size() - 2);
    }
    return release.empty() ? system : system + " " + release;
}

} // namespace Nimbus::Device
