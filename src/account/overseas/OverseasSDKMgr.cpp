/*
 * Holds the overseas sign-in details and uses them to look up or create bindings of the game
 * account to Google or FB. A request method shows the wait message, builds a form from the stored
 * values and passes it through the Send template to OverseasWebRequest, which answers through the
 * typed callback. The bodies take idAccount and country as they are at the time of the call, so
 * both must be set beforehand. Check-out results take another path, straight to the scripts.
 */
#include "account/overseas/OverseasSDKMgr.h"

#include "account/MartenPlatform.h"
#include "account/MartenPlatformTools.h"
#include "base/Numbers.h"
#include "framework/log/Log.h"
#include "lua/LuaScriptManager.h"
#include "platform/web/WebRequest.h"
#include "ui/content/waiting/WaitMsgManager.h"

namespace Nimbus {

namespace {

using Type = OverseasWebRequest::MWWebRequestType;

constexpr char LogPrefix[] = "haiwai OverseasSDKMgr";

} // namespace

OverseasSDKMgr& OverseasSDKMgr::instance() {
    static OverseasSDKMgr manager;
    return manager;
}

template <class Reply>
void OverseasSDKMgr::Send(const std::string& url, const std::string& postData, Type type, Callback<Reply> callback) {
    OverseasWebRequest::MWNotification notification;
    // A null callback leaves the notification null as well, so the request coroutine can see that
    // no reply is wanted. A wrapper around a null callback would look valid and throw when called.
    if (callback) {
        notification = [callback](std::shared_ptr<OverseasWebResponse> reply) {
            // The cast yields null when the reply is of another class than Reply, so callbacks
            // have to check the pointer.
            callback(std::dynamic_pointer_cast<Reply>(reply));
        };
    }
    OverseasWebRequest::Start(url, postData, type, std::move(notification));
}

// With account 42, game id "7" and key "K", the digest is taken of "account_id=42&game_id=7K". The
// form lists game_id first, but the sign has its own fixed order, so the two must not be built
// from one another.
std::string OverseasSDKMgr::QueryBody() const {
    const std::string account = std::to_string(idAccount);
    const std::string gameId = MartenPlatform::GetGameId();
    // The sign takes the plain values in name order, the key appended directly.
    const std::string sign =
        MartenPlatformTools::GetMD5("account_id=" + account + "&game_id=" + gameId + MartenPlatform::GetAppKey());
    return EncodeForm({{"game_id", gameId}, {"account_id", account}, {"sign", sign}});
}

// For account 42, kind "google" and country "US", ext becomes "42_google_US".
std::string OverseasSDKMgr::BindBody(const std::string& token, const std::string& kind) const {
    const std::string ext = std::to_string(idAccount) + "_" + kind + "_" + country;
    Log::Write(LogLevel::INFO, "postData:{0}", EncodeForm({{"token", ""}, {"ext", ext}}));
    return EncodeForm({{"token", token}, {"ext", ext}});
}

void OverseasSDKMgr::SendGetBindGoogleAcc(const std::string& url, Callback<OverseasAccBindGoogleInfo> callback) {
    // The coroutine in OverseasWebRequest hides this message again after the transfer, so both
    // sides must use the same WaitKey.
    WaitMsgManager::Instance().Show(OverseasWebRequest::WaitKey);
    Log::Write(LogLevel::INFO, "{0}查询游戏账号绑定的谷歌账号", LogPrefix);
    Send(url, QueryBody(), Type::kGetBindGoogleAcc, std::move(callback));
}

void OverseasSDKMgr::SendGetBindFBAcc(const std::string& url, Callback<OverseasAccBindFBInfo> callback) {
    WaitMsgManager::Instance().Show(OverseasWebRequest::WaitKey);
    Log::Write(LogLevel::INFO, "{0}查询游戏账号绑定FB账号", LogPrefix);
    Send(url, QueryBody(), Type::KGetBindFBAcc, std::move(callback));
}

void OverseasSDKMgr::SendBindGoogleAcc(const std::string& url, const std::string& /*googleUid*/,
                                       const std::string& token, Callback<OverseasBindGoogle> callback) {
    WaitMsgManager::Instance().Show(OverseasWebRequest::WaitKey);
    Log::Write(LogLevel::INFO, "{0}绑定 google账号", LogPrefix);
    // The kind ends up in ext and the request type selects the reply, so both have to name the
    // same provider.
    Send(url, BindBody(token, "google"), Type::kBindGoogle, std::move(callback));
}

void OverseasSDKMgr::SendBindFBAcc(const std::string& url, const std::string& /*fbUid*/, const std::string& token,
                                   Callback<OverseasBindFB> callback) {
    WaitMsgManager::Instance().Show(OverseasWebRequest::WaitKey);
    Log::Write(LogLevel::INFO, "{0}绑定 FB账号", LogPrefix);
    Send(url, BindBody(token, "fb"), Type::KBindFB, std::move(callback));
}

void OverseasSDKMgr::OnSdkCheckoutResult(const std::string& sdkType, const std::string& account, const std::string& uid,
                                         const std::string& token) {
    Log::Write(LogLevel::INFO, "{0}返回SDK账户信息", LogPrefix);
    const std::optional<std::int32_t> type = ParseNumber<std::int32_t>(sdkType);
    if (!type) {
        Log::Write(LogLevel::ERROR, "The SDK's check-out result is dropped: its type \"{0}\" is not a number", sdkType);
        return;
    }
    // The scripts receive the type as a number, not as the text that the SDK delivered.
    LuaScriptManager::instance().GuardedCall(CheckoutFunction, *type, account, uid, token);
}

void OverseasSDKMgr::SetLoginInfo(const std::string& account, std::optional<std::int32_t> sdkType,
                                  const std::string& server) {
    curLoginSdkAccount = account;
    // Without a type the former value stays, while the account and the server are replaced in any
    // case.
    if (sdkType) {
        curLoginSdkType = *sdkType;
    }
    lastServer = server;
}

} // namespace Nimbus
