#include "login/AccountManagerWindow.h"
#include "login/LoginData.h"
#include "login/LoginFacade.h"
#include "login/LoginSignal.h"
#include "login/LoginWindow.h"
#include "login/PrivacyClause.h"
#include "login/SdkListPanel.h"
#include "login/ServerListWindow.h"
#include "platform/assets/BuiltIn.h"
#include "platform/assets/Template.h"
#include "platform/assets/Texture.h"
#include "platform/core/Folders.h"
#include "platform/render/Graphics.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Widget.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/resources/TestResources.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/content/containers/NBUIEffectContainer.h"
#include "ui/content/containers/Registration.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/Registration.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {
namespace {

/// The account window and the test-server chooser of the packed sample content.
class SampleLoginWindows : public LoginTest {
protected:
    SampleLoginWindows() {
        RegisterRenderComponents();
        RegisterWidgetComponents();
        RegisterControlComponents();
        RegisterLoginWindows();
        RegisterContainerComponents();
        Folders::SetPackage(BuildPath("sandbox/package"));
        StartResources();
        BuildUiRoot(Entity::Create("Canvas"));
        UIManager::instance().Init();
    }
    ~SampleLoginWindows() override { ResetWindowFramework(); }
};

TEST_F(SampleLoginWindows, FindEveryControlThatTheirLayoutsName) {
    const AccountManagerUI* window = UIManager::instance().CreateUIAs<AccountManagerUI>(7);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->m_title && window->m_serverBtn && window->m_serverNameLbl && window->m_closeBtn &&
                window->m_enterBtn && window->m_accountInput && window->m_missionInput && window->m_registerBtn &&
                window->m_missionWordBtn && window->m_chAccountInput && window->m_chMissionInput &&
                window->m_chNewMissionInput && window->m_changeMissionCloseBtn && window->m_changeMissionSureBtn &&
                window->sdkPanel);
    const SDKListUI* chooser = UIManager::instance().CreateUIAs<SDKListUI>(AccountManagerUI::ChooserPanel);
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->ctrlButton && chooser->root && chooser->inPos && chooser->outPos && chooser->serverGrid &&
                chooser->serverItem && chooser->curSelectText && chooser->m_MWButton);
    // The layout starts the panel slid in.
    EXPECT_TRUE(chooser->bPanelShow);
}

TEST_F(SampleLoginWindows, ThePrivacyGateFindsEveryPanelAndButtonOfItsLayout) {
    RegisterPrivacyComponents();
    const std::shared_ptr<Template> view = BuiltIn::Load<Template>(PrivacyClauseManager::ViewTemplate);
    ASSERT_NE(view, nullptr);
    Entity& copy = view->Instantiate();
    const PrivacyClauseManager* gate = copy.GetComponentInChildren<PrivacyClauseManager>(Inactive::Include);
    ASSERT_NE(gate, nullptr);
    const auto at = [](const Ref<NBButton>& button) { return button ? &button->GetEntity() : nullptr; };
    const std::pair<const Entity*, const char*> parts[] = {
        {gate->m_clauseTip.Get(), "ClauseTip"},
        {gate->m_clauseLine2.Get(), "ClauseTip/Line2"},
        {at(gate->m_clauseDisagree), "ClauseTip/Disagree"},
        {at(gate->m_clauseAgree), "ClauseTip/Agree"},
        {at(gate->m_clauseAgreeGo), "ClauseTip/AgreeGo"},
        {gate->m_secondTip.Get(), "SecondTip"},
        {at(gate->m_secondDisagree), "SecondTip/Disagree"},
        {at(gate->m_secondAgree), "SecondTip/Agree"},
    };
    for (const auto& [part, path] : parts) {
        EXPECT_EQ(part, copy.FindChild(path)) << path;
    }
    copy.Destroy();
    TakeErrors();
}

TEST_F(SampleLoginWindows, TheServerListShowsItsBackdropAndGivesItsDepthToTheTabs) {
    ServerListUI* window = UIManager::instance().CreateUIAs<ServerListUI>(5);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->m_bgImage);
    window->OnRenderDeep(4130);
    auto info = std::make_shared<ServerInfo>();
    for (int i = 0; i < 13; ++i) {
        auto item = std::make_shared<ServerItemInfo>();
        item->strServerName = "z" + std::to_string(i);
        item->nServerStatus = 1;
        info->serverItemList.push_back(item);
    }
    LoginModel::instance().loginData->serviceInfo = info;
    window->OnAddStage(nullptr);
    // The picture loads on another thread.
    EXPECT_TRUE(StepUntil([window] { return window->m_bgImage->MainTexture() != nullptr; }));
    window->UpdateBaseInfo();
    // The sample's picture 1000010 is 256 by 144.
    const std::shared_ptr<Texture> shown = window->m_bgImage->MainTexture();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Width(), 256);
    EXPECT_EQ(shown->Height(), 144);
    ASSERT_EQ(window->m_serverToggleList.size(), 2U);
    for (const auto& tab : window->m_serverToggleList) {
        ASSERT_TRUE(tab->m_effect);
        EXPECT_EQ(tab->m_effect->mDeep, 4130);
        EXPECT_TRUE(tab->m_checkMarkImg && tab->m_text && tab->m_checkMarkText);
    }
    EXPECT_EQ(window->m_serverToggleList[0]->m_text->OriginalText(),
              window->m_serverToggleList[0]->m_checkMarkText->OriginalText());
    window->OnRemoveStage(nullptr);
    EXPECT_EQ(window->m_bgImage->MainTexture(), nullptr);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SampleLoginWindows, ARoleChosenClosesTheLoginWindows) {
    const std::shared_ptr<LoginFacade> facade = NBFacade::Create<LoginFacade>();
    facade->Startup();
    UIManager& ui = UIManager::instance();
    NBWindowManager::instance().Open(*ui.serverListUI);
    PumpFrames(2);
    BaseWindow* list = ui.serverListUI->LoadedWindow();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->GetEntity().IsActive());
    LoginSignal().selectRoleSuccess().Dispatch({});
    PumpFrames(1);
    EXPECT_FALSE(list->GetEntity().IsActive());
    TakeErrors();
}

} // namespace
} // namespace Nimbus
