/*
 * Implements the base SDK bridge: it answers from the configuration and the device, passes account
 * calls to the account platform when the SDK type selects it, and handles login results. OnStarted
 * launches the Init routine, which waits a frame and calls PlatformHelp::Start, and that calls
 * back into InitSdk. A login result enters through OnLogin, is stored in the shared SDKData and
 * must then pass the age gate before the enterGame signal can go out. OnExit clears the same data.
 * Most calls between these methods are virtual, so a derived bridge's channel, SDK type and
 * platform answers take effect here too.
 */
#include "login/sdk/PlatformSdkManager.h"

#include "base/Numbers.h"
#include "config/GameConfig.h"
#include "config/ModuleSignals.h"
#include "config/QuitHelper.h"
#include "config/StatisticsSteps.h"
#include "engine/audio/AudioManager.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "helpers/StringTable.h"
#include "login/sdk/AndroidSdkManager.h"
#include "login/sdk/PCSDKBase.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/SDKStatistics.h"
#include "login/sdk/SdkPorts.h"
#include "login/sdk/SoundRecorder.h"
#include "login/sdk/UrlOpener.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "ui/content/messages/MessageView.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

#include <algorithm>
#include <array>

namespace Nimbus {

namespace {

// Compared as signed 32-bit numbers, so a new entry must not exceed 2147483647; the largest here
// is 2002005001.
constexpr std::array<std::int32_t, 7> OfficialChannels = {60001,      60002,      2001001002, 2001001003,
                                                          2001004001, 2002002001, 2002005001};

// Shared by all bridges and empty until SetKeys runs. Keys() returns a reference to it, so a later
// SetKeys changes what earlier callers see.
SdkKeys g_keys;

/// The two texts of a failed login, for the statistics: the token never shows, nor an account id that is the token.
std::string FailedLoginReason(const std::string& uid, const std::string& password) {
    // A uid "42" with the token "t" gives "42|******", a uid equal to the token gives
    // "******|******", and an empty token leaves "42|".
    const bool hidePassword = !password.empty();
    const bool hideUid = hidePassword && uid == password;
    return (hideUid ? PlatformSdkManager::SecretMask : uid) + "|" +
           (hidePassword ? PlatformSdkManager::SecretMask : std::string());
}

// Without a message view only the log line appears; PassAgeGate refuses the login either way.
void ShowAgeGate() {
    const UIViewPtr& view = UIManager::instance().messageView;
    if (!view) {
        Log::Write(LogLevel::ERROR, "No message box for the age gate");
        return;
    }
    auto message = std::make_shared<MessageViewData>(
        StringHelper::GetCfgStringContent(PlatformSdkManager::AgeGateTitle),
        StringHelper::GetCfgStringContent(PlatformSdkManager::AgeGateMessage), false, true, Action(), Action());
    NBWindowManager::instance().Open(*view, message);
}

// Guards most of the account calls below, which do nothing for any other SDK type. The type is
// asked anew each time through the virtual getter.
bool IsQuarto(PlatformSdkManager& bridge) {
    return bridge.GetSDKType() == SDKType::SDK_QUARTO;
}

} // namespace

void PlatformSdkManager::SetKeys(SdkKeys keys) {
    g_keys = std::move(keys);
}

const SdkKeys& PlatformSdkManager::Keys() {
    return g_keys;
}

void PlatformSdkManager::OnStarted() {
    // Another component of this type could be attached elsewhere; without this check it would take
    // over the coroutine manager and start the SDK again.
    if (PlatformHelp::SdkManager() != this) {
        Log::Write(LogLevel::ERROR, "Only the bridge that PlatformHelp.Init made starts the SDK");
        return;
    }
    CoroutineManager::Init(this);
    StartRoutine(Init());
}

void PlatformSdkManager::OnQuit() {
    AudioManager::instance().Destroy();
}

Routine PlatformSdkManager::Init() {
    co_await NextFrame();
    PlatformHelp::Start();
    // Looked up after the SDK has started, so a missing object costs only the log control and not
    // the login or the statistics.
    Entity* logObject = Entity::Find("Log");
    if (!logObject) {
        Log::Write(LogLevel::ERROR, "There is no \"Log\" object, so the log control is not set up");
        co_return;
    }
    LogControlHost::Get().Configure(*logObject, LogControlSettings::FromPlatformConfig());
}

std::string PlatformSdkManager::GetChannelID() {
    return PlatformConfig::instance().SDKChannelID;
}

SDKType PlatformSdkManager::GetSDKType() {
    return PlatformConfig::instance().SDK_TYPE;
}

std::string PlatformSdkManager::GetAppName() {
    return PlatformConfig::instance().SDKName;
}

std::int32_t PlatformSdkManager::GetClientVer() {
    return GameConfig::instance().CodeVer;
}

std::string PlatformSdkManager::GetMac() {
    return Device::Id();
}

std::string PlatformSdkManager::GetMD5(const std::string& data) {
    return Log::GetMD5(data);
}

void PlatformSdkManager::OpenUrl(const std::string& url) {
    OpenAddress(url);
}

SoundRecorder& PlatformSdkManager::GetSoundRecorder() {
    return SoundRecorder::instance();
}

void PlatformSdkManager::onSoundRecorderFinish(const std::string& fileName) {
    GetSoundRecorder().onSoundRecorderFinish(fileName);
}

void PlatformSdkManager::InitSdk() {
    if (IsQuarto(*this)) {
        QuartoPlatform::Get().Init();
    }
    // Set for every SDK type. The init result is 0 by default, so IsSDKInitDone() turns true here
    // unless another result has been reported.
    m_isSDKInit = true;
}

void PlatformSdkManager::LoginSdk() {
    if (IsQuarto(*this)) {
        QuartoPlatform::Get().Login();
    }
}

void PlatformSdkManager::SwitchAccount() {
    if (IsQuarto(*this)) {
        QuartoPlatform::Get().SwitchAcc();
    }
}

void PlatformSdkManager::LogoutSDK() {
    if (IsQuarto(*this)) {
        QuartoPlatform::Get().Exit();
    }
}

void PlatformSdkManager::ShowQuartoAccMgr(bool bShow) {
    if (IsQuarto(*this)) {
        QuartoPlatform::Get().ShowAccMgr(bShow);
    }
}

void PlatformSdkManager::OnLoginAccServerSuccess(const std::string& serverName, const std::string& /*szSDKID*/) {
    if (IsQuarto(*this)) {
        QuartoPlatform::Get().SetServerName(serverName);
    }
}

// Asks for the visitor login whatever the SDK type is, and ignores the data argument.
void PlatformSdkManager::OfficialQuietLogin(const std::string& /*data*/) {
    Log::Write("haiwai, OfficialQuietLogin");
    QuartoPlatform::Get().QuietVisitorLogin();
}

void PlatformSdkManager::DoQuit() {
    QuitHelper::Quit();
}

void PlatformSdkManager::OnLogin(bool bLoginSucc, const std::string& strUID, const std::string& strPassword,
                                 std::int16_t nCmpType) {
    // A failure is only reported, with its secrets masked. The SDKData is left alone, so an
    // earlier successful result stays stored.
    if (!bLoginSucc) {
        ReportStep(ERegisterProcessSts::SDKLoginFail, 0);
        ReportStep(EStsStartProcess::SDKLoginFail, FailedLoginReason(strUID, strPassword));
        return;
    }
    ReportStep(ERegisterProcessSts::SDKLoginSuccess, 0);
    ReportStep(EStsStartProcess::SDKLoginSuccess);
    SDKData& data = SdkLoginHost::Get().sdkData();
    data.SetIsLogining(true);
    data.SetUID(strUID);
    data.SetPassword(strPassword);
    data.SetCmdType(nCmpType);
    const std::string bindState = CallPlatformMethod(BindStateMethod, "");
    if (!PassAgeGate()) {
        // The result must not outlive the gate, or the next button, server pick or enter would slip past it.
        data.Exit();
        return;
    }
    // Any answer but "1" ends here with the result still stored, so the player is logged in but
    // does not enter the game automatically. The base CallPlatformMethod answers with an empty
    // text, so a bridge that does not override it always stops here.
    if (bindState != "1") {
        return;
    }
    const std::optional<std::string> showName = SdkLoginHost::Get().GetShowServerShowName();
    const std::optional<std::string> serverName = SdkLoginHost::Get().GetShowServerName();
    // Listeners read these values by position, so their order must stay as it is. A missing server
    // name is sent as an empty text.
    ModuleSignals::instance()
        .GetSignal("LoginSignal", "enterGame")
        .Dispatch({true, showName.value_or(""), serverName.value_or(""), data.UID(), data.Password(), data.CmdType()});
}

// Blocks a login only when the age is below 18, the server type is 1 and the package is official,
// or when a number needed to decide this cannot be read.
bool PlatformSdkManager::PassAgeGate() {
    const std::string ageText = CallPlatformMethod(GetUserAgeMethod, "0");
    // An empty answer counts as age 0, the strictest case, while a text such as "abc" stops the
    // login whatever the server type.
    const std::optional<std::int32_t> age = ageText.empty() ? 0 : ParseNumber<std::int32_t>(ageText);
    if (!age) {
        Log::Write(LogLevel::ERROR, "The SDK login is dropped: the age \"{0}\" is not a number", ageText);
        return false;
    }
    // An age of 18 passes at once; 17 passes here only when the server type is not 1.
    if (*age >= AdultAge || PlatformConfig::instance().ServerType != 1) {
        return true;
    }
    LuaScriptManager& lua = LuaScriptManager::instance();
    // The checks run from left to right, so the script is called only once Lua is ready and the
    // function exists.
    bool official =
        lua.IsInitDone && lua.IsFuncExists(JudgeOfficialFunction) && lua.GuardedInvoke<bool>(JudgeOfficialFunction);
    // A "no" from the script is not final: the channel list is asked as well, so either source can
    // make the package official.
    if (!official) {
        const std::optional<bool> channel = IsOfficialChannel();
        // An unreadable channel cannot rule out an official package, so the login is stopped,
        // without the age message.
        if (!channel) {
            return false;
        }
        official = *channel;
    }
    if (official) {
        ShowAgeGate();
    }
    return !official;
}

std::optional<bool> PlatformSdkManager::IsOfficialChannel() {
    const std::string channel = GetChannelID();
    const std::optional<std::int32_t> id = ParseNumber<std::int32_t>(channel);
    if (!id) {
        Log::Write(LogLevel::ERROR, "The channel \"{0}\" is not a number", channel);
        return std::nullopt;
    }
    return std::ranges::find(OfficialChannels, *id) != OfficialChannels.end();
}

bool PlatformSdkManager::JudgeOfficialPackage() {
    // Here an unreadable channel counts as not official, whereas PassAgeGate stops the login for
    // it. That is why IsOfficialChannel keeps "none" apart from false.
    return IsOfficialChannel().value_or(false);
}

void PlatformSdkManager::OnExit() {
    // Cleared before the script is told, so Lua code that reads the login data during the call
    // finds the defaults. Clearing does not depend on Lua being ready.
    SdkLoginHost::Get().sdkData().Exit();
    LuaScriptManager& lua = LuaScriptManager::instance();
    if (lua.IsInitDone) {
        lua.GuardedCall("GlobalFunction_OnExit");
    }
}

void RegisterSdkComponents() {
    ComponentType::Register<PlatformSdkManager, AndroidSdkManager, PCSDKBase, SDKStatistics>();
}

} // namespace Nimbus
