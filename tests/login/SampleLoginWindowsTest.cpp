#include "login/AccountManagerWindow.h"
#include "login/LoginWindow.h"
#include "login/SdkListPanel.h"
#include "platform/core/Folders.h"
#include "platform/render/Graphics.h"
#include "platform/widgets/Widget.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/resources/TestResources.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/framework/controls/Registration.h"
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

} // namespace
} // namespace Nimbus
