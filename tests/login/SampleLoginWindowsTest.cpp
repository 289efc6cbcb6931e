/*
 * Loads the login windows from the packed sample content and checks that their fields point at the
 * objects of their layouts, then runs some of them with real data. The fixture registers the
 * component types and sets the package folder before it starts the resources, and builds the
 * canvas before UIManager. Some tests create a window straight from UIManager and call its stage
 * methods by hand. Others start a LoginFacade and open the window through NBWindowManager, pumping
 * frames so that it can load. Layout is judged by comparing rectangles in the space of one common
 * object.
 */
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
#include "platform/widgets/LayoutRect.h"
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
        // The folder is set before StartResources, so the windows below come from the sample
        // package and not from files that a test makes up.
        Folders::SetPackage(BuildPath("sandbox/package"));
        StartResources();
        BuildUiRoot(Entity::Create("Canvas"));
        UIManager::instance().Init();
    }
    // UIManager is reached through a shared instance that outlives the test, so its windows are
    // reset here and do not carry over into the next one.
    ~SampleLoginWindows() override { ResetWindowFramework(); }
};

TEST_F(SampleLoginWindows, FindEveryControlThatTheirLayoutsName) {
    // The number picks the window to create. A window of another type would fail the null check
    // below.
    const AccountManagerUI* window = UIManager::instance().CreateUIAs<AccountManagerUI>(7);
    ASSERT_NE(window, nullptr);
    // This single condition tells that some control is missing but not which one. The tables
    // further down print the path of a mismatch.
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

/// The object that a control of the window sits on, if it has one.
template <class T>
const Entity* At(const Ref<T>& control) {
    return control ? &control->GetEntity() : nullptr;
}

// For a reference to an Entity both overloads could match, and C++ then prefers this one because
// it is not a template. The object is its own answer, where a control has to be asked for the
// object it sits on.
const Entity* At(const Ref<Entity>& object) {
    return object.Get();
}

TEST_F(SampleLoginWindows, TheLoginWindowAndTheServerListFindEveryControlThatTheirLayoutsName) {
    const LoginUI* login = UIManager::instance().CreateUIAs<LoginUI>(4);
    ASSERT_NE(login, nullptr);
    const Entity& loginRoot = login->GetEntity();
    // Each pair joins a field of the window with the path at which the layout keeps its object. A
    // layout object that is moved or renamed needs its path changed here too.
    const std::pair<const Entity*, const char*> loginParts[] = {
        {At(login->m_serverBtn), "Server"},
        {At(login->m_serverNameLbl), "Server/Name"},
        {At(login->m_accountBtn), "Frame/Account"},
        {At(login->m_intoBtn), "Frame/Enter"},
        {At(login->m_rule), "Rule"},
        {At(login->m_ruleBtn), "Rule/RuleBtn"},
    };
    // The comparison is by address, so a control wired to a different object than the one at its
    // path fails even if both have the same kind of component.
    for (const auto& [part, path] : loginParts) {
        EXPECT_EQ(part, loginRoot.FindChild(path)) << path;
    }
    const ServerListUI* list = UIManager::instance().CreateUIAs<ServerListUI>(5);
    ASSERT_NE(list, nullptr);
    const Entity& listRoot = list->GetEntity();
    const std::pair<const Entity*, const char*> listParts[] = {
        {At(list->m_bgImage), "Bg"},
        {At(list->m_backBtn), "Frame/Back"},
        {At(list->m_titleText), "Frame/Title"},
        {At(list->m_serverGrid), "Frame/Tabs"},
        {At(list->m_toggleTemp), "Templates/Tab"},
        {At(list->m_lastServerLbl), "Frame/Last/Name"},
        {At(list->m_lastServerStatusLbl), "Frame/Last/Status"},
        {At(list->m_lastServerBtn), "Frame/Last"},
        {At(list->m_normalServersC), "Frame/Servers"},
        {At(list->m_normalServerItem), "Templates/ServerRow"},
        {At(list->m_mineServersC), "Frame/MyserverList"},
        {At(list->m_mineServersG), "Frame/MyserverList/Roles"},
        {At(list->m_mineServerItem), "Templates/RoleRow"},
    };
    for (const auto& [part, path] : listParts) {
        EXPECT_EQ(part, listRoot.FindChild(path)) << path;
    }
}

TEST_F(SampleLoginWindows, ThePrivacyGateFindsEveryPanelAndButtonOfItsLayout) {
    // The fixture does not register the privacy components, so this comes before the template is
    // loaded and copied.
    RegisterPrivacyComponents();
    const std::shared_ptr<Template> view = BuiltIn::Load<Template>(PrivacyClauseManager::ViewTemplate);
    ASSERT_NE(view, nullptr);
    Entity& copy = view->Instantiate();
    // Inactive objects are searched too, so the gate is found even where the template has it
    // switched off.
    const PrivacyClauseManager* gate = copy.GetComponentInChildren<PrivacyClauseManager>(Inactive::Include);
    ASSERT_NE(gate, nullptr);
    const std::pair<const Entity*, const char*> parts[] = {
        {At(gate->m_clauseTip), "ClauseTip"},
        {At(gate->m_clauseLine2), "ClauseTip/Line2"},
        {At(gate->m_clauseDisagree), "ClauseTip/Disagree"},
        {At(gate->m_clauseAgree), "ClauseTip/Agree"},
        {At(gate->m_clauseAgreeGo), "ClauseTip/AgreeGo"},
        {At(gate->m_secondTip), "SecondTip"},
        {At(gate->m_secondDisagree), "SecondTip/Disagree"},
        {At(gate->m_secondAgree), "SecondTip/Agree"},
    };
    for (const auto& [part, path] : parts) {
        EXPECT_EQ(part, copy.FindChild(path)) << path;
    }
    // The copy was made directly from the template and not through UIManager, so the test removes
    // it itself.
    copy.Destroy();
    TakeErrors();
}

TEST_F(SampleLoginWindows, TheServerListShowsItsBackdropAndGivesItsDepthToTheTabs) {
    ServerListUI* window = UIManager::instance().CreateUIAs<ServerListUI>(5);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->m_bgImage);
    // The depth is handed over before the window has any servers. The tabs checked below must
    // carry this same number in their effect containers.
    window->OnRenderDeep(4130);
    auto info = std::make_shared<ServerInfo>();
    // Thirteen servers are one full zone of ten and three more, which gives the two tabs expected
    // below.
    for (int i = 0; i < 13; ++i) {
        auto item = std::make_shared<ServerItemInfo>();
        item->strServerName = "z" + std::to_string(i);
        item->nServerStatus = 1;
        info->serverItemList.push_back(item);
    }
    LoginModel::instance().loginData->serviceInfo = info;
    // Entering the stage sets off the loading of the backdrop, and the server data has to be in
    // the model by then. The null argument stands for no stage data.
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
    // A tab has one label for its plain state and one for its checked state. Both must read the
    // same, or the tab would change its name when chosen.
    EXPECT_EQ(window->m_serverToggleList[0]->m_text->OriginalText(),
              window->m_serverToggleList[0]->m_checkMarkText->OriginalText());
    // `shown` still holds the texture at this point, so the check below is about what the image
    // displays, not about whether the texture was freed.
    window->OnRemoveStage(nullptr);
    EXPECT_EQ(window->m_bgImage->MainTexture(), nullptr);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

/// Where that object's rectangle lies in the space of `space`.
Rect RectOf(const Entity& object, const Entity& space) {
    // The objects have different parents, so their own coordinates cannot be compared. Going
    // through the world into the local space of `space` puts their edges on one scale.
    return LayoutRect::Of(object.GetTransform()).RectIn(space.GetTransform().WorldToLocal());
}

TEST_F(SampleLoginWindows, TheLastServersBarLiesClearOfTheTabsAndOfEveryServerRow) {
    // A first login: a full zone of ten servers and one zone more, nothing stored as the last server.
    auto info = std::make_shared<ServerInfo>();
    for (int i = 0; i < 11; ++i) {
        auto item = std::make_shared<ServerItemInfo>();
        item->strSerShowName = "zone " + std::to_string(i + 1);
        // The status runs through 1, 2, 3 and starts again, so index 3 has status 1 and the rows
        // do not all look alike.
        item->nServerStatus = 1 + i % 3;
        info->serverItemList.push_back(item);
    }
    LoginModel::instance().loginData->serviceInfo = info;
    const std::shared_ptr<LoginFacade> facade = NBFacade::Create<LoginFacade>();
    facade->Startup();
    // The facade is started before the window opens and is held until the test ends. Opening does
    // not finish at once, hence the frames pumped before the window is fetched.
    NBWindowManager::instance().Open(*UIManager::instance().serverListUI);
    PumpFrames(2);
    auto* window = dynamic_cast<ServerListUI*>(UIManager::instance().serverListUI->LoadedWindow());
    ASSERT_NE(window, nullptr);
    // The second tab is the zone of the first ten servers.
    ASSERT_EQ(window->m_serverToggleList.size(), 2U);
    // Choosing the tab by its toggle takes the path of a user's choice. The rows and their layout
    // are read after two more frames.
    window->m_serverToggleList[1]->SetIsOn(true);
    PumpFrames(2);
    const Entity* frame = window->GetEntity().FindChild("Frame");
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->IsActive());
    const Rect bar = RectOf(window->m_lastServerBtn->GetEntity(), *frame);
    // The list starts with the containers themselves, so an empty container that reaches into the
    // bar is caught as well as its contents.
    std::vector<const Entity*> below = {window->m_serverGrid.Get(), window->m_normalServersC.Get(),
                                        window->m_mineServersC.Get()};
    for (const auto& tab : window->m_serverToggleList) {
        below.push_back(tab->m_gameObject.Get());
    }
    int shownRows = 0;
    for (const auto& row : window->m_normalServerList) {
        // Rows that are not active are left out, because they are not on screen and their place
        // says nothing about the layout.
        if (row->Active()) {
            below.push_back(row->m_gameObject.Get());
            ++shownRows;
        }
    }
    // Without this count the overlap check could pass simply because no row was shown.
    EXPECT_EQ(shownRows, 10);
    for (const Entity* object : below) {
        // The y axis points up, so the top edge of each object must not lie above the lower edge
        // of the bar. Touching is allowed: with the bar's edge at 200, a top of 200 passes and 201
        // fails.
        EXPECT_LE(RectOf(*object, *frame).Max().y, bar.Min().y) << object->Name() << " reaches into the bar";
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SampleLoginWindows, ARoleChosenClosesTheLoginWindows) {
    const std::shared_ptr<LoginFacade> facade = NBFacade::Create<LoginFacade>();
    facade->Startup();
    UIManager& ui = UIManager::instance();
    NBWindowManager::instance().Open(*ui.serverListUI);
    PumpFrames(2);
    // The pointer is used again after the window has closed, so the test relies on closing to
    // switch the object off and not to destroy it.
    BaseWindow* list = ui.serverListUI->LoadedWindow();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->GetEntity().IsActive());
    LoginSignal().selectRoleSuccess().Dispatch({});
    PumpFrames(1);
    EXPECT_FALSE(list->GetEntity().IsActive());
    // Errors logged on the way are drained unread, so this test makes no statement about them.
    TakeErrors();
}

} // namespace
} // namespace Nimbus
