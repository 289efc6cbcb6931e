#include "base/crypto/Crypto.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/util/BoundedJson.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/PlatformSdkManager.h"
#include "platform/core/Preferences.h"
#include "platform/web/WebRequest.h"

#include <nlohmann/json.hpp>

namespace Nimbus {

namespace {

/// A missing or non-numeric status counts as success.
std::int64_t ReadStatus(const nlohmann::json& reply) {
    if (!reply.is_object()) {
        return 0;
    }
    const auto status = reply.find("status");
    if (status == reply.end() || !status->is_number_integer()) {
        return 0;
    }
    return status->get<std::int64_t>();
}

} // namespace

Routine PlatformSdkManager::StartSendFastLoginToken(std::uint32_t idAccount, std::string thirdToken) {
    const SdkKeys& keys = Keys();
    if (keys.appKey.empty() || keys.gameId.empty() || keys.bodyKey.empty()) {
        Log::Write(LogLevel::ERROR, "The fast-login token is not sent: its keys are not set");
        co_return;
    }
    const std::string account = std::to_string(idAccount);
    const std::string mac = PlatformHelp::Identifier();
    const std::string gameId = GetGameId();
    const std::string token = GetMD5(gameId + account + thirdToken);
    const std::string sign =
        GetMD5("account_id=" + account + "&game_id=" + gameId + "&mac=" + mac + "&token=" + token + GetAppKey());
    const std::string fields = "mac=" + mac + "&channel=" + GetChannelID() + "&game_id=" + gameId + "&token=" + token +
                               "_" + account + "_" + sign;
    const PlatformConfig& config = PlatformConfig::instance();
    const std::shared_ptr<WebRequest> request =
        WebRequest::Post(config.AutoLoginHost + config.AutoLoginInterface,
                         ToBase64(NBDESCrypto::Encrypt(fields, keys.bodyKey)), "text/plain");
    while (!request->IsDone()) {
        co_await NextFrame();
    }
    if (!request->Error().empty()) {
        Log::Write(LogLevel::ERROR, "error:{0}", request->Error());
        co_return;
    }
    const nlohmann::json reply = ParseBoundedJson(request->Bytes());
    if (reply.is_discarded()) {
        // The reply is not shown: it answers a request that carried the token.
        Log::Write(LogLevel::ERROR, "The fast-login reply of account {0} is not JSON", account);
        co_return;
    }
    if (ReadStatus(reply) == 0) {
        Preferences::SetInt(FastLoginPreference + account, 1);
        Preferences::Save();
    }
}

void PlatformSdkManager::SendFastLoginToken(std::uint32_t idAccount, const std::string& token) {
    if (GetSDKType() != SDKType::SDK_NONE) {
        CoroutineManager::StartCoroutine(StartSendFastLoginToken(idAccount, token));
    }
}

} // namespace Nimbus
