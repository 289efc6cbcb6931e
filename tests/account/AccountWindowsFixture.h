#pragma once

#include "account/MartenPlatform.h"
#include "account/MartenPlatformFacade.h"
#include "account/MartenPlatformModel.h"
#include "account/MartenPlatformService.h"
#include "config/PlatformConfig.h"
#include "login/sdk/SdkPorts.h"
#include "platform/core/Folders.h"
#include "platform/render/Graphics.h"
#include "platform/widgets/Widget.h"
#include "tests/account/AccountRoad.h"
#include "tests/support/resources/TestResources.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/Registration.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

/// The account windows of the packed sample content, mapped by the account platform's facade, over the stand-ins.
/// The account-entry and welcome windows are plain windows here, which remember the data they were opened with.
class AccountWindowsTest : public AccountRoad {
protected:
    using View = UIViewPtr UIManager::*;

    AccountWindowsTest() {
        RegisterRenderComponents();
        RegisterWidgetComponents();
        RegisterControlComponents();
        RegisterAccountWindows();
        Folders::SetPackage(BuildPath("sandbox/package"));
        StartResources();
        BuildUiRoot(Entity::Create("Canvas"));
        UIManager& ui = UIManager::instance();
        ui.Init();
        ui.eMWAccountEnter = UIView::Create(MakeWindow("account entry", Colors::White));
        ui.eMWWelcomeUI = UIView::Create(MakeWindow("welcome", Colors::White));
        accountFacade->Startup();
        tables.Add(CfgString{.ID = 180035, .Content = "验证码已发送到手机"},
                   CfgString{.ID = 180036, .Content = "验证码已发送到邮箱"});
        SdkLoginHost::Get().sdkData().Exit();
    }

    ~AccountWindowsTest() override {
        ResetWindowFramework();
        MartenPlatformModel::DestroyInstance();
        MartenPlatformService::DestroyInstance();
    }

    static MartenPlatformModel& Model() { return MartenPlatformModel::instance(); }
    static const SDKData& Sdk() { return SdkLoginHost::Get().sdkData(); }

    static bool IsOpen(View view) {
        BaseWindow* window = (UIManager::instance().*view)->LoadedWindow();
        return window && NBWindowManager::instance().IsWindowOpened(window);
    }

    /// What the window was last opened with.
    static const Value& DataOf(View view) { return (UIManager::instance().*view)->LoadedWindow()->data(); }

    /// Opens the window and lets it start, so that its controls are wired.
    template <class T>
    T& Open(View view, Value data = {}) {
        NBWindowManager::instance().Open(*(UIManager::instance().*view), std::move(data));
        PumpFrames(2);
        auto* window = dynamic_cast<T*>((UIManager::instance().*view)->LoadedWindow());
        if (!window) {
            throw std::logic_error("the sample has no such account window");
        }
        return *window;
    }

    static void Click(const Ref<NBButton>& button) {
        if (!button || !button->onClickFunc) {
            throw std::logic_error("the button is not wired");
        }
        button->onClickFunc();
    }

    /// Registers the account with a password at the stand-in, through its own page.
    void Enrol(const std::string& account, const std::string& password) {
        MartenPlatformService::instance().SendUserRegist(
            MWUserRegist(account, password, keys.accountGameId, MWLoginType::kMail), nullptr);
        ASSERT_TRUE(Pump([&] { return accounts.IsRegistered(account); }));
    }

    /// Pumps until a tip has shown, then a few frames more, and hands over all that showed.
    std::vector<std::string> TipsAfter() {
        std::vector<std::string> shown;
        EXPECT_TRUE(Pump([&] {
            shown = Flowed();
            return !shown.empty();
        }));
        PumpFrames(10);
        const std::vector<std::string> more = Flowed();
        shown.insert(shown.end(), more.begin(), more.end());
        return shown;
    }

    /// How often the SDK bridge heard of a registration.
    int Registrations() {
        int found = 0;
        for (const std::string& line : ClientLines()) {
            found += line.find("msgHead = Register ") != std::string::npos ? 1 : 0;
        }
        return found;
    }

    std::shared_ptr<MartenPlatformFacade> accountFacade = NBFacade::Create<MartenPlatformFacade>();
};

} // namespace Nimbus
