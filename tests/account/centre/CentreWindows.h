#pragma once

#include "account/MartenPlatform.h"
#include "account/MartenPlatformFacade.h"
#include "account/MartenPlatformModel.h"
#include "account/MartenPlatformService.h"
#include "base/Files.h"
#include "login/LoginWindow.h"
#include "login/sdk/SdkPorts.h"
#include "platform/core/Folders.h"
#include "platform/render/Graphics.h"
#include "platform/widgets/Widget.h"
#include "tests/account/AccountRoad.h"
#include "tests/support/resources/TestResources.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/content/containers/Registration.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBInputField.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/Registration.h"
#include "ui/framework/lists/Registration.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

/// The account road with the UI root and the sample content's account windows, mapped by the account platform's
/// facade.
class CentreWindows : public AccountRoad {
protected:
    using View = UIViewPtr UIManager::*;

    CentreWindows() {
        RegisterRenderComponents();
        RegisterWidgetComponents();
        RegisterControlComponents();
        RegisterListComponents();
        RegisterLoginWindows();
        RegisterAccountWindows();
        RegisterContainerComponents();
        Folders::SetPackage(BuildPath("sandbox/package"));
        StartResources();
        BuildUiRoot(Entity::Create("Canvas"));
        UIManager& ui = UIManager::instance();
        ui.Init();
        SdkLoginHost::Get().sdkData().Exit();
        centre->Startup();
        tables.Add(CfgString{.ID = 180023, .Content = "该邮箱已注册"}, CfgString{.ID = 180024, .Content = "绑定成功"},
                   CfgString{.ID = 180015, .Content = "密码设置成功"}, CfgString{.ID = 180046, .Content = "游客"});
    }

    ~CentreWindows() override {
        ResetWindowFramework();
        MartenPlatformModel::DestroyInstance();
        MartenPlatformService::DestroyInstance();
    }

    static MartenPlatformModel& Model() { return MartenPlatformModel::instance(); }
    static const SDKData& Sdk() { return SdkLoginHost::Get().sdkData(); }

    /// Opens the view and runs a frame, so that the window has started.
    template <class Window>
    Window& Open(View view, Value data = {}) {
        NBWindowManager::instance().Open(*(UIManager::instance().*view), std::move(data));
        PumpFrames(1);
        auto* window = dynamic_cast<Window*>((UIManager::instance().*view)->LoadedWindow());
        if (!window) {
            throw std::logic_error("The view holds no window of that kind");
        }
        return *window;
    }

    static bool IsOpen(View view) { return NBWindowManager::instance().IsContains(*(UIManager::instance().*view)); }

    /// The views open now, among the account platform's.
    static std::vector<std::string> OpenViews() {
        static const std::pair<const char*, View> views[] = {
            {"type", &UIManager::eMWLoginType},    {"entry", &UIManager::eMWAccountEnter},
            {"login", &UIManager::eMWLogin},       {"register", &UIManager::eMWRegister},
            {"welcome", &UIManager::eMWWelcomeUI}, {"change", &UIManager::eMWChangeACC},
            {"centre", &UIManager::eMWAccCenter},  {"bind", &UIManager::eMWBind}};
        std::vector<std::string> open;
        for (const auto& [name, view] : views) {
            if (IsOpen(view)) {
                open.emplace_back(name);
            }
        }
        return open;
    }

    static void Click(const Ref<NBButton>& button) {
        if (!button || !button->onClickFunc) {
            throw std::logic_error("The button is missing or does nothing");
        }
        button->onClickFunc();
    }

    static void Type(const Ref<NBInputField>& input, const std::string& text) {
        if (!input) {
            throw std::logic_error("The input is missing");
        }
        input->SetText(text);
    }

    /// Pumps until a tip shows and a few frames more; the tips seen.
    std::vector<std::string> Tips() {
        std::vector<std::string> shown;
        const bool any = Pump([&] {
            std::vector<std::string> more = Flowed();
            shown.insert(shown.end(), more.begin(), more.end());
            return !shown.empty();
        });
        PumpFrames(10);
        std::vector<std::string> more = Flowed();
        shown.insert(shown.end(), more.begin(), more.end());
        return any ? shown : std::vector<std::string>{};
    }

    /// Registers the account at the stand-in with that password, through its own page.
    void Registered(const std::string& account, const std::string& password, MWLoginType type = MWLoginType::kMail) {
        MartenPlatformService::instance().SendUserRegist(MWUserRegist(account, password, keys.accountGameId, type),
                                                         nullptr);
        if (!Pump([&] { return accounts.IsRegistered(account); })) {
            throw std::runtime_error("The stand-in did not register " + account);
        }
        Flowed();
    }

    /// Logs the device in as a visitor, or the account with the stand-in's code, as the login windows do, and reports
    /// it to the bridge.
    void LoggedIn(const std::string& account = "") {
        const MWNotification done = [](const std::string&, const std::shared_ptr<MWWebResponse>& reply) {
            const auto login = std::dynamic_pointer_cast<MWWebResponse_Login>(reply);
            if (login && login->loginSuccess) {
                Model().userCenter.SetToken(login->token);
                Model().userCenter.Login(login->loginInfo);
                MartenPlatform::Instance().OnLogin(MartenPlatform::MWStatusCode::kSuccess, login->token,
                                                   login->accountid);
            }
        };
        MartenPlatformService& service = MartenPlatformService::instance();
        if (account.empty()) {
            service.SendLogin_Visitor(MWVisitorLogin(MartenPlatform::GetEncoding(), keys.accountGameId), done, false);
        } else {
            service.SendLogin_User(
                MWUserLogin(account, "", Sandbox::AccountPlatformServer::SmsCode, keys.accountGameId,
                            account.find('@') == std::string::npos ? MWLoginType::kPhone : MWLoginType::kMail),
                done);
        }
        if (!Pump([] { return Model().userCenter.bLogining; })) {
            throw std::runtime_error("The login did not succeed");
        }
    }

    /// Whether the secret shows in any log, in what the client logged or in the stored history file.
    bool Leaked(const std::string& secret) {
        std::string everything = AllLogs();
        for (const std::string& line : ClientLines()) {
            everything += line;
        }
        everything += TryReadFile(MWLoginHistory::Path()).value_or("");
        return everything.find(secret) != std::string::npos;
    }

    /// Puts the record into the history, as an earlier run left it.
    static void Stored(const MWLoginInfo& record) {
        Model().loginHistory.AddUser(std::make_shared<MWLoginInfo>(record));
    }

    std::shared_ptr<MartenPlatformFacade> centre = NBFacade::Create<MartenPlatformFacade>();
};

} // namespace Nimbus
