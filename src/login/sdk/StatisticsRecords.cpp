#include "framework/log/Log.h"
#include "login/sdk/PlatformSdkManager.h"
#include "login/sdk/SdkPorts.h"

#include <nlohmann/json.hpp>

namespace Nimbus {

namespace {

/// Escapes what JSON requires and writes every other character as it is; bad UTF-8 becomes a replacement mark.
std::string JsonString(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

std::string PlatformSdkManager::RecordText(const Dictionary& fields) {
    std::string text = "{";
    for (const auto& [name, value] : fields) {
        if (text.size() > 1) {
            text += ",";
        }
        text += JsonString(name) + ":" + JsonString(value);
    }
    return text + "}";
}

void PlatformSdkManager::LogRecord(const char* form, const std::string& msgHead, const std::string& jsonData,
                                   bool isStore) {
    Log::Write(LogLevel::DEBUG, "{0}:isStore = {1}  msgHead = {2}  jsonData = {3}", form, isStore, msgHead,
               "{" + jsonData + "}");
}

void PlatformSdkManager::mrStatistics(const std::string& msgHead, const Dictionary& dicData, bool isStore) {
    mrStatistics(msgHead, RecordText(dicData), isStore);
}

void PlatformSdkManager::mrStatistics(const std::string& msgHead, const std::string& jsonData, bool isStore) {
    LogRecord("mrStatistics", msgHead, jsonData, isStore);
}

void PlatformSdkManager::thirdSDKStatistics(const std::string& msgHead, const Dictionary& dicData, bool isStore) {
    thirdSDKStatistics(msgHead, RecordText(dicData), isStore);
}

void PlatformSdkManager::thirdSDKStatistics(const std::string& msgHead, const std::string& jsonData, bool isStore) {
    LogRecord("thirdSDKStatistics", msgHead, jsonData, isStore);
}

LogControlSettings LogControlSettings::FromPlatformConfig() {
    const PlatformConfig& config = PlatformConfig::instance();
    const int option = config.LogOption;
    return {
        .LogLevel = config.LogLevel,
        .LogUrl = config.LogHost + config.LogInterface,
        .LogUrlClientBug = config.StsHostLogic + "/api/ClientBug",
        .GetWhiteInfoUrl = config.LogHost + "/interface/clientapi/getwhiteinfo.php",
        .IsAutoSendLog = config.IsAutoSendLog,
        .NetworkLog = option / 100000,
        .DownloadLog = option / 10000 % 10,
        .DefaultLog = option / 1000 % 10,
        .BattleLog = option / 100 % 10,
        .QueueLog = option / 10 % 10,
        .PlotLog = option % 10,
        .LogFileBytes = config.LogFileBytes,
        .LogKeptFiles = config.LogKeptFiles,
        .IsShowButton = config.IsShowButton,
    };
}

} // namespace Nimbus
