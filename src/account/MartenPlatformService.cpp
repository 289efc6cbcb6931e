/*
 * Turns typed account requests into enciphered posts and the answers back into typed replies. The
 * Send methods all end in MWWebRequest::Start, which checks the request and starts the WebReq
 * coroutine; that waits for the transfer, then ReadReply deciphers the bytes and has MakeReply
 * build the object the notification receives. The extra pointer travels untouched from the Send
 * method to MakeReply, so both ends must agree on its real type for each request type. Logins also
 * pass through SendLogin, which holds them back with loginWaiter.
 */
#include "account/MartenPlatformService.h"

#include "account/MartenPlatform.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "login/sdk/PlatformSdkManager.h"
#include "platform/web/WebRequest.h"
#include "ui/content/waiting/WaitMsgManager.h"

namespace Nimbus {

namespace {

constexpr std::size_t BodyKeyLength = 8;

using Type = MWWebRequestType;

// Only the length is tested: a key of 7 or 9 bytes counts as not set, just as an empty one does.
// Start posts nothing with such a key.
bool IsBodyKeySet() {
    return PlatformSdkManager::Keys().bodyKey.size() == BodyKeyLength;
}

std::shared_ptr<MWWebResponse> MakeReply(Type type, const std::string& text, const std::shared_ptr<void>& extra) {
    // The pointer has lost its type, and a static cast from void is valid only back to the type it
    // came from. For kSetPassword it points to a string, so it must not become a record; for
    // requests that pass null the record is null too.
    const auto record = type == Type::kSetPassword ? nullptr : std::static_pointer_cast<MWLoginInfo>(extra);
    switch (type) {
    case Type::kPhoneIsRegist:
        return std::make_shared<MWWebResponse_PhoneIsRegist>(text);
    case Type::kPhoneGetVerificationCode:
        return std::make_shared<MWWebResponse_PhoneCode>(text);
    case Type::kVisitorLogin:
        return std::make_shared<MWWebResponse_VisitorLogin>(text, record);
    case Type::kVisitorMailBind:
        return std::make_shared<MWWebResponse_MailBind>(text, record);
    case Type::kUsetLogin:
        return std::make_shared<MWWebResponse_UserLogin>(text, record);
    case Type::kSetPassword: {
        const auto password = std::static_pointer_cast<std::string>(extra);
        // A null extra gives an empty password instead of a null dereference.
        return std::make_shared<MWWebResponse_SetPassword>(text, password ? *password : std::string());
    }
    case Type::kUserRegist:
        return std::make_shared<MWWebResponse_UserRegist>(text, record);
    case Type::kMailIsRegist:
        return std::make_shared<MWWebResponse_MailIsRegist>(text);
    case Type::kMailGetVerCode:
        return std::make_shared<MWWebResponse_MailCode>(text);
    // Null is not an error here: ReadReply returns it inside a filled optional, and WebReq then
    // skips the notification.
    default:
        return nullptr;
    }
}

/// Shows the error and hands it to the notification, with no reply.
void Fail(const std::string& error, const MWNotification& notification) {
    MartenPlatform::PopTip(error);
    if (notification) {
        notification(error, nullptr);
    }
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's strings could dangle after the first co_await.
Routine WebReq(std::string url, std::string body, Type type, MWNotification notification, std::shared_ptr<void> extra,
               bool bShowWait) {
    const std::string& key = PlatformSdkManager::Keys().bodyKey;
    const std::shared_ptr<WebRequest> request = WebRequest::Send({.url = std::move(url),
                                                                  .body = NBDESCrypto::Encrypt(body, key),
                                                                  .headers = {"Content-Type: "},
                                                                  .timeout = MWWebRequest::TimeLimit,
                                                                  .maxBytes = MWWebRequest::MaxReplyBytes});
    while (!request->IsDone()) {
        co_await NextFrame();
    }
    // Stands before the error check so that the wait message also goes away after a failed
    // transfer.
    if (bShowWait) {
        WaitMsgManager::Instance().Hide(false, MWWebRequest::WaitKey);
    }
    if (!request->Error().empty()) {
        Log::Write(LogLevel::WARN, "An account-service request failed: {0}", request->Error());
        // ReadReply is not reached on this path, so a login whose transfer failed leaves its
        // cooldown to run out by itself.
        Fail(request->Error(), notification);
        co_return;
    }
    if (!notification) {
        co_return;
    }
    // There are two kinds of absence: an empty optional means the bytes did not decipher and is
    // reported as an error, while a filled one holding null means the type has no reply, and the
    // notification is not called.
    const std::optional<std::shared_ptr<MWWebResponse>> reply = MWWebRequest::ReadReply(type, request->Bytes(), extra);
    if (!reply) {
        Fail(MWWebResponse::ERR_STR(), notification);
        co_return;
    }
    if (*reply) {
        notification("", *reply);
    }
}

} // namespace

std::optional<std::shared_ptr<MWWebResponse>> MWWebRequest::ReadReply(MWWebRequestType type, const std::string& bytes,
                                                                      const std::shared_ptr<void>& extra) {
    const std::optional<std::string> text = NBDESCrypto::Decrypt(bytes, PlatformSdkManager::Keys().bodyKey);
    if (!text) {
        // The reply itself may hold a token, so only its length is told.
        Log::Write(LogLevel::ERROR, "An account-platform reply of {0} bytes does not decipher", bytes.size());
        return std::nullopt;
    }
    // A login reply that deciphers ends the cooldown whatever its text says, so the player can try
    // again at once after a login that was turned down. Bytes that do not decipher have returned
    // above and leave the cooldown running.
    if (type == Type::kVisitorLogin || type == Type::kUsetLogin) {
        MartenPlatformService::instance().loginWaiter.Clear();
    }
    const std::shared_ptr<MWWebResponse> reply = MakeReply(type, *text, extra);
    if (reply) {
        reply->requestType = type;
    }
    return reply;
}

// A refusal or an unset key calls the notification before Start returns, so callers must be ready
// for it during the call itself.
void MWWebRequest::Start(const MWWebData& request, MWNotification notification, std::shared_ptr<void> extra,
                         bool bShowWait) {
    if (request.IsRefused()) {
        Log::Write(LogLevel::WARN, "An account-platform request with \"&\" in a value is not sent");
        Fail(MWWebResponse::ERR_STR(), notification);
        return;
    }
    if (!IsBodyKeySet()) {
        Log::Write(LogLevel::ERROR, "The account platform's body key is not set, so no request is sent");
        Fail(MWWebResponse::ERR_STR(), notification);
        return;
    }
    if (bShowWait) {
        WaitMsgManager::Instance().Show(WaitKey);
    }
    // Built here, while the caller's request is still alive; the coroutine receives its own copy
    // of the text.
    const std::string body = request.GetPostData();
    if (request.URL().empty() || body.empty()) {
        Log::Write(LogLevel::ERROR, "MWWebRequest, param is null!");
        return;
    }
    CoroutineManager::StartCoroutine(
        WebReq(request.URL(), body, request.RequestType(), std::move(notification), std::move(extra), bShowWait));
}

// Both logins share one cooldown, so a visitor login also holds back a user login. With a wait of
// 30 seconds, a login at second 1000 sets the limit to 1030; another at 1012 finds 18 seconds left
// and is dropped without a call to its notification.
void MartenPlatformService::SendLogin(const MWRecordRequest& request, MWNotification notification, bool bShowWait) {
    // A request that is refused or never sent gets no reply, which alone would end the cooldown.
    if (request.IsRefused() || request.GetPostData().empty() || !IsBodyKeySet()) {
        // Start repeats these checks and handles the failure, even while a cooldown runs. No
        // record is passed because no reply will be built from it.
        MWWebRequest::Start(request, std::move(notification), nullptr, bShowWait);
        return;
    }
    if (loginWaiter.GetWaitTime() != 0) {
        return;
    }
    // Set before the request goes out, so the Clear that its reply brings can only come later and
    // is not overwritten.
    loginWaiter.RetsetNextActiveTime();
    MWWebRequest::Start(request, std::move(notification), request.loginInfo, bShowWait);
}

void MartenPlatformService::SendLogin_Visitor(const MWVisitorLogin& request, MWNotification notification,
                                              bool bShowWait) {
    SendLogin(request, std::move(notification), bShowWait);
}

void MartenPlatformService::SendLogin_User(const MWUserLogin& request, MWNotification notification) {
    SendLogin(request, std::move(notification), true);
}

// No cooldown applies here. The record goes along as extra, and MakeReply puts it into the reply.
void MartenPlatformService::SendUserRegist(const MWUserRegist& request, MWNotification notification) {
    MWWebRequest::Start(request, std::move(notification), request.loginInfo, true);
}

void MartenPlatformService::SendBindMail_Visitor(const MWVisitorBind_Mail& request, MWNotification notification) {
    MWWebRequest::Start(request, std::move(notification), request.loginInfo, true);
}

// The password is copied into a shared string of its own, since the request may be gone when the
// reply arrives. MakeReply casts extra back to exactly this type, so the two have to change
// together.
void MartenPlatformService::SendSetPassword(const MWSetPassword& request, MWNotification notification) {
    MWWebRequest::Start(request, std::move(notification), std::make_shared<std::string>(request.password), true);
}

// Needs no extra, because MakeReply builds this kind of reply from the text alone. The same holds
// for the three requests below.
void MartenPlatformService::SendIsMailRegist(const MWMailIsRegist& request, MWNotification notification) {
    MWWebRequest::Start(request, std::move(notification), nullptr, true);
}

void MartenPlatformService::SendIsRegist_Phone(const MWPhoneIsRegist& request, MWNotification notification) {
    MWWebRequest::Start(request, std::move(notification), nullptr, true);
}

void MartenPlatformService::SendGetMailCode(const MWCode_Mail& request, MWNotification notification) {
    MWWebRequest::Start(request, std::move(notification), nullptr, true);
}

void MartenPlatformService::SendGetVerificationCode_phone(const MWPhoneVerificationCodeData& request,
                                                          MWNotification notification) {
    MWWebRequest::Start(request, std::move(notification), nullptr, true);
}

} // namespace Nimbus
