#pragma once

#include "base/Delegate.h"
#include "base/OrderedMap.h"
#include "config/PlatformConfig.h"
#include "platform/core/Component.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace Nimbus {

class SoundRecorder;

/// The settings of the account service that the bridge signs with, from the shipped keys. An empty one turns off
/// only what needs it.
struct SdkKeys {
    /// 32 lowercase hexadecimal digits.
    std::string appKey;
    /// A short decimal text.
    std::string gameId;
    /// 8 ASCII characters, shared with the account platform and the log.
    std::string bodyKey;
};

/// The one object through which the client talks to the platform SDK. This base needs no SDK: it answers with fixed
/// values and empty results, or routes to the account platform. It lives on the persistent "SdkManagerRoot", made
/// by `PlatformHelp::Init`; everyone else reaches it through `PlatformHelp::SdkManager`.
class PlatformSdkManager : public Component {
public:
    using ShowSystemMessageDelegate = Delegate<void(const std::string& btnKey)>;
    using SelectPictureDelegate = Delegate<void(const std::string& address)>;
    using Dictionary = OrderedMap<std::string, std::string>;

    /// The device's capacity; sizes in kibibytes.
    struct PerformsInfo {
        std::int64_t ramTotalSize = 0;
        std::int64_t ramAvailSize = 0;
        std::int64_t romTotalSize = 0;
        std::int64_t romAvailSize = 0;
        std::int64_t sdcardTotalSize = 0;
        std::int64_t sdcardAvailSize = 0;
        std::string cpuModelName;
        std::string cpuFrequency;
        float cpuTotalRate = 0;
        float cpuAppRate = 0;
    };

    static constexpr char GetUserAgeMethod[] = "getUserAge";
    static constexpr char BindStateMethod[] = "accountBindState";
    static constexpr char FastLoginPreference[] = "IsSendFastLoginToken";
    /// The auto-login service answers a token with a short status; a longer or later reply is a transfer error.
    static constexpr std::int64_t FastLoginMaxReplyBytes = 4096;
    static constexpr std::chrono::seconds FastLoginTimeLimit{30};
    /// Shown in place of a failed login's secret texts.
    static constexpr char SecretMask[] = "******";
    static constexpr int AgeGateTitle = 550302;
    static constexpr int AgeGateMessage = 550309;
    static constexpr int AdultAge = 18;
    static constexpr char JudgeOfficialFunction[] = "GameUtility.JudgeOfficialPackage";

    static void SetKeys(SdkKeys keys);
    static const SdkKeys& Keys();

    ShowSystemMessageDelegate showSysMsgDele;
    SelectPictureDelegate selPicDele;

    bool IsSDKInit() const { return m_isSDKInit; }
    std::int32_t SDKInitResult() const { return m_sdkInitResult; }
    bool IsSDKInitDone() const { return m_isSDKInit && m_sdkInitResult == 0; }
    bool AppPause() const { return m_appPause; }
    bool AppFocus() const { return m_appFocus; }

    virtual Routine Init();
    virtual std::string GetSdkManagerName() { return "AndroidSdkManager"; }
    virtual std::string GetSysDefaultLanguage() { return "zh_CN"; }
    virtual std::string GetChannelID();
    virtual std::string GetDeviceModel() { return "PC"; }
    virtual SDKType GetSDKType();
    virtual PerformsInfo GetPerformsInfo() { return {}; }
    virtual std::string GetObbPath() { return {}; }
    virtual void ShowSystemMessage(const std::string& /*title*/, const std::string& /*showMsg*/,
                                   const std::string& /*btnString*/, ShowSystemMessageDelegate /*callback*/) {}
    virtual void SelectPicture(SelectPictureDelegate /*callback*/) {}
    virtual void InstallApk(const std::string& /*apkPath*/) {}
    virtual void OpenUrl(const std::string& url);
    virtual bool IsRunBackground() { return false; }
    virtual std::string getPackageName() { return {}; }
    virtual std::string CallPlatformMethod(const std::string& /*methodName*/, const std::string& /*param*/) {
        return {};
    }
    virtual std::string GetMD5(const std::string& data);
    virtual Routine StartSendFastLoginToken(std::uint32_t idAccount, std::string thirdToken);
    virtual void SendFastLoginToken(std::uint32_t idAccount, const std::string& token);
    virtual void CopyTextToClipboard(const std::string& /*text*/) {}
    virtual std::string GetTextFromClipboard() { return {}; }
    virtual void mrInitStatistics() {}
    virtual void mrStatistics(const std::string& msgHead, const Dictionary& dicData, bool isStore);
    virtual void mrStatistics(const std::string& msgHead, const std::string& jsonData, bool isStore);
    virtual void thirdSDKStatistics(const std::string& msgHead, const Dictionary& dicData, bool isStore);
    virtual void thirdSDKStatistics(const std::string& msgHead, const std::string& jsonData, bool isStore);
    virtual void onPause() {}
    virtual void onStop() {}
    virtual void onStart() {}
    virtual void onRestart() {}
    virtual void onDestroy() {}
    virtual void onResume() {}
    virtual void InitSdk();
    virtual void SetExitShowText(const std::string& /*title*/, const std::string& /*showMsg*/,
                                 const std::string& /*sureButton*/, const std::string& /*cancelButton*/) {}
    virtual void LoginSdk();
    virtual void SwitchAccount();
    virtual void SwitchAccountWithParam(const std::string& /*jsonData*/) {}
    virtual void LogoutSDK();
    virtual void PaySDK(float /*payNum*/, const std::string& /*josnStr*/) {}
    virtual void LoginSuccess() {}
    virtual void DoRestart() {}
    virtual void DoQuit();
    virtual void FacebookLogin() {}
    virtual void OnLoginAccServerSuccess(const std::string& serverName, const std::string& szSDKID);
    virtual void OnLogin(bool bLoginSucc, const std::string& strUID, const std::string& strPassword,
                         std::int16_t nCmpType);
    virtual void OnExit();
    virtual SoundRecorder& GetSoundRecorder();
    virtual std::string GetAppName();
    virtual std::string GetMac();
    virtual bool IsCmwap() { return false; }
    virtual std::int32_t GetClientVer();
    virtual std::string GetFenbaoId() { return GetChannelID(); }
    virtual std::string GetGameId() { return Keys().gameId; }
    virtual std::string GetAppKey() { return Keys().appKey; }
    virtual void doShare(const std::string& /*jsonData*/) {}
    virtual void doInitShare(const std::string& /*jsonData*/) {}
    virtual void OfficialQuietLogin(const std::string& data);
    virtual void checkoutSdkAccount(const std::string& /*jsonData*/) {}
    virtual void onSdkCheckoutResult(const std::string& /*jsonData*/) {}
    virtual void onSdkLoginInfo(const std::string& /*jsonData*/) {}
    virtual void onSoundRecorderFinish(const std::string& fileName);
    virtual void LoadADVideo(const std::string& /*jsonData*/) {}
    virtual void PlayADVideo(const std::string& /*jsonData*/) {}
    virtual void LoadIronSource(const std::string& /*jsonData*/) {}
    virtual void PlayIronSource(const std::string& /*jsonData*/) {}

    void ShowQuartoAccMgr(bool bShow);
    /// Whether the channel is one of the official packages; false, logged, for a channel that is not a number.
    bool JudgeOfficialPackage();

    /// The record text of a dictionary: a flat JSON object of texts, in the order the fields were added.
    static std::string RecordText(const Dictionary& fields);

protected:
    void OnStarted() override;
    void OnPause(bool paused) override { m_appPause = paused; }
    void OnFocus(bool focused) override { m_appFocus = focused; }
    void OnQuit() override;

    /// Writes the debug line that the text forms of the statistics share.
    static void LogRecord(const char* form, const std::string& msgHead, const std::string& jsonData, bool isStore);
    /// From the SDK's own report.
    void SetInitResult(std::int32_t result) { m_sdkInitResult = result; }
    void SetSDKInit(bool init) { m_isSDKInit = init; }

private:
    /// False when the age gate, or an age or channel that is not a number, stops the login.
    bool PassAgeGate();
    /// None, logged, for a channel that is not a number.
    std::optional<bool> IsOfficialChannel();

    bool m_isSDKInit = false;
    std::int32_t m_sdkInitResult = 0;
    bool m_appPause = false;
    bool m_appFocus = false;
};

void RegisterSdkComponents();

} // namespace Nimbus
