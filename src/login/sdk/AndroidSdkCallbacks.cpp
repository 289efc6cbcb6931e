#include "base/BoundedJson.h"
#include "base/Numbers.h"
#include "config/ModuleSignals.h"
#include "config/StatisticsSteps.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "login/sdk/AndroidSdkManager.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/SdkPorts.h"

#include <map>
#include <nlohmann/json.hpp>

namespace Nimbus {

namespace {

constexpr std::uint8_t LoginFinishedStep = 3;

void DispatchStatistics(const char* name, const std::string& json) {
    ModuleSignals::instance().GetSignal("StatisticsSignal", name).Dispatch({json});
}

/// The members of a JSON callback, each as text; a missing one or a text that is not an object reads as empty.
std::string Member(const nlohmann::json& json, const char* name) {
    if (!json.is_object()) {
        return {};
    }
    const auto member = json.find(name);
    if (member == json.end()) {
        return {};
    }
    return member->is_string() ? member->get<std::string>() : member->dump();
}

nlohmann::json ParseJson(const std::string& text) {
    return ParseBoundedJson(text);
}

/// Waits for the login to finish before handing the push message to the scripts.
Routine DeliverPush(std::string json) {
    while (SdkLoginHost::Get().LoginStep() < LoginFinishedStep) {
        co_await NextFrame();
    }
    Log::Write("onPushCallback WaitLua,{0}", json);
    DispatchStatistics("PushCallback", json);
}

using Callback = void (AndroidSdkManager::*)(const std::string&);

const std::map<std::string, Callback, std::less<>>& Callbacks() {
    using A = AndroidSdkManager;
    static const std::map<std::string, Callback, std::less<>> callbacks = {
        {"onInitResult", &A::onInitResult},
        {"onLoginResult", &A::onLoginResult},
        {"onLogoutResult", &A::onLogoutResult},
        {"onFacebookLoginResult", &A::onFacebookLoginResult},
        {"onSdkCheckoutResult", &A::onSdkCheckoutResult},
        {"onSdkLoginInfo", &A::onSdkLoginInfo},
        {"onAdsResult", &A::onAdsResult},
        {"onUnreadChatGM", &A::onUnreadChatGM},
        {"onThirsdPayLog", &A::onThirsdPayLog},
        {"onChatVerifyCallback", &A::onChatVerifyCallback},
        {"onPushCallback", &A::onPushCallback},
        {"SystemMessageCall", &A::SystemMessageCall},
        {"SelectPictureCall", &A::SelectPictureCall},
        {"onSoundRecorderFinish", &A::onSoundRecorderFinish},
        {"OfficialQuietLogin", &A::OfficialQuietLogin},
    };
    return callbacks;
}

using Lifecycle = void (AndroidSdkManager::*)();

const std::map<std::string, Lifecycle, std::less<>>& LifecycleCallbacks() {
    using A = AndroidSdkManager;
    static const std::map<std::string, Lifecycle, std::less<>> callbacks = {
        {"onPause", &A::onPause},     {"onStop", &A::onStop},       {"onStart", &A::onStart},
        {"onRestart", &A::onRestart}, {"onDestroy", &A::onDestroy}, {"onResume", &A::onResume},
    };
    return callbacks;
}

} // namespace

void AndroidSdkManager::ReceiveMessage(const std::string& method, const std::string& argument) {
    if (const auto found = Callbacks().find(method); found != Callbacks().end()) {
        (this->*found->second)(argument);
        return;
    }
    if (const auto found = LifecycleCallbacks().find(method); found != LifecycleCallbacks().end()) {
        (this->*found->second)();
        return;
    }
    Log::Write(LogLevel::ERROR, "The Java side sent the unknown callback \"{0}\"", method);
}

void AndroidSdkManager::onInitResult(const std::string& code) {
    const std::optional<std::int32_t> result = ParseNumber<std::int32_t>(code);
    if (!result) {
        Log::Write(LogLevel::ERROR, "The SDK's initialisation result \"{0}\" is not a number", code);
        return;
    }
    SetInitResult(*result);
    if (*result == 0) {
        SetSDKInit(true);
    }
    if (PlatformHelp::IsInitDon()) {
        ReportStep(ERegisterProcessSts::InitSDKComplete, *result);
    }
}

void AndroidSdkManager::onLoginResult(const std::string& text) {
    const std::vector<std::string> fields = SplitFields(text);
    const std::optional<std::int32_t> code = ParseNumber<std::int32_t>(fields.front());
    if (!code) {
        Log::Write(LogLevel::ERROR, "The SDK login result's code \"{0}\" is not a number", fields.front());
        return;
    }
    const std::int16_t configured = static_cast<std::int16_t>(PlatformConfig::instance().SDKCmpType);
    if (fields.size() >= 4) {
        OnLogin(*code == 0, fields[1], fields[2], ParseNumber<std::int16_t>(fields[3]).value_or(0));
    } else if (fields.size() == 3) {
        OnLogin(*code == 0, fields[1], fields[2], configured);
    } else if (fields.size() == 2) {
        OnLogin(*code == 0, fields[1], fields[1], configured);
    } else {
        OnLogin(false, "", "", 0);
    }
}

void AndroidSdkManager::onLogoutResult(const std::string& text) {
    const std::vector<std::string> fields = SplitFields(text);
    const std::optional<std::int32_t> code = ParseNumber<std::int32_t>(fields.front());
    if (!code) {
        Log::Write(LogLevel::ERROR, "The SDK logout result's code \"{0}\" is not a number", fields.front());
        return;
    }
    if (*code == 0) {
        OnExit();
    }
}

void AndroidSdkManager::onFacebookLoginResult(const std::string& json) {
    nlohmann::json parsed = ParseJson(json);
    const std::string token = Member(parsed, "token");
    nlohmann::json shown = parsed.is_object() ? parsed : nlohmann::json::object();
    shown.erase("token");
    Log::Write("haiwai, onFacebookLoginResult : {0}",
               shown.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    QuartoPlatform::Get().OnFacebookLogin(Member(parsed, "status"), Member(parsed, "sdkType"),
                                          Member(parsed, "account"), Member(parsed, "uid"), token);
}

void AndroidSdkManager::onSdkCheckoutResult(const std::string& json) {
    Log::Write("haiwai, onSdkCheckoutResult");
    const nlohmann::json parsed = ParseJson(json);
    OverseasAccounts& overseas = OverseasAccounts::Get();
    overseas.SetCountry(Member(parsed, "country"));
    overseas.OnSdkCheckoutResult(Member(parsed, "sdkType"), Member(parsed, "account"), Member(parsed, "uid"),
                                 Member(parsed, "token"));
}

void AndroidSdkManager::onSdkLoginInfo(const std::string& json) {
    Log::Write("haiwai, onSdkLoginInfo");
    const nlohmann::json parsed = ParseJson(json);
    const std::string sdkType = Member(parsed, "sdkType");
    const std::string account = Member(parsed, "account");
    const std::string server = Member(parsed, "server");
    OverseasAccounts::Get().SetLoginInfo(account, ParseNumber<std::int32_t>(sdkType), server);
    Log::Write("haiwai, onSdkLoginInfo:{0}_{1}_{2}", sdkType, account, server);
}

void AndroidSdkManager::onAdsResult(const std::string& json) {
    Log::Write("onAdsResult,{0}", json);
    DispatchStatistics("PlayADVideoResult", json);
}

void AndroidSdkManager::onUnreadChatGM(const std::string& json) {
    Log::Write("onUnreadChatGM,{0}", json);
    DispatchStatistics("unreadChatGM", json);
}

void AndroidSdkManager::onThirsdPayLog(const std::string& json) {
    Log::Write("onThirsdPayLog,{0}", json);
    DispatchStatistics("ThirsdPayLog", json);
}

void AndroidSdkManager::onChatVerifyCallback(const std::string& json) {
    Log::Write("onChatVerifyCallback,{0}", json);
    DispatchStatistics("ChatVerifyCallback", json);
}

void AndroidSdkManager::onPushCallback(const std::string& json) {
    Log::Write("onPushCallback,{0}", json);
    CoroutineManager::StartCoroutine(DeliverPush(json));
}

void AndroidSdkManager::SystemMessageCall(const std::string& btnKey) {
    if (showSysMsgDele) {
        showSysMsgDele(btnKey);
    }
}

void AndroidSdkManager::SelectPictureCall(const std::string& address) {
    if (selPicDele) {
        selPicDele(address);
    }
}

} // namespace Nimbus
