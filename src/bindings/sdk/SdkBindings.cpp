/*
 * Registers the platform layer for Lua scripts: the SDK manager and its Android form, the startup
 * and hall helpers, sound recording, screenshots, statistics and the desktop SDK. BindSdk is the
 * entry point. It opens the PlatformSdkManager class once and lets two functions add their members
 * to that one binding, then registers AndroidSdkManager on top of it. The remaining helpers share
 * only the binder. Where a C++ function is overloaded, a cast to a named pointer type picks the
 * form meant.
 */
#include "bindings/sdk/SdkBindings.h"

#include "login/messages/AccountInfo.h"
#include "login/sdk/AndroidSdkManager.h"
#include "login/sdk/PCSDKBase.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/PlatformSdkManager.h"
#include "login/sdk/SDKHelper.h"
#include "login/sdk/SDKStatistics.h"
#include "login/sdk/ScreenShotMgr.h"
#include "login/sdk/SoundRecorder.h"
#include "login/sdk/hall/QQHallHandler.h"
#include "lua/Binder.h"
#include "resources/downloads/MemoryState.h"

namespace Nimbus {

namespace {

using Manager = PlatformSdkManager;
using TextStatistics = void (Manager::*)(const std::string&, const std::string&, bool);
using DictionaryStatistics = void (Manager::*)(const std::string&, const Manager::Dictionary&, bool);

// Registers the nested PerformsInfo under a dotted name that matches its place in C++. A script
// can build one with no arguments and write any of its fields.
void BindBridgeData(Lua::Binder& lua) {
    using Info = Manager::PerformsInfo;
    lua.Struct<Info>("PlatformSdkManager.PerformsInfo")
        .Constructor<>()
        .Field("ramTotalSize", &Info::ramTotalSize)
        .Field("ramAvailSize", &Info::ramAvailSize)
        .Field("romTotalSize", &Info::romTotalSize)
        .Field("romAvailSize", &Info::romAvailSize)
        .Field("sdcardTotalSize", &Info::sdcardTotalSize)
        .Field("sdcardAvailSize", &Info::sdcardAvailSize)
        .Field("cpuModelName", &Info::cpuModelName)
        .Field("cpuFrequency", &Info::cpuFrequency)
        .Field("cpuTotalRate", &Info::cpuTotalRate)
        .Field("cpuAppRate", &Info::cpuAppRate);
}

// Adds the members that mostly ask for something. The class binding comes by reference from
// BindSdk, so this list and the one in BindManagerRequests end up on the same class.
void BindManagerQueries(Lua::ClassBinder<Manager>& bound) {
    // The five properties have getters only, so a script can watch the SDK's start and the app's
    // pause and focus but cannot set them. showSysMsgDele and selPicDele are fields, which a
    // script can assign.
    bound.Property("IsSDKInit", &Manager::IsSDKInit)
        .Property("SDKInitResult", &Manager::SDKInitResult)
        .Property("IsSDKInitDone", &Manager::IsSDKInitDone)
        .Property("AppPause", &Manager::AppPause)
        .Property("AppFocus", &Manager::AppFocus)
        .Field("showSysMsgDele", &Manager::showSysMsgDele)
        .Field("selPicDele", &Manager::selPicDele)
        .Method("GetSdkManagerName", &Manager::GetSdkManagerName)
        .Method("GetSysDefaultLanguage", &Manager::GetSysDefaultLanguage)
        .Method("GetChannelID", &Manager::GetChannelID)
        .Method("GetDeviceModel", &Manager::GetDeviceModel)
        .Method("GetSDKType", &Manager::GetSDKType)
        .Method("GetPerformsInfo", &Manager::GetPerformsInfo)
        .Method("GetObbPath", &Manager::GetObbPath)
        .Method("IsRunBackground", &Manager::IsRunBackground)
        .Method("getPackageName", &Manager::getPackageName)
        .Method("GetMD5", &Manager::GetMD5)
        .Method("GetTextFromClipboard", &Manager::GetTextFromClipboard)
        .Method("GetSoundRecorder", &Manager::GetSoundRecorder)
        .Method("GetAppName", &Manager::GetAppName)
        .Method("GetMac", &Manager::GetMac)
        .Method("IsCmwap", &Manager::IsCmwap)
        .Method("GetClientVer", &Manager::GetClientVer)
        .Method("GetFenbaoId", &Manager::GetFenbaoId)
        .Method("GetGameId", &Manager::GetGameId)
        .Method("GetAppKey", &Manager::GetAppKey)
        .Method("JudgeOfficialPackage", &Manager::JudgeOfficialPackage);
}

// Adds the members that mostly make the platform act. Handlers such as onPause and onSdkLoginInfo
// are bound like other methods, so a script that calls one runs the handler itself, with no
// platform event behind it.
void BindManagerRequests(Lua::ClassBinder<Manager>& bound) {
    // mrStatistics and thirdSDKStatistics have two forms each, with a dictionary or with text as
    // the second argument. The bare name would be ambiguous, so the cast to DictionaryStatistics
    // or TextStatistics selects the function. The closing bool has no default here, so a script
    // passes all three arguments.
    bound.Method("Init", &Manager::Init)
        .Method("ShowSystemMessage", &Manager::ShowSystemMessage)
        .Method("SelectPicture", &Manager::SelectPicture)
        .Method("InstallApk", &Manager::InstallApk)
        .Method("OpenUrl", &Manager::OpenUrl)
        .Method("CallPlatformMethod", &Manager::CallPlatformMethod)
        .Method("StartSendFastLoginToken", &Manager::StartSendFastLoginToken)
        .Method("SendFastLoginToken", &Manager::SendFastLoginToken)
        .Method("CopyTextToClipboard", &Manager::CopyTextToClipboard)
        .Method("mrInitStatistics", &Manager::mrInitStatistics)
        .Method("mrStatistics", static_cast<DictionaryStatistics>(&Manager::mrStatistics))
        .Method("mrStatistics", static_cast<TextStatistics>(&Manager::mrStatistics))
        .Method("thirdSDKStatistics", static_cast<DictionaryStatistics>(&Manager::thirdSDKStatistics))
        .Method("thirdSDKStatistics", static_cast<TextStatistics>(&Manager::thirdSDKStatistics))
        .Method("onPause", &Manager::onPause)
        .Method("onStop", &Manager::onStop)
        .Method("onStart", &Manager::onStart)
        .Method("onRestart", &Manager::onRestart)
        .Method("onDestroy", &Manager::onDestroy)
        .Method("onResume", &Manager::onResume)
        .Method("InitSdk", &Manager::InitSdk)
        .Method("SetExitShowText", &Manager::SetExitShowText)
        .Method("LoginSdk", &Manager::LoginSdk)
        .Method("SwitchAccount", &Manager::SwitchAccount)
        .Method("SwitchAccountWithParam", &Manager::SwitchAccountWithParam)
        .Method("LogoutSDK", &Manager::LogoutSDK)
        .Method("PaySDK", &Manager::PaySDK)
        .Method("LoginSuccess", &Manager::LoginSuccess)
        .Method("DoRestart", &Manager::DoRestart)
        .Method("DoQuit", &Manager::DoQuit)
        .Method("FacebookLogin", &Manager::FacebookLogin)
        .Method("OnLoginAccServerSuccess", &Manager::OnLoginAccServerSuccess)
        .Method("OnLogin", &Manager::OnLogin)
        .Method("OnExit", &Manager::OnExit)
        .Method("doShare", &Manager::doShare)
        .Method("doInitShare", &Manager::doInitShare)
        .Method("OfficialQuietLogin", &Manager::OfficialQuietLogin)
        .Method("checkoutSdkAccount", &Manager::checkoutSdkAccount)
        .Method("onSdkCheckoutResult", &Manager::onSdkCheckoutResult)
        .Method("onSdkLoginInfo", &Manager::onSdkLoginInfo)
        .Method("onSoundRecorderFinish", &Manager::onSoundRecorderFinish)
        .Method("LoadADVideo", &Manager::LoadADVideo)
        .Method("PlayADVideo", &Manager::PlayADVideo)
        .Method("LoadIronSource", &Manager::LoadIronSource)
        .Method("PlayIronSource", &Manager::PlayIronSource)
        .Method("ShowQuartoAccMgr", &Manager::ShowQuartoAccMgr);
}

void BindAndroid(Lua::Binder& lua) {
    using Android = AndroidSdkManager;
    // With Manager as its base, this class has the members added by BindManagerQueries and
    // BindManagerRequests, so just the Android additions are listed. The two class names are
    // turned into std::string values first, which gives the binder text that it can own.
    // bInBackground is a plain field, and a script that sets it changes the value the C++ side
    // reads.
    lua.Class<Android, Manager>("AndroidSdkManager")
        .Constant("strSdkManagerClass", std::string(Android::strSdkManagerClass))
        .Constant("strMRBaseClass", std::string(Android::strMRBaseClass))
        .Field("bInBackground", &Android::bInBackground)
        .Method("onInitResult", &Android::onInitResult)
        .Method("onLoginResult", &Android::onLoginResult)
        .Method("onLogoutResult", &Android::onLogoutResult)
        .Method("onFacebookLoginResult", &Android::onFacebookLoginResult)
        .Method("onAdsResult", &Android::onAdsResult)
        .Method("onUnreadChatGM", &Android::onUnreadChatGM)
        .Method("onThirsdPayLog", &Android::onThirsdPayLog)
        .Method("onChatVerifyCallback", &Android::onChatVerifyCallback)
        .Method("onPushCallback", &Android::onPushCallback)
        .Method("SystemMessageCall", &Android::SystemMessageCall)
        .Method("SelectPictureCall", &Android::SelectPictureCall);
}

void BindHelpers(Lua::Binder& lua) {
    lua.Table("PlatformDefine").Constant("MESSAGE_COMMAND_UPDATE", PlatformDefine::MESSAGE_COMMAND_UPDATE);
    // Bound as a table of static members, so a script uses it without an object. The static
    // properties call a getter on each read and cannot be assigned, so SdkManager is looked up
    // afresh every time; RegisterProcessTimeStr is a static field and is reached directly.
    lua.Table("PlatformHelp")
        .Static("Init", &PlatformHelp::Init)
        .Static("Start", &PlatformHelp::Start)
        .StaticProperty("SdkManager", &PlatformHelp::SdkManager)
        .StaticProperty("memoryState", &PlatformHelp::memoryState)
        .StaticProperty("Identifier", &PlatformHelp::Identifier)
        .StaticProperty("DeviceModel", &PlatformHelp::DeviceModel)
        .StaticProperty("IsInitDon", &PlatformHelp::IsInitDon)
        .StaticProperty("IsFirstOpen", &PlatformHelp::IsFirstOpen)
        .StaticProperty("StartProcessTimeStr", &PlatformHelp::StartProcessTimeStr)
        .StaticProperty("ramTotalSize", &PlatformHelp::ramTotalSize)
        .StaticProperty("romTotalSize", &PlatformHelp::romTotalSize)
        .StaticField("RegisterProcessTimeStr", &PlatformHelp::RegisterProcessTimeStr)
        .Static("GetPlatformType", &PlatformHelp::GetPlatformType)
        .Static("StartOnlineStatistics", &PlatformHelp::StartOnlineStatistics);
    using Family = SDKHelper::ADDRESSFAM;
    lua.Enum<Family>("SDKHelper.ADDRESSFAM", {{"IPv4", Family::IPv4}, {"IPv6", Family::IPv6}});
    using Helper = SDKHelper;
    using HallMessage = void (Helper::*)(const OrderedMap<std::string, std::string>&);
    using HallCommand = void (Helper::*)(const std::string&);
    // The lambda for instance states its return type as Helper&; without it the type would be
    // deduced as a plain Helper, and scripts would get a copy instead of the shared object. No
    // constructor is bound, so instance is the way in. The cast on SetLanIP picks the form that
    // takes an address family. WanIP and LanIP are also writable fields, and assigning one does
    // not run SetWanIP or SetLanIP. SendMessageToHall takes an ordered map or a single string, and
    // the argument decides which form runs.
    lua.Class<Helper>("SDKHelper")
        .StaticProperty("instance", []() -> Helper& { return Helper::instance(); })
        .Method("SetOpenid", &Helper::SetOpenid)
        .Method("GetOpenid", &Helper::GetOpenid)
        .Method("SetOpenkey", &Helper::SetOpenkey)
        .Method("GetOpenkey", &Helper::GetOpenkey)
        .Method("SetPfkey", &Helper::SetPfkey)
        .Method("GetPfkey", &Helper::GetPfkey)
        .Method("SetPort", &Helper::SetPort)
        .Method("GetPort", &Helper::GetPort)
        .Method("SetAppid", &Helper::SetAppid)
        .Method("GetAppid", &Helper::GetAppid)
        .Method("SetAppkey", &Helper::SetAppkey)
        .Method("GetAppkey", &Helper::GetAppkey)
        .Method("SetSignkey", &Helper::SetSignkey)
        .Method("GetSignkey", &Helper::GetSignkey)
        .Method("SetUrl", &Helper::SetUrl)
        .Method("GetUrl", &Helper::GetUrl)
        .Method("SetStsUrl", &Helper::SetStsUrl)
        .Method("GetStsUrl", &Helper::GetStsUrl)
        .Method("SetStsSignkey", &Helper::SetStsSignkey)
        .Method("GetStsSignkey", &Helper::GetStsSignkey)
        .Field("WanIP", &Helper::WanIP)
        .Field("LanIP", &Helper::LanIP)
        .Method("SetLanIP", static_cast<void (Helper::*)(Family)>(&Helper::SetLanIP))
        .Method("SetWanIP", &Helper::SetWanIP)
        .Method("SendMessageToHall", static_cast<HallMessage>(&Helper::SendMessageToHall))
        .Method("SendMessageToHall", static_cast<HallCommand>(&Helper::SendMessageToHall));
}

void BindDevices(Lua::Binder& lua) {
    // Scripts share one recorder through instance. m_curFileName and onStopRecord are plain fields
    // on it, so a script that sets onStopRecord replaces what another script put there.
    lua.Class<SoundRecorder>("SoundRecorder")
        .StaticProperty("instance", []() -> SoundRecorder& { return SoundRecorder::instance(); })
        .Field("m_curFileName", &SoundRecorder::m_curFileName)
        .Field("onStopRecord", &SoundRecorder::onStopRecord)
        .Method("onSoundRecorderFinish", &SoundRecorder::onSoundRecorderFinish)
        .Method("StartRecord", &SoundRecorder::StartRecord)
        .Method("StopRecord", &SoundRecorder::StopRecord)
        .Method("CancelRecord", &SoundRecorder::CancelRecord)
        .Method("GetMaxAmplitude", &SoundRecorder::GetMaxAmplitude)
        .Method("PlaySound", &SoundRecorder::PlaySound)
        .Method("StopSound", &SoundRecorder::StopSound)
        .Method("init", &SoundRecorder::init);
    // Only instance is added; recording and playback come from SoundRecorder. A getter of its own
    // is needed because the one on the base calls SoundRecorder::instance and returns the base
    // type.
    lua.Class<AndroidSoundRecorder, SoundRecorder>("AndroidSoundRecorder")
        .StaticProperty("instance", []() -> AndroidSoundRecorder& { return AndroidSoundRecorder::instance(); });
    lua.Class<ScreenShotMgr>("ScreenShotMgr")
        .StaticProperty("instance", []() -> ScreenShotMgr& { return ScreenShotMgr::instance(); })
        .Field("m_savePath", &ScreenShotMgr::m_savePath)
        .Field("m_shotDone", &ScreenShotMgr::m_shotDone)
        .Method("CaptureScreen", &ScreenShotMgr::CaptureScreen);
}

void BindStatistics(Lua::Binder& lua) {
    lua.Class<StrMessageData>("StrMessageData")
        .Constructor<>()
        .Field("strType", &StrMessageData::strType)
        .Field("strMsg", &StrMessageData::strMsg)
        .Field("strUrl", &StrMessageData::strUrl)
        .Field("tryCount", &StrMessageData::tryCount);
    using Sender = SDKStatistics;
    // Neither a constructor nor an instance getter is bound, so methods such as init and send need
    // a sender that comes from elsewhere. SaveFile, ReadFile, GetFileSize and ClearFile are static
    // and can be called on the class itself.
    lua.Class<Sender>("SDKStatistics")
        .Field("isSendSts", &Sender::isSendSts)
        .Field("stsLog", &Sender::stsLog)
        .Field("stsStore", &Sender::stsStore)
        .Field("strAppid", &Sender::strAppid)
        .Field("strSecret", &Sender::strSecret)
        .Field("strUrl", &Sender::strUrl)
        .Method("init", &Sender::init)
        .Method("send", &Sender::send)
        .Method("submitStatistics", &Sender::submitStatistics)
        .Method("pushBackMsgCache", &Sender::pushBackMsgCache)
        .Method("getTopMsgCache", &Sender::getTopMsgCache)
        .Method("popTopMsgCache", &Sender::popTopMsgCache)
        .Method("checkSendMessage", &Sender::checkSendMessage)
        .Static("SaveFile", &Sender::SaveFile)
        .Static("ReadFile", &Sender::ReadFile)
        .Static("GetFileSize", &Sender::GetFileSize)
        .Static("ClearFile", &Sender::ClearFile);
    using Desktop = PCSDKBase;
    // Bound without a base, so it shares nothing with PlatformSdkManager even where names match:
    // mrStatistics, LoginSuccess and CallPlatformMethod are its own functions. Its mrStatistics
    // needs no cast, since there is no second form to choose from.
    lua.Class<Desktop>("PCSDKBase")
        .Method("login", &Desktop::login)
        .Method("logout", &Desktop::logout)
        .Method("switchAccount", &Desktop::switchAccount)
        .Method("Statistics", &Desktop::Statistics)
        .Method("charge", &Desktop::charge)
        .Method("init", &Desktop::init)
        .Method("initSdk", &Desktop::initSdk)
        .Method("initStatistics", &Desktop::initStatistics)
        .Method("mrStatistics", &Desktop::mrStatistics)
        .Method("LoginSuccess", &Desktop::LoginSuccess)
        .Method("CallPlatformMethod", &Desktop::CallPlatformMethod);
}

// SendMessageToHall is a static function here, so the two pointer types are plain function
// pointers; on SDKHelper the same name is a member function and needs Helper::* types. The aliases
// of one function cannot serve the other.
void BindHall(Lua::Binder& lua) {
    using Link = QQHallHandler;
    using HallMessage = void (*)(const OrderedMap<std::string, std::string>&);
    using HallText = void (*)(const std::string&);
    // The seven values from Openid to Signkey can only be read on this class, while SDKHelper
    // offers a Set and Get pair for each of those names. bDebug is the one member a script can
    // assign.
    lua.Class<Link>("QQHallHandler")
        .ReadOnly("CommandLine", &Link::CommandLine)
        .ReadOnly("CommandLineArgs", &Link::CommandLineArgs)
        .Field("bDebug", &Link::bDebug)
        .ReadOnly("Openid", &Link::Openid)
        .ReadOnly("Openkey", &Link::Openkey)
        .ReadOnly("Pfkey", &Link::Pfkey)
        .ReadOnly("Port", &Link::Port)
        .ReadOnly("Appid", &Link::Appid)
        .ReadOnly("Appkey", &Link::Appkey)
        .ReadOnly("Signkey", &Link::Signkey)
        .Static("SendMessageToHall", static_cast<HallMessage>(&Link::SendMessageToHall))
        .Static("SendMessageToHall", static_cast<HallText>(&Link::SendMessageToHall))
        .Static("HandleLog", &Link::HandleLog)
        .Method("ReConnect", &Link::ReConnect)
        .Method("Close", &Link::Close)
        .Method("finalize", &Link::finalize);
}

} // namespace

void BindSdk(Lua::Binder& lua) {
    BindBridgeData(lua);
    // The binding is kept in a variable so that both calls below add to it. It also comes ahead of
    // BindAndroid, whose class names PlatformSdkManager as its base.
    auto manager = lua.Class<Manager>("PlatformSdkManager");
    BindManagerQueries(manager);
    BindManagerRequests(manager);
    BindAndroid(lua);
    BindHelpers(lua);
    BindDevices(lua);
    BindStatistics(lua);
    BindHall(lua);
}

} // namespace Nimbus
