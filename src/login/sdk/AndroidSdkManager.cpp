#include "login/sdk/AndroidSdkManager.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "config/ModuleSignals.h"
#include "config/StatisticsSteps.h"
#include "engine/audio/AudioManager.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "login/sdk/JavaBridge.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/SdkPorts.h"
#include "login/sdk/SoundRecorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Preferences.h"
#include "platform/core/Time.h"

#include <map>
#include <nlohmann/json.hpp>

namespace Nimbus {

namespace {

constexpr char ExitTitle[] = "提示";
constexpr char ExitMessage[] = "是否要退出游戏？";
constexpr char ExitConfirm[] = "确定";
constexpr char ExitCancel[] = "取消";
constexpr char PrivacyChannel[] = "2001006001";
constexpr int PrivacyAgreementType = 2;
constexpr int UdidNeedsAgreement = 8;
constexpr std::size_t PerformsFieldCount = 10;
constexpr std::uint8_t LoginFinishedStep = 3;
constexpr char AgreePrivacy[] = "IsAgreePrivacyClause";
constexpr char AgreeXiaoMiPrivacy[] = "IsAgreeXiaoMiPrivacyClause";

/// Split at every "|split|", empty fields kept; there is always a first.
std::vector<std::string> SplitFields(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t at = text.find(AndroidSdkManager::FieldSplit); at != text.npos;
         at = text.find(AndroidSdkManager::FieldSplit, start)) {
        fields.emplace_back(text.substr(start, at - start));
        start = at + std::string_view(AndroidSdkManager::FieldSplit).size();
    }
    fields.emplace_back(text.substr(start));
    return fields;
}

JavaBridge& Java() {
    JavaBridge* bridge = JavaBridge::Installed();
    if (!bridge) {
        throw std::logic_error("The Android bridge has no Java side");
    }
    return *bridge;
}

std::string AsText(const Value& value) {
    return value.IsText() ? value.AsText() : std::string();
}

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
    return nlohmann::json::parse(text, nullptr, false);
}

template <class T>
T ParseOr(std::string_view text, T fallback) {
    return ParseNumber<T>(text).value_or(fallback);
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

void AndroidSdkManager::OnCreated() {
    JavaBridge::StartDelivery();
}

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

Value AndroidSdkManager::Sdk(const std::string& method, ValueList arguments) {
    return Java().CallStatic(strSdkManagerClass, method, arguments);
}

std::string AndroidSdkManager::SdkText(const std::string& method, ValueList arguments) {
    return AsText(Sdk(method, std::move(arguments)));
}

Value AndroidSdkManager::Base(const std::string& method, ValueList arguments) {
    return Java().CallStatic(strMRBaseClass, method, arguments);
}

Value AndroidSdkManager::OnActivity(const std::string& method, ValueList arguments) {
    if (!m_mainActivity) {
        Log::Write(LogLevel::ERROR, "There is no Android activity for {0}", method);
        return {};
    }
    return Java().Call(m_mainActivity, method, arguments);
}

Routine AndroidSdkManager::Init() {
    m_mainActivity = Java().GetStaticField(PlayerClass, "currentActivity").AsObject<JavaObject>();
    co_await PlatformSdkManager::Init();
}

std::string AndroidSdkManager::GetSysDefaultLanguage() {
    return AsText(Base("getSysDefaultLanguage"));
}

std::string AndroidSdkManager::GetDeviceModel() {
    return SdkText("getDeviceModel");
}

PlatformSdkManager::PerformsInfo AndroidSdkManager::GetPerformsInfo() {
    PerformsInfo info;
    const std::vector<std::string> fields = SplitFields(SdkText("getPerformsInfo"));
    if (fields.size() < PerformsFieldCount) {
        return info;
    }
    info.ramTotalSize = ParseOr<std::int64_t>(fields[0], 0);
    info.ramAvailSize = ParseOr<std::int64_t>(fields[1], 0);
    info.romTotalSize = ParseOr<std::int64_t>(fields[2], 0);
    info.romAvailSize = ParseOr<std::int64_t>(fields[3], 0);
    info.sdcardTotalSize = ParseOr<std::int64_t>(fields[4], 0);
    info.sdcardAvailSize = ParseOr<std::int64_t>(fields[5], 0);
    info.cpuModelName = fields[6];
    info.cpuFrequency = fields[7];
    info.cpuTotalRate = ParseOr<float>(fields[8], 0);
    info.cpuAppRate = ParseOr<float>(fields[9], 0);
    Log::Write("ramTotalSize={0}\nramAvailSize={1}\nromTotalSize={2}\nromAvailSize={3}\nsdcardTotalSize={4}\n"
               "sdcardAvailSize={5}\ncpuModel={6}\ncpuFrequency={7}\ncpuTotalRate={8}\ncpuAppRate={9}",
               info.ramTotalSize, info.ramAvailSize, info.romTotalSize, info.romAvailSize, info.sdcardTotalSize,
               info.sdcardAvailSize, info.cpuModelName, info.cpuFrequency, info.cpuTotalRate, info.cpuAppRate);
    return info;
}

std::string AndroidSdkManager::GetObbPath() {
    const auto context = OnActivity("getApplicationContext").AsObject<JavaObject>();
    const auto folder = context ? Java().Call(context, "getObbDir", {}).AsObject<JavaObject>() : nullptr;
    return folder ? AsText(Java().Call(folder, "getAbsolutePath", {})) : std::string();
}

void AndroidSdkManager::ShowSystemMessage(const std::string& title, const std::string& showMsg,
                                          const std::string& btnString, ShowSystemMessageDelegate callback) {
    showSysMsgDele = std::move(callback);
    Sdk("ShowSystemMessage", {title, showMsg, btnString});
}

void AndroidSdkManager::SelectPicture(SelectPictureDelegate callback) {
    selPicDele = std::move(callback);
    Sdk("SelectPicture");
}

void AndroidSdkManager::InstallApk(const std::string& apkPath) {
    Sdk("InstallApk", {apkPath});
}

void AndroidSdkManager::OpenUrl(const std::string& url) {
    Sdk("OpenUrl", {url});
}

std::string AndroidSdkManager::getPackageName() {
    return AsText(OnActivity("getPackageName"));
}

std::string AndroidSdkManager::CallPlatformMethod(const std::string& methodName, const std::string& param) {
    return SdkText("CallPlatformMethod", {methodName, param});
}

void AndroidSdkManager::CopyTextToClipboard(const std::string& text) {
    Base("copyTextToClipboard", {m_mainActivity, text});
}

std::string AndroidSdkManager::GetTextFromClipboard() {
    return AsText(Base("getTextFromClipboard"));
}

void AndroidSdkManager::mrInitStatistics() {
    const PlatformConfig& config = PlatformConfig::instance();
    Sdk("initStatistics", {config.StsAppid, config.StsSecret, config.StsHostLogic + config.StsApiInterface,
                           config.StsHostStartUp + config.StsApiInterface, config.StsUseInterface});
}

void AndroidSdkManager::mrStatistics(const std::string& msgHead, const std::string& jsonData, bool isStore) {
    Sdk("mrStatistics", {msgHead, jsonData, isStore, false});
    LogRecord("mrStatistics", msgHead, jsonData, isStore);
}

void AndroidSdkManager::thirdSDKStatistics(const std::string& msgHead, const std::string& jsonData, bool isStore) {
    Sdk("mrStatistics", {msgHead, jsonData, isStore, true});
    LogRecord("thirdSDKStatistics", msgHead, jsonData, isStore);
}

void AndroidSdkManager::onPause() {
    Log::Write(LogLevel::INFO, "Android生命周期:onPause");
    AudioManager::instance().SleepAudio();
}

void AndroidSdkManager::onStop() {
    bInBackground = true;
    Log::Write("Android生命周期:onStop");
    Time::SetTargetFrameRate(BackgroundFrameRate);
}

void AndroidSdkManager::onStart() {
    bInBackground = false;
    Log::Write("Android生命周期:onStart");
    Time::SetTargetFrameRate(ForegroundFrameRate);
}

void AndroidSdkManager::onRestart() {
    Log::Write("Android生命周期:onRestart");
}

void AndroidSdkManager::onDestroy() {
    Log::Write("Android生命周期:onDestroy");
}

void AndroidSdkManager::onResume() {
    Log::Write(LogLevel::INFO, "Android生命周期:onResume");
    AudioManager::instance().ResumeAudio();
}

void AndroidSdkManager::InitSdk() {
    switch (GetSDKType()) {
    case SDKType::SDK_QUARTO:
        QuartoPlatform::Get().Init();
        SetSDKInit(true);
        break;
    case SDKType::SDK_THIRD_PARTY:
        // Ready only once the Java side reports success.
        Sdk("initSdk");
        break;
    default:
        SetSDKInit(true);
        break;
    }
    Sdk("SetExitShowText", {ExitTitle, ExitMessage, ExitConfirm, ExitCancel});
}

void AndroidSdkManager::SetExitShowText(const std::string& title, const std::string& showMsg,
                                        const std::string& sureButton, const std::string& cancelButton) {
    Sdk("SetExitShowText", {title, showMsg, sureButton, cancelButton});
}

void AndroidSdkManager::LoginSdk() {
    ReportStep(ERegisterProcessSts::StartSDKLogin, 0);
    ReportStep(EStsStartProcess::StartSDKLogin);
    if (GetSDKType() == SDKType::SDK_QUARTO) {
        QuartoPlatform::Get().Login();
    } else if (GetSDKType() == SDKType::SDK_THIRD_PARTY) {
        Sdk("login");
    }
}

void AndroidSdkManager::SwitchAccount() {
    if (GetSDKType() == SDKType::SDK_QUARTO) {
        QuartoPlatform::Get().SwitchAcc();
    } else if (GetSDKType() == SDKType::SDK_THIRD_PARTY) {
        Sdk("switchAccount");
    }
}

void AndroidSdkManager::SwitchAccountWithParam(const std::string& jsonData) {
    Sdk("switchAccountWithParam", {jsonData});
}

void AndroidSdkManager::LogoutSDK() {
    if (GetSDKType() == SDKType::SDK_QUARTO) {
        QuartoPlatform::Get().Exit();
    } else if (GetSDKType() == SDKType::SDK_THIRD_PARTY) {
        Sdk("logout");
    }
}

void AndroidSdkManager::PaySDK(float payNum, const std::string& josnStr) {
    if (GetSDKType() != SDKType::SDK_NONE) {
        Sdk("charge", {payNum, josnStr});
    }
}

void AndroidSdkManager::LoginSuccess() {
    Sdk("LoginSuccess");
}

void AndroidSdkManager::DoRestart() {
    Sdk("doRestart");
}

void AndroidSdkManager::DoQuit() {
    Sdk("doQuit");
}

void AndroidSdkManager::OnLoginAccServerSuccess(const std::string& serverName, const std::string& szSDKID) {
    if (GetSDKType() == SDKType::SDK_QUARTO) {
        QuartoPlatform::Get().SetServerName(serverName);
    } else if (GetSDKType() == SDKType::SDK_THIRD_PARTY) {
        Sdk("OnLoginAccServerSuccess", {serverName, szSDKID});
    }
}

SoundRecorder& AndroidSdkManager::GetSoundRecorder() {
    return AndroidSoundRecorder::instance();
}

std::string AndroidSdkManager::GetMac() {
    const PlatformConfig& config = PlatformConfig::instance();
    if (GetChannelID() == PrivacyChannel && config.AgreementType == PrivacyAgreementType &&
        (Preferences::GetInt(AgreePrivacy) == 0 || Preferences::GetInt(AgreeXiaoMiPrivacy) == 0)) {
        return {};
    }
    if ((config.SpecialOptions & UdidNeedsAgreement) != 0 && Preferences::GetInt(AgreePrivacy) == 0) {
        return {};
    }
    const Value udid = Sdk("getOpenUDID");
    return udid.IsText() ? udid.AsText() : PlatformSdkManager::GetMac();
}

void AndroidSdkManager::doShare(const std::string& jsonData) {
    Sdk("doShare", {jsonData});
    Log::Write("doShare,{0}", jsonData);
}

void AndroidSdkManager::doInitShare(const std::string& jsonData) {
    Sdk("initShare", {jsonData});
    Log::Write("doInitShare,{0}", jsonData);
}

void AndroidSdkManager::checkoutSdkAccount(const std::string& jsonData) {
    Log::Write("haiwai, checkoutSdkAccount");
    Sdk("checkoutSdkAccount", {jsonData});
}

void AndroidSdkManager::LoadADVideo(const std::string& jsonData) {
    Log::Write("loadADVideo,{0}", jsonData);
    Sdk("loadADVideo", {jsonData});
}

void AndroidSdkManager::PlayADVideo(const std::string& jsonData) {
    Log::Write("playADVideo,{0}", jsonData);
    Sdk("playADVideo", {jsonData});
}

void AndroidSdkManager::LoadIronSource(const std::string& jsonData) {
    Log::Write("loadIronSource,{0}", jsonData);
    Sdk("loadIronSource", {jsonData});
}

void AndroidSdkManager::PlayIronSource(const std::string& jsonData) {
    Log::Write("playIronSource,{0}", jsonData);
    Sdk("playIronSource", {jsonData});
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
        OnLogin(*code == 0, fields[1], fields[2], ParseOr<std::int16_t>(fields[3], 0));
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
