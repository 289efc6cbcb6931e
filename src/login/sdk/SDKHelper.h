#pragma once

#include "base/OrderedMap.h"
#include "base/Trackable.h"
#include "framework/singleton/Singleton.h"
#include "platform/core/Routine.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Nimbus {

/// The game hall's login values, shared by the hall link, and the device's local and external addresses. Made on
/// first use; main thread only.
class SDKHelper final : public NBSingleton<SDKHelper>, public Trackable {
public:
    enum class ADDRESSFAM { IPv4 = 0, IPv6 = 1 };

    /// The echo service answers with one address; an answer beyond either limit fails as a transfer error does.
    static constexpr std::int64_t EchoMaxBytes = 4096;
    static constexpr std::chrono::seconds EchoTimeLimit{10};

    /// One unicast address of a network interface, in the order the system lists them.
    struct InterfaceAddress {
        ADDRESSFAM family;
        std::string text;
    };

    SDKHelper() = default;
    SDKHelper(const SDKHelper&) = delete;
    SDKHelper& operator=(const SDKHelper&) = delete;

    void SetOpenid(std::string value) { m_openid = std::move(value); }
    const std::string& GetOpenid() const { return m_openid; }
    void SetOpenkey(std::string value) { m_openkey = std::move(value); }
    const std::string& GetOpenkey() const { return m_openkey; }
    void SetPfkey(std::string value) { m_pfkey = std::move(value); }
    const std::string& GetPfkey() const { return m_pfkey; }
    void SetPort(std::int32_t value) { m_port = value; }
    std::int32_t GetPort() const { return m_port; }
    void SetAppid(std::string value) { m_appid = std::move(value); }
    const std::string& GetAppid() const { return m_appid; }
    void SetAppkey(std::string value) { m_appkey = std::move(value); }
    const std::string& GetAppkey() const { return m_appkey; }
    void SetSignkey(std::string value) { m_signkey = std::move(value); }
    const std::string& GetSignkey() const { return m_signkey; }
    void SetUrl(std::string value) { m_url = std::move(value); }
    const std::string& GetUrl() const { return m_url; }
    void SetStsUrl(std::string value) { m_stsurl = std::move(value); }
    const std::string& GetStsUrl() const { return m_stsurl; }
    void SetStsSignkey(std::string value) { m_stssignkey = std::move(value); }
    const std::string& GetStsSignkey() const { return m_stssignkey; }

    /// Unset until a lookup or a setter fills it.
    std::optional<std::string> WanIP;
    std::optional<std::string> LanIP;

    /// Looks the local address up, unless one is known already; the last matching address wins.
    void SetLanIP(ADDRESSFAM family);
    /// As above, over a given list.
    void SetLanIP(ADDRESSFAM family, const std::vector<InterfaceAddress>& addresses, bool supportsIPv6);
    /// Asks the address-echo service of the platform configuration for the external address.
    Routine SetWanIP();

    /// The desktop hall takes no messages here.
    void SendMessageToHall(const OrderedMap<std::string, std::string>& /*message*/) {}
    void SendMessageToHall(const std::string& /*command*/) {}

    static std::vector<InterfaceAddress> ListInterfaceAddresses();
    static bool SupportsIPv6();

private:
    std::string m_openid;
    std::string m_openkey;
    std::string m_pfkey;
    std::int32_t m_port = 0;
    std::string m_appid;
    std::string m_appkey;
    std::string m_signkey;
    std::string m_url;
    std::string m_stsurl;
    std::string m_stssignkey;
};

} // namespace Nimbus
