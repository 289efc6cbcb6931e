#include "login/sdk/AndroidSdkManager.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "config/StatisticsSteps.h"
#include "engine/audio/AudioManager.h"
#include "framework/log/Log.h"
#include "login/sdk/JavaBridge.h"
#include "login/sdk/SdkPorts.h"
#include "login/sdk/SoundRecorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Preferences.h"
#include "platform/core/Time.h"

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
constexpr char AgreePrivacy[] = "IsAgreePrivacyClause";
constexpr char AgreeXiaoMiPrivacy[] = "IsAgreeXiaoMiPrivacyClause";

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

template <class T>
T ParseOr(std::string_view text, T fallback) {
    return ParseNumber<T>(text).value_or(fallback);
}

} // namespace

void AndroidSdkManager::OnCreated() {
    JavaBridge::StartDelivery();
}

std::vector<std::string> AndroidSdkManager::SplitFields(std::string_view text) {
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

} // namespace Nimbus
