/*
 * Adapts the platform bridge, the login data and the game's state to the interfaces that lower
 * libraries declare. Most adapters keep no state and forward each call to an object they look up
 * at that moment. Where a call needs the bridge and there is none yet, queries answer with a
 * neutral value and commands do nothing. `Wired` owns the adapters and connects them, together
 * with three existing singletons, for as long as an `SdkWiring` lives.
 */
#include "app/SdkWiring.h"

#include "account/LoginMartenTest.h"
#include "account/MartenPlatform.h"
#include "account/overseas/OverseasSDKMgr.h"
#include "app/GameInstance.h"
#include "config/ConfigPorts.h"
#include "engine/scene/SceneCharacter.h"
#include "login/LoginData.h"
#include "login/LoginPorts.h"
#include "login/PrivacyClause.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/PlatformSdkManager.h"
#include "login/sdk/SdkPorts.h"
#include "login/sdk/UrlOpener.h"
#include "platform/core/Engine.h"
#include "resources/update/UpdatePorts.h"

namespace Nimbus {

namespace {

/// Before the bridge is made the lower libraries hear nothing from it.
PlatformSdkManager* Bridge() {
    // Asked anew at each use, so adapters built before the bridge start working as soon as it
    // exists. The result may be null, and callers test it first.
    return PlatformHelp::SdkManager();
}

// Without the bridge the memory reads as 0, while the language is `nullopt`, which a caller can
// tell apart from a language the bridge reported as empty.
class ClientDeviceReport final : public DeviceReport {
public:
    std::int64_t TotalMemoryKilobytes() override { return Bridge() ? Bridge()->GetPerformsInfo().ramTotalSize : 0; }
    std::optional<std::string> SystemLanguage() override {
        return Bridge() ? std::optional(Bridge()->GetSysDefaultLanguage()) : std::nullopt;
    }
};

class ClientUpdateSdk final : public UpdateSdk {
public:
    std::string GetAppName() override { return Bridge() ? Bridge()->GetAppName() : std::string(); }
    std::string GetChannelID() override { return Bridge() ? Bridge()->GetChannelID() : std::string(); }
    // The version becomes decimal text, so 120 gives "120". Without the bridge the result is an
    // empty string and not "0", unlike the numeric `GetClientVer` of the login adapter.
    std::string GetClientVer() override { return Bridge() ? std::to_string(Bridge()->GetClientVer()) : std::string(); }
    // Held back until the bridge exists, although the value comes from `PlatformHelp`.
    // `StartProcessTimeStr` below has no such condition.
    std::string Identifier() override { return Bridge() ? PlatformHelp::Identifier() : std::string(); }
    std::string StartProcessTimeStr() override { return PlatformHelp::StartProcessTimeStr(); }
    void mrStatistics(const std::string& name, const Fields& fields, bool store) override {
        // Statistics reported before the bridge exists are lost; nothing here stores them for
        // later, whatever `store` says.
        if (Bridge()) {
            Bridge()->mrStatistics(name, fields, store);
        }
    }
    void InstallApk(const std::string& path) override {
        if (Bridge()) {
            Bridge()->InstallApk(path);
        }
    }
};

// Opens the address directly and so works without the bridge, unlike `OpenUrl` of the login
// adapter.
class DesktopAgreementLinks final : public AgreementLinks {
public:
    void OpenURL(const std::string& url) override { OpenAddress(url); }
};

class ClientStatisticsHost final : public StatisticsHost {
public:
    MainPlayerFigures MainPlayer() override {
        MainPlayerFigures figures;
        // The main character is touched only while the engine runs. Otherwise the figures go back
        // with their initial values, and even when it runs only `userid` is filled in here.
        if (Engine::IsRunning()) {
            figures.userid = std::to_string(GameInstance::mainChar()->ID());
        }
        return figures;
    }
    std::uint32_t ServerTime() override { return GameInstance::ServerTime(); }
    std::uint32_t ClientTime() override { return GameInstance::ClientTime(); }
};

/// The bridge fills the login data's SDK result and reads the shown server and the login's progress from it.
class ClientSdkLoginHost final : public SdkLoginHost {
public:
    // Returns a reference, so what the bridge writes lands in the login data itself. Both
    // `loginData` and its `sdkData` must exist before the bridge calls this.
    SDKData& sdkData() override { return *Data().sdkData; }
    std::optional<std::string> GetShowServerShowName() override { return Data().GetShowServerShowName(); }
    std::optional<std::string> GetShowServerName() override { return Data().GetShowServerName(); }
    std::uint8_t LoginStep() override { return Data().LoginStep(); }

private:
    // Read from the model at each call, so a replaced `loginData` is picked up without wiring
    // anything again.
    static LoginData& Data() { return *LoginModel::instance().loginData; }
};

/// The login service and its windows ask the bridge for the device and package figures and its logins, and tell it
/// of the game login.
class ClientLoginPlatform final : public LoginPlatform {
public:
    // 0 stands for a version that is not known yet, because the return type leaves no room for an
    // absent value.
    std::int32_t GetClientVer() override { return Bridge() ? Bridge()->GetClientVer() : 0; }
    std::string GetAppName() override { return Bridge() ? Bridge()->GetAppName() : std::string(); }
    // The null test comes first and short-circuits, so without the bridge the answer is false.
    bool IsCmwap() override { return Bridge() && Bridge()->IsCmwap(); }
    std::string GetFenbaoId() override { return Bridge() ? Bridge()->GetFenbaoId() : std::string(); }
    std::string GetChannelID() override { return Bridge() ? Bridge()->GetChannelID() : std::string(); }
    std::string GetMac() override { return Bridge() ? Bridge()->GetMac() : std::string(); }
    // This and `DeviceModel` ask `PlatformHelp` without testing for the bridge, so the login gets
    // them even before it exists. The update adapter's `Identifier` returns an empty string in
    // that case.
    std::string Identifier() override { return PlatformHelp::Identifier(); }
    std::string DeviceModel() override { return PlatformHelp::DeviceModel(); }
    std::string getPackageName() override { return Bridge() ? Bridge()->getPackageName() : std::string(); }

    // A success reported while there is no bridge is not repeated once it appears, so the bridge
    // has to exist before the game login for the SDK to hear of it.
    void OnLoginAccServerSuccess(const std::string& serverName, const std::string& sdkId) override {
        if (Bridge()) {
            Bridge()->OnLoginAccServerSuccess(serverName, sdkId);
        }
    }
    void SendFastLoginToken(std::uint32_t idAccount, const std::string& token) override {
        if (Bridge()) {
            Bridge()->SendFastLoginToken(idAccount, token);
        }
    }
    void LogoutSDK() override {
        if (Bridge()) {
            Bridge()->LogoutSDK();
        }
    }
    // Takes its content as ready JSON text, where the update adapter's method of the same name
    // passes separate fields.
    void mrStatistics(const std::string& head, const std::string& json, bool isStore) override {
        if (Bridge()) {
            Bridge()->mrStatistics(head, json, isStore);
        }
    }
    void LoginSuccess() override {
        if (Bridge()) {
            Bridge()->LoginSuccess();
        }
    }
    // Returns nothing, so a caller cannot tell from this call whether a login was started or the
    // request was dropped for want of a bridge.
    void LoginSdk() override {
        if (Bridge()) {
            Bridge()->LoginSdk();
        }
    }
    void SwitchAccount() override {
        if (Bridge()) {
            Bridge()->SwitchAccount();
        }
    }
    void ShowQuartoAccMgr(bool show) override {
        if (Bridge()) {
            Bridge()->ShowQuartoAccMgr(show);
        }
    }
    void OpenUrl(const std::string& url) override {
        if (Bridge()) {
            Bridge()->OpenUrl(url);
        }
    }
    // An empty id or key means that there is no bridge yet or that the bridge itself gave an empty
    // one; callers cannot tell the two apart.
    std::string GetGameId() override { return Bridge() ? Bridge()->GetGameId() : std::string(); }
    std::string GetAppKey() override { return Bridge() ? Bridge()->GetAppKey() : std::string(); }
};

} // namespace

// Adapters are declared before the wirings built from them. Construction follows that order and
// destruction reverses it, so no wiring outlives its adapter. A new adapter needs both a member
// and a wiring below it.
struct SdkWiring::Wired {
    ClientDeviceReport deviceReport;
    ClientUpdateSdk updateSdk;
    DesktopAgreementLinks agreementLinks;
    ClientStatisticsHost statisticsHost;
    ClientSdkLoginHost sdkLoginHost;
    ClientLoginPlatform loginPlatform;

    DeviceReport::Wiring deviceReportWiring{deviceReport};
    UpdateSdk::Wiring updateSdkWiring{updateSdk};
    AgreementLinks::Wiring agreementLinksWiring{agreementLinks};
    StatisticsHost::Wiring statisticsHostWiring{statisticsHost};
    SdkLoginHost::Wiring sdkLoginHostWiring{sdkLoginHost};
    LoginPlatform::Wiring loginPlatformWiring{loginPlatform};
    // The last three wirings take singletons that live elsewhere, so destroying `Wired` ends the
    // connection but not the objects.
    DeveloperLogin::Wiring developerLoginWiring{LoginMartenTest::instance()};
    OverseasAccounts::Wiring overseasWiring{OverseasSDKMgr::instance()};
    QuartoPlatform::Wiring quartoWiring{MartenPlatform::Instance()};
};

SdkWiring::SdkWiring() : m_wired(std::make_unique<Wired>()) {}

// Has to be defined after `Wired`, since deleting it through `unique_ptr` needs the complete type.
SdkWiring::~SdkWiring() = default;

} // namespace Nimbus
