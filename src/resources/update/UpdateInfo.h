#pragma once

#include "framework/signals/SignalSet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nimbus {

class ByteBuffer;

/// What the update server lists: the patches from the installed version to the newest, and where they are.
class UpdateInfo final : public Shared {
public:
    /// The action whose records carry a CRC per patch.
    static constexpr std::uint8_t ActionWithCrc = 9;

    UpdateInfo() = default;
    /// Reads a record. A body that ends before its last field throws `ProtocolReadError`.
    UpdateInfo(ByteBuffer& buffer, std::uint8_t action);

    const std::string& szResAddr() const { return m_szResAddr; }
    std::int32_t nClienResVer() const { return m_nClienResVer; }
    std::uint8_t ucResForce() const { return m_ucResForce; }
    const std::string& szTsMsg() const { return m_szTsMsg; }
    std::uint8_t ucPatch() const { return m_ucPatch; }
    const std::vector<std::string>& szResPatch() const { return m_szResPatch; }
    const std::vector<std::uint32_t>& nCrc() const { return m_nCrc; }
    const std::string& szIP() const { return m_szIP; }
    const std::string& szPcAddr() const { return m_szPcAddr; }
    std::int32_t size() const { return m_size; }

    /// The next patch to fetch; the update moves it on after each one that is installed.
    std::int32_t nDownIndex = 0;

private:
    std::string m_szResAddr;
    std::int32_t m_nClienResVer = 0;
    std::uint8_t m_ucResForce = 0;
    std::string m_szTsMsg;
    std::uint8_t m_ucPatch = 0;
    std::vector<std::string> m_szResPatch;
    std::vector<std::uint32_t> m_nCrc;
    std::string m_szIP;
    std::string m_szPcAddr;
    std::int32_t m_size = 0;
};

using UpdateInfoPtr = std::shared_ptr<UpdateInfo>;

/// The update's signals. Only the first two are raised or heard; the scripts may use the others.
class UpdateSignal final : public SignalSet {
public:
    Signal<UpdateInfoPtr>& checkVersionComplete() { return getSignal<UpdateInfoPtr>("checkVersionComplete"); }
    Signal<std::uint8_t>& updateCheckMode() { return getSignal<std::uint8_t>("updateCheckMode"); }
    Signal<>& startUpdate() { return getSignal("startUpdate"); }
    Signal<>& checkUpdate() { return getSignal("checkUpdate"); }
    Signal<>& updateComplete() { return getSignal("updateComplete"); }
    Signal<>& updateEnd() { return getSignal("updateEnd"); }
    Signal<>& checkVersion() { return getSignal("checkVersion"); }
    Signal<>& getAnnouncementComplete() { return getSignal("getAnnouncementComplete"); }
    Signal<>& downAnnouncementComplete() { return getSignal("downAnnouncementComplete"); }
    Signal<>& unpackAnnouncementComplete() { return getSignal("unpackAnnouncementComplete"); }
    Signal<>& resetFont() { return getSignal("resetFont"); }
    Signal<std::string>& updateProcessText() { return getSignal<std::string>("updateProcessText"); }
    Signal<float>& updateProcessRate() { return getSignal<float>("updateProcessRate"); }
    Signal<std::string, std::string>& decompression() { return getSignal<std::string, std::string>("decompression"); }
};

} // namespace Nimbus
