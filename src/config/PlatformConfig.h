#pragma once

#include "config/NBConfig.h"
#include "framework/singleton/Singleton.h"

namespace Nimbus {

enum class SDKType : std::uint32_t { SDK_NONE, SDK_QUARTO, SDK_THIRD_PARTY };

/// What differs between builds, channels and servers. A change to a field lasts until the next load.
class PlatformConfig final : public NBConfig, public NBSingleton<PlatformConfig> {
public:
    static constexpr char PLATFORM_CONFIG_FILE[] = "config/system/platformcfg.ini";
    static constexpr char PLATFORM_HOSTS[] = "PlatformHosts";
    static constexpr char PLATFORM_CONFIG[] = "PlatformCfg";
    static constexpr char STATISTICS_CONFIG[] = "StatisticsCfg";
    static constexpr char SDK_CONFIG[] = "SDKCfg";

    /// Bits of `SpecialOptions`.
    static constexpr int AgreementPerChannel = 2;
    static constexpr int PrivacyGateAtStartUp = 4;
    static constexpr int ReportOnlyAfterAgreement = 8;

    /// Small beside a player's disk: a megabyte a file, six files a system.
    static constexpr int DefaultLogFileBytes = 1 << 20;
    static constexpr int DefaultLogKeptFiles = 6;

    using NBSingleton::instance;

    Routine LoadConfig();

    /// 0 skips the update; with bit 0 the update server is asked. It is the one setting here that is saved.
    int UpdateMode() const { return m_updateMode; }
    void SetUpdateMode(int mode);

    /// For showing: copies in which the statistics secret is masked.
    Documents GetStreamingInis() const;

    /// Servers are "host:port"; the others are base addresses.
    std::string RemoteHost;
    std::string LoginHost;
    std::string UpdateHost;
    std::string WebHost;
    std::string CDNHost;
    std::string LogHost;
    std::string AutoLoginHost;
    std::string StsHostLogic;
    std::string StsHostStartUp;
    /// Answers a plain GET with the caller's address.
    std::string AddressEchoHost;
    /// The game hall's OpenAPI, for production and for its sandbox, and its report endpoint.
    std::string HallApiHost;
    std::string HallApiSandboxHost;
    std::string HallReportHost;
    /// The download server of the local network that serves the developers' test server list.
    std::string TestServerHost;
    /// The developers' file host of the debug config picker, with its list of platform configurations.
    std::string PlatformCfgListHost;

    std::string AutoLoginInterface;
    std::string LogInterface;
    std::string BugSendUrl;
    /// Three dotted numbers: a host whose address holds them is in the local network.
    std::string LocalNetworkPrefix;
    bool IsAutoSendLog = false;
    int LogLevel = 5;
    int LogOption = 0;
    bool showLog = false;
    bool IsShowButton = false;
    /// A log file of this size is set aside, and each system keeps this many files.
    int LogFileBytes = DefaultLogFileBytes;
    int LogKeptFiles = DefaultLogKeptFiles;
    bool IsDebugModel = false;
    int ServerType = 0;
    int AgreementType = 0;
    int AutoAgreement = 0;
    int SpecialOptions = 0;
    /// When set, it replaces the download folder of patches and language packs.
    std::string FenbaoPath;

    std::string StsAppid;
    std::string StsSecret;
    std::string StsApiInterface;
    std::string StsUseInterface;

    SDKType SDK_TYPE = SDKType::SDK_NONE;
    std::string SDKName;
    std::string SDKChannelID = "60001";
    int SDKCmpType = 0;
    std::string SDKExtData;

private:
    void ReadFields();

    int m_updateMode = 1;
};

} // namespace Nimbus
