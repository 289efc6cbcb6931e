/*
 * Finds the device's local and public network addresses. SetLanIP picks one from the system's
 * interface list, while SetWanIP is a routine that asks an echo service over the web and stores
 * its reply. A lookup that fails leaves the earlier value in place.
 */
#include "login/sdk/SDKHelper.h"

#include "config/PlatformConfig.h"
#include "framework/log/Log.h"
#include "platform/web/WebRequest.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Nimbus {

namespace {

std::optional<SDKHelper::InterfaceAddress> ToAddress(const sockaddr* address) {
    // Long enough for the text form of either family, so inet_ntop does not run out of room.
    char text[INET6_ADDRSTRLEN] = {};
    // The family tells which structure the pointer really refers to, so it is checked before each
    // cast. Families other than these two give no address.
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        if (inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text)) {
            return SDKHelper::InterfaceAddress{SDKHelper::ADDRESSFAM::IPv4, text};
        }
    } else if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        if (inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text)) {
            return SDKHelper::InterfaceAddress{SDKHelper::ADDRESSFAM::IPv6, text};
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<SDKHelper::InterfaceAddress> SDKHelper::ListInterfaceAddresses() {
    std::vector<InterfaceAddress> found;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        Log::Write(LogLevel::ERROR, "The network interfaces cannot be listed");
        return found;
    }
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // getifaddrs lists interfaces without an address with a null pointer here, which ToAddress
        // would dereference.
        if (!entry->ifa_addr) {
            continue;
        }
        if (std::optional<InterfaceAddress> address = ToAddress(entry->ifa_addr)) {
            found.push_back(std::move(*address));
        }
    }
    // The list belongs to the C library and must be released once; the texts were copied into the
    // result, so they outlive it.
    freeifaddrs(list);
    return found;
}

// Opening a datagram socket sends nothing. Success shows that the system offers IPv6, not that an
// IPv6 network can be reached.
bool SDKHelper::SupportsIPv6() {
    const int probe = socket(AF_INET6, SOCK_DGRAM, 0);
    if (probe < 0) {
        return false;
    }
    close(probe);
    return true;
}

void SDKHelper::SetLanIP(ADDRESSFAM family) {
    SetLanIP(family, ListInterfaceAddresses(), SupportsIPv6());
}

void SDKHelper::SetLanIP(ADDRESSFAM family, const std::vector<InterfaceAddress>& addresses, bool supportsIPv6) {
    if (family == ADDRESSFAM::IPv6 && !supportsIPv6) {
        return;
    }
    // An unset address counts as empty, so the first lookup runs.
    if (LanIP && !LanIP->empty()) {
        return;
    }
    // The loop does not stop at a match, so the last one wins: with a loopback address listed
    // first and a Wi-Fi address second, the Wi-Fi one is kept. Without a match LanIP stays as it
    // was.
    for (const InterfaceAddress& address : addresses) {
        if (address.family == family) {
            LanIP = address.text;
        }
    }
}

Routine SDKHelper::SetWanIP() {
    const std::shared_ptr<WebRequest> request = WebRequest::Send(
        {.url = PlatformConfig::instance().AddressEchoHost, .timeout = EchoTimeLimit, .maxBytes = EchoMaxBytes});
    // Checked once per frame so the main loop is not blocked; the shared pointer keeps the request
    // alive across the waits.
    while (!request->IsDone()) {
        co_await NextFrame();
    }
    if (!request->Error().empty()) {
        Log::Write(LogLevel::ERROR, "error:{0}", request->Error());
        co_return;
    }
    SDKHelper::instance().WanIP = request->Bytes();
}

} // namespace Nimbus
