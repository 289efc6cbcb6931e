#pragma once

#include "login/sdk/PlatformSdkManager.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Nimbus {

class JavaObject;

/// The bridge of the Android build: its operations become calls on the Java side of the platform SDK, and the Java
/// side's callbacks arrive as messages by method name to "SdkManagerRoot".
class AndroidSdkManager : public PlatformSdkManager {
public:
    static constexpr char strSdkManagerClass[] = "com.marten.u3d.SdkManager";
    static constexpr char strMRBaseClass[] = "com.marten.base.MRBase";
    /// The engine's Java player class, whose static field holds the current activity.
    static constexpr char PlayerClass[] = "com.nimbus.engine.NimbusPlayer";
    static constexpr char FieldSplit[] = "|split|";
    static constexpr int BackgroundFrameRate = 1;
    static constexpr int ForegroundFrameRate = 30;

    /// Split at every "|split|", empty fields kept; there is always a first.
    static std::vector<std::string> SplitFields(std::string_view text);
    /// One callback of the Java side; an unknown name is logged.
    void ReceiveMessage(const std::string& method, const std::string& argument);

    Routine Init() override;
    std::string GetSysDefaultLanguage() override;
    std::string GetDeviceModel() override;
    PerformsInfo GetPerformsInfo() override;
    std::string GetObbPath() override;
    void ShowSystemMessage(const std::string& title, const std::string& showMsg, const std::string& btnString,
                           ShowSystemMessageDelegate callback) override;
    void SelectPicture(SelectPictureDelegate callback) override;
    void InstallApk(const std::string& apkPath) override;
    void OpenUrl(const std::string& url) override;
    bool IsRunBackground() override { return bInBackground; }
    std::string getPackageName() override;
    std::string CallPlatformMethod(const std::string& methodName, const std::string& param) override;
    void CopyTextToClipboard(const std::string& text) override;
    std::string GetTextFromClipboard() override;
    void mrInitStatistics() override;
    using PlatformSdkManager::mrStatistics;
    using PlatformSdkManager::thirdSDKStatistics;
    void mrStatistics(const std::string& msgHead, const std::string& jsonData, bool isStore) override;
    void thirdSDKStatistics(const std::string& msgHead, const std::string& jsonData, bool isStore) override;
    void onPause() override;
    void onStop() override;
    void onStart() override;
    void onRestart() override;
    void onDestroy() override;
    void onResume() override;
    void InitSdk() override;
    void SetExitShowText(const std::string& title, const std::string& showMsg, const std::string& sureButton,
                         const std::string& cancelButton) override;
    void LoginSdk() override;
    void SwitchAccount() override;
    void SwitchAccountWithParam(const std::string& jsonData) override;
    void LogoutSDK() override;
    void PaySDK(float payNum, const std::string& josnStr) override;
    void LoginSuccess() override;
    void DoRestart() override;
    void DoQuit() override;
    void FacebookLogin() override {}
    void OnLoginAccServerSuccess(const std::string& serverName, const std::string& szSDKID) override;
    SoundRecorder& GetSoundRecorder() override;
    std::string GetMac() override;
    void doShare(const std::string& jsonData) override;
    void doInitShare(const std::string& jsonData) override;
    void checkoutSdkAccount(const std::string& jsonData) override;
    void onSdkCheckoutResult(const std::string& jsonData) override;
    void onSdkLoginInfo(const std::string& jsonData) override;
    void LoadADVideo(const std::string& jsonData) override;
    void PlayADVideo(const std::string& jsonData) override;
    void LoadIronSource(const std::string& jsonData) override;
    void PlayIronSource(const std::string& jsonData) override;

    // Callbacks of the Java side that are not operations too.
    void onInitResult(const std::string& code);
    void onLoginResult(const std::string& fields);
    void onLogoutResult(const std::string& fields);
    void onFacebookLoginResult(const std::string& json);
    void onAdsResult(const std::string& json);
    void onUnreadChatGM(const std::string& json);
    void onThirsdPayLog(const std::string& json);
    void onChatVerifyCallback(const std::string& json);
    void onPushCallback(const std::string& json);
    void SystemMessageCall(const std::string& btnKey);
    void SelectPictureCall(const std::string& address);

    bool bInBackground = false;

protected:
    void OnCreated() override;

private:
    Value Sdk(const std::string& method, ValueList arguments = {});
    std::string SdkText(const std::string& method, ValueList arguments = {});
    Value Base(const std::string& method, ValueList arguments = {});
    Value OnActivity(const std::string& method, ValueList arguments = {});

    std::shared_ptr<JavaObject> m_mainActivity;
};

} // namespace Nimbus
