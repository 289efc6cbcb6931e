/*
 * Plays the login by hand: it waits for the login window, turns the server list to the first zone,
 * picks the tour's server, types the account and word, and checks what the windows then show. The
 * tests are meant to be asked again frame after frame, and two of them also act, clicking or
 * typing a step at a time. Their progress lives in the caller's counter and Typing, so those must
 * be kept from one call to the next.
 */
#include "sandbox/tour/input/LoginInput.h"

#include "sandbox/tour/input/TourInput.h"

#include "login/AccountManagerWindow.h"
#include "login/LoginData.h"
#include "login/LoginWindow.h"
#include "login/ServerListWindow.h"
#include "platform/core/Input.h"
#include "platform/widgets/text/Text.h"
#include "ui/framework/controls/NBInputField.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Nimbus::Tour {

namespace {

/// A second at 30 frames a second.
constexpr int FramesBetweenClicks = 30;
/// The stand-in's list: 25 servers in zones of ten, with the player's two roles on other servers.
constexpr std::size_t Servers = 25;
// 25 servers in tens make 1-10, 11-20 and 21-25. Tabs of another type are not counted.
constexpr std::ptrdiff_t ZoneTabs = 3;
constexpr char FirstZone[] = "1-10";

bool IsOpen(const UIViewPtr& view) {
    return view && NBWindowManager::instance().IsContains(*view);
}

bool ListArrived() {
    const std::shared_ptr<ServerInfo>& list = LoginModel::instance().loginData->serviceInfo;
    return list && list->serverItemList.size() == Servers;
}

std::string CaptionOf(const ServerToggleItem& tab) {
    const Entity* label = tab.m_gameObject ? tab.m_gameObject->FindChild("Checkmark/NBText") : nullptr;
    const NBText* text = label ? label->GetComponent<NBText>() : nullptr;
    return text ? text->GetText() : std::string();
}

/// The rows of the zone tab that is on, each with its status text.
bool ZoneRowsShown(const ServerListUI& list) {
    const auto on = std::ranges::find_if(list.m_serverToggleList, [](const auto& tab) { return tab->IsOn(); });
    // No tab on, or one that is not an ordinary zone, means there are no zone rows to judge yet.
    if (on == list.m_serverToggleList.end() || (*on)->Type() != ServerToggleType::Common) {
        return false;
    }
    const auto shown = std::ranges::count_if(list.m_normalServerList, [](const auto& row) {
        const Entity* status = row->Active() ? row->m_gameObject->FindChild("StatusIcon/NBText") : nullptr;
        const NBText* text = status ? status->GetComponent<NBText>() : nullptr;
        return text && !text->GetText().empty();
    });
    // The tab's range gives the number of rows due: one from 0 to 10 would need ten active rows
    // with a status text, so a half-filled list fails.
    return shown == (*on)->End() - (*on)->Start();
}

} // namespace

bool LoginWindowShown() {
    return Shown<LoginUI>("Login") && IsOpen(UIManager::instance().loginUI) && ListArrived();
}

bool ServerListShown(int& framesSinceClick) {
    const ServerListUI* list = Shown<ServerListUI>("ServerList");
    if (!list) {
        return false;
    }
    const auto zones = std::ranges::count_if(list->m_serverToggleList,
                                             [](const auto& tab) { return tab->Type() == ServerToggleType::Common; });
    if (zones != ZoneTabs) {
        return false;
    }
    const auto first = std::ranges::find_if(list->m_serverToggleList,
                                            [](const auto& tab) { return CaptionOf(*tab).starts_with(FirstZone); });
    if (first == list->m_serverToggleList.end()) {
        return false;
    }
    if (!(*first)->IsOn()) {
        // The click is made when the count is 0, 30, 60 and so on, which gives the tab time to
        // answer before it is clicked again. From 0, the first call with the tab off clicks at
        // once; the count stands still while the tab is on.
        if (framesSinceClick++ % FramesBetweenClicks == 0) {
            ClickWidget(*(*first)->m_gameObject);
        }
        return false;
    }
    return ZoneRowsShown(*list);
}

// Needs the server list on screen with its rows filled, as ServerListShown establishes.
void PickTheServer() {
    const ServerListUI* list = Shown<ServerListUI>("ServerList");
    for (const auto& row : list->m_normalServerList) {
        // Inactive rows are passed over, so a name left on a hidden row is not clicked.
        const Entity* name = row->Active() ? row->m_gameObject->FindChild("NameLbl") : nullptr;
        const NBText* text = name ? name->GetComponent<NBText>() : nullptr;
        if (text && text->GetText() == TourServer) {
            ClickWidget(*row->m_gameObject);
            return;
        }
    }
    throw std::runtime_error(std::string("the server list shows no ") + TourServer);
}

namespace {

/// The window shows the server, the account and the masked word.
bool ShowsWhatWasTyped(const AccountManagerUI& window) {
    // The field keeps the real word while its label shows one asterisk for each character: a word
    // of five needs exactly five.
    const Text* shownWord = window.m_missionInput->label.Get();
    return window.m_serverNameLbl->GetText() == TourServer && window.m_accountInput->GetText() == TourAccount &&
           window.m_missionInput->GetText() == TourWord && shownWord &&
           shownWord->GetText() == std::string(std::string_view(TourWord).size(), '*');
}

AccountManagerUI* ShownAccountWindow() {
    AccountManagerUI* window = Shown<AccountManagerUI>("AccountManager");
    // The window counts as shown only with its three widgets in place, so callers can use them
    // without checking each one.
    const bool complete = window && window->m_accountInput && window->m_missionInput && window->m_serverNameLbl;
    return complete ? window : nullptr;
}

} // namespace

bool AccountTyped(Typing& typing) {
    AccountManagerUI* window = ShownAccountWindow();
    if (!window) {
        return false;
    }
    // One step for each call, and none while the window is incomplete. The injected text names no
    // field, so each click comes a call earlier to let the field take the focus. From the fifth
    // call on, only the check below runs.
    switch (typing.step++) {
    case 0:
        ClickWidget(window->m_accountInput->GetEntity());
        return false;
    case 1:
        Input::InjectText(TourAccount);
        return false;
    case 2:
        ClickWidget(window->m_missionInput->GetEntity());
        return false;
    case 3:
        Input::InjectText(TourWord);
        return false;
    default:
        break;
    }
    return ShowsWhatWasTyped(*window);
}

bool LoginWindowWithTheServer() {
    const LoginUI* login = Shown<LoginUI>("Login");
    // LoginWindowShown comes first because it also establishes that the login pointer is not null.
    return LoginWindowShown() && login->m_serverNameLbl && login->m_serverNameLbl->GetText() == TourServer;
}

bool LoginWindowsClosed() {
    const UIManager& ui = UIManager::instance();
    // A window that was never made counts as closed, because IsOpen is false for an empty view.
    return !IsOpen(ui.loginUI) && !IsOpen(ui.serverListUI) && !IsOpen(ui.accountManagerUI);
}

} // namespace Nimbus::Tour
