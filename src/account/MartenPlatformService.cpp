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

std::shared_ptr<MWWebResponse> MakeReply(MWWebRequestType type, const std::string& text,
                                         const std::shared_ptr<Shared>& extra) {
    const auto record = std::dynamic_pointer_cast<MWLoginInfo>(extra);
    switch (type) {
    case MWWebRequestType::kUsetLogin:
        return std::make_shared<MWWebResponse_UserLogin>(text, record);
    case MWWebRequestType::kUserRegist:
        return std::make_shared<MWWebResponse_UserRegist>(text, record);
    case MWWebRequestType::kMailIsRegist:
        return std::make_shared<MWWebResponse_MailIsRegist>(text);
    default:
        return nullptr;
    }
}

Routine WebReq(std::string url, std::string body, MWWebRequestType type, MWNotification notification,
               std::shared_ptr<Shared> extra, bool bShowWait) {
    const std::string& key = PlatformSdkManager::Keys().bodyKey;
    std::shared_ptr<WebRequest> request;
    if (key.size() == BodyKeyLength) {
        request = WebRequest::Post(std::move(url), NBDESCrypto::Encrypt(body, key), "");
    }
    while (request && !request->IsDone()) {
        co_await NextFrame();
    }
    if (bShowWait) {
        WaitMsgManager::Instance().Hide(false, MWWebRequest::WaitKey);
    }
    if (!request) {
        Log::Write(LogLevel::ERROR, "The account platform's body key is not set, so no request is sent");
        co_return;
    }
    if (!request->Error().empty()) {
        MartenPlatform::PopTip(request->Error());
        if (notification) {
            notification(request->Error(), nullptr);
        }
        co_return;
    }
    if (!notification) {
        co_return;
    }
    const std::optional<std::string> text = NBDESCrypto::Decrypt(request->Bytes(), key);
    if (!text) {
        // The reply itself may hold a token, so only its length is told.
        Log::Write(LogLevel::ERROR, "An account-platform reply of {0} bytes does not decipher",
                   request->Bytes().size());
        co_return;
    }
    if (type == MWWebRequestType::kVisitorLogin || type == MWWebRequestType::kUsetLogin) {
        MartenPlatformService::instance().loginWaiter.Clear();
    }
    const std::shared_ptr<MWWebResponse> reply = MakeReply(type, *text, extra);
    if (!reply) {
        co_return;
    }
    reply->requestType = type;
    notification("", reply);
}

/// Drops the send while the login cooldown runs; otherwise starts it.
bool PassLoginCooldown(MWWaiter& waiter) {
    if (waiter.GetWaitTime() != 0) {
        return false;
    }
    waiter.RetsetNextActiveTime();
    return true;
}

} // namespace

void MWWebRequest::Start(const MWWebData& request, MWNotification notification, std::shared_ptr<Shared> extra,
                         bool bShowWait) {
    if (bShowWait) {
        WaitMsgManager::Instance().Show(WaitKey);
    }
    const std::string body = request.GetPostData();
    if (request.URL().empty() || body.empty()) {
        Log::Write(LogLevel::ERROR, "MWWebRequest, param is null!");
        return;
    }
    CoroutineManager::StartCoroutine(
        WebReq(request.URL(), body, request.RequestType(), std::move(notification), std::move(extra), bShowWait));
}

void MartenPlatformService::SendLogin_User(const MWUserLogin& request, MWNotification notification) {
    if (PassLoginCooldown(loginWaiter)) {
        MWWebRequest::Start(request, std::move(notification), request.loginInfo, true);
    }
}

void MartenPlatformService::SendUserRegist(const MWUserRegist& request, MWNotification notification) {
    MWWebRequest::Start(request, std::move(notification), request.loginInfo, true);
}

void MartenPlatformService::SendIsMailRegist(const MWMailIsRegist& request, MWNotification notification) {
    MWWebRequest::Start(request, std::move(notification), nullptr, true);
}

} // namespace Nimbus
