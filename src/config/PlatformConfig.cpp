/*
 * Loads the platform settings from their INI file into plain fields, which the rest of the program
 * reads without going back to the store. `LoadConfig` first reloads the file and then copies each
 * entry by section. The update mode also goes the other way: `SetUpdateMode` writes it to the
 * persistent layer and tells the listeners.
 */
#include "config/PlatformConfig.h"

#include "base/Numbers.h"
#include "framework/log/Log.h"

namespace Nimbus {

Routine PlatformConfig::LoadConfig() {
    // `IsDebugModel` still has its value from the load before, or false at the first one, because
    // `ReadFields` sets it only afterwards. The fields have to wait for the reload, since the file
    // is closed while it starts.
    co_await Reload(PLATFORM_CONFIG_FILE, IsDebugModel);
    ReadFields();
}

void PlatformConfig::ReadFields() {
    const char* section = PLATFORM_HOSTS;
    // `section` is captured by reference, so assigning it below moves the later reads to the next
    // section. A missing entry sets its field to the fallback, and does not keep the value of an
    // earlier load.
    const auto read = [&]<class T>(const char* key, T& field, T fallback = {}) {
        field = ReadValue(PLATFORM_CONFIG_FILE, section, key, fallback);
    };
    read("RemoteHost", RemoteHost);
    read("LoginHost", LoginHost);
    read("UpdateHost", UpdateHost);
    read("WebHost", WebHost);
    read("CDNHost", CDNHost);
    read("LogHost", LogHost);
    read("AutoLoginHost", AutoLoginHost);
    read("StsHostLogic", StsHostLogic);
    read("StsHostStartUp", StsHostStartUp);
    read("AddressEchoHost", AddressEchoHost);
    read("HallApiHost", HallApiHost);
    read("HallApiSandboxHost", HallApiSandboxHost);
    read("HallReportHost", HallReportHost);
    read("TestServerHost", TestServerHost);
    read("PlatformCfgListHost", PlatformCfgListHost);

    section = PLATFORM_CONFIG;
    read("AutoLoginInterface", AutoLoginInterface);
    read("LogInterface", LogInterface);
    read("BugSendUrl", BugSendUrl);
    read("LocalNetworkPrefix", LocalNetworkPrefix);
    read("IsAutoSendLog", IsAutoSendLog);
    read("LogLevel", LogLevel, 5);
    read("LogOption", LogOption);
    read("UpdateMode", m_updateMode, 1);
    read("IsShowButton", IsShowButton);
    read("LogFileBytes", LogFileBytes, DefaultLogFileBytes);
    read("LogKeptFiles", LogKeptFiles, DefaultLogKeptFiles);
    read("IsDebugModel", IsDebugModel);
    read("ServerType", ServerType);
    read("AgreementType", AgreementType);
    read("AutoAgreement", AutoAgreement);
    read("FenbaoPath", FenbaoPath);
    const std::string options = ReadString(PLATFORM_CONFIG_FILE, section, "SpecialOptions", "0");
    // The entry is written in binary digits: "110" gives 6, which is `PrivacyGateAtStartUp` (4)
    // and `AgreementPerChannel` (2). A text such as "12" is logged and counts as 0.
    const auto bits = ParseNumber<std::uint32_t>(options, 2);
    if (!bits) {
        Log::Write(LogLevel::ERROR, "{0}: SpecialOptions \"{1}\" is not a binary number", PLATFORM_CONFIG_FILE,
                   options);
    }
    SpecialOptions = static_cast<int>(bits.value_or(0));

    section = STATISTICS_CONFIG;
    read("StsAppid", StsAppid);
    read("StsSecret", StsSecret);
    read("StsApiInterface", StsApiInterface);
    read("StsUseInterface", StsUseInterface);

    section = SDK_CONFIG;
    // Read as a number and then cast: 1 gives `SDK_QUARTO`, and a missing entry gives `SDK_NONE`.
    SDK_TYPE = static_cast<SDKType>(ReadValue(PLATFORM_CONFIG_FILE, section, "SDKType", 0));
    read("SDKName", SDKName);
    read("SDKChannelID", SDKChannelID, std::string("60001"));
    read("SDKCmpType", SDKCmpType);
    read("SDKExtData", SDKExtData);
}

void PlatformConfig::SetUpdateMode(int mode) {
    m_updateMode = mode;
    WriteValue(PLATFORM_CONFIG_FILE, PLATFORM_CONFIG, "UpdateMode", mode);
    Flush(PLATFORM_CONFIG_FILE);
    // Dispatched last, so a listener that calls `UpdateMode` gets the new value.
    signal().ValueChange().Dispatch("UpdateMode", mode);
}

NBConfig::Documents PlatformConfig::GetStreamingInis() const {
    Documents masked;
    for (const auto& [path, document] : streamingInis) {
        // By line, since a repeated or commented-out entry holds a secret just as well.
        const std::string text = document->Text();
        std::vector<std::string> lines;
        for (const std::string_view line : Split(text, '\n')) {
            // Without the name, the inner `find` gives `npos`, the outer one then finds nothing,
            // and the line is kept whole. "; StsSecret=abc" becomes "; StsSecret=********".
            const std::size_t equals = line.find('=', line.find("StsSecret"));
            lines.push_back(equals == line.npos ? std::string(line)
                                                : std::string(line.substr(0, equals)) + "=********");
        }
        masked[path] = std::make_shared<IniDocument>(Join(lines, "\n"));
    }
    return masked;
}

} // namespace Nimbus
