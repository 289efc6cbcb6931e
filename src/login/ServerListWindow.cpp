/*
 * Builds the server-list window from the login data and turns a click on a row into the account's
 * chosen server. UpdateBaseInfo is the centre: it copies the lists, rebuilds the tabs and switches
 * one on, and that tab's change handler fills the rows. Tabs are made anew on each refresh, while
 * rows stay in two pools and are refilled or hidden. An accepted pick is written into the shared
 * account and announced by userInfoChanged, which the mediator answers by calling UpdateBaseInfo
 * again. The selected index outlives the tabs, so a refresh keeps the player's place.
 */
#include "login/ServerListWindow.h"

#include "base/Format.h"
#include "config/PlatformConfig.h"
#include "framework/log/front/LogSystem.h"
#include "login/LoginData.h"
#include "login/LoginPopups.h"
#include "login/LoginPorts.h"
#include "login/LoginRoutes.h"
#include "login/LoginSignal.h"
#include "login/WindowParts.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/core/Preferences.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/ScrollView.h"
#include "resources/loading/ResourceMgr.h"
#include "ui/content/containers/NBUIEffectContainer.h"
#include "ui/content/messages/MessageView.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/NBToggle.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIDynamicAtlas.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

namespace {

// Text ids, not texts: Said looks them up at the moment of use. SameServerText and ConfirmText are
// format patterns that receive the server's shown name.
constexpr std::uint32_t MineCaption = 100050011;
constexpr std::uint32_t RecommandCaption = 100050010;
constexpr std::uint32_t ZoneCaption = 100050016;
constexpr std::uint32_t ClosedServerText = 100050007;
constexpr std::uint32_t SameServerText = 100050018;
constexpr std::uint32_t ConfirmTitle = 100050009;
constexpr std::uint32_t ConfirmText = 100050008;
constexpr std::uint32_t LevelPrefix = 105200004;
constexpr int HeadAtlas = 6002;

// The login data must exist before the first call. It is fetched from the model on each call, so
// no pointer to it is kept in the window.
LoginData& Data() {
    return *LoginModel::instance().loginData;
}

std::string Said(std::uint32_t id) {
    return LoginPopups::Text(id);
}

void SetText(const Ref<NBText>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// Finds a control below root, where an empty path means root itself. A missing child or component
// gives null, so a layout may lack a part and the users of these members test them first.
template <class T>
T* ComponentAt(const Entity& root, std::string_view path) {
    Entity* part = path.empty() ? const_cast<Entity*>(&root) : root.FindChild(path);
    return part ? part->GetComponent<T>() : nullptr;
}

/// The scripts show it, once they run.
void FlowMessage(const std::string& text) {
    if (LuaScriptManager::instance().IsInitDone) {
        LoginPopups::ScriptFlowMessage(text);
    }
}

// Call it after the account has been changed: the mediator's listener rebuilds the tabs and
// refills the rows from the data as it stands then.
void UserInfoChanged() {
    LoginSignal().userInfoChanged().Dispatch({});
}

} // namespace

// The range is zero-based with end excluded, and counts for Common tabs alone; the other two types
// pass 0 and 0. The index must equal the tab's position in m_serverToggleList, because it is later
// used to select the tab again.
ServerToggleItem::ServerToggleItem(Entity& object, int index, ServerToggleType type, int start, int end)
    : m_gameObject(&object),
      m_toggleBtn(object.GetComponent<NBToggle>()),
      m_text(ComponentAt<NBText>(object, "Background/NBText")),
      m_checkMarkText(ComponentAt<NBText>(object, "Checkmark/NBText")),
      m_checkMarkImg(object.FindChild("Checkmark")),
      m_effect(ComponentAt<NBUIEffectContainer>(object, "Checkmark/Effect")),
      m_index(index),
      m_type(type),
      m_start(start),
      m_end(end) {}

bool ServerToggleItem::IsOn() const {
    return m_toggleBtn && m_toggleBtn->IsOn();
}

// Besides the look of the tab, this drives the content: the rows of a tab are filled by the change
// handler that AddToggle puts on the toggle.
void ServerToggleItem::SetIsOn(bool on) {
    if (m_toggleBtn) {
        m_toggleBtn->SetOn(on);
    }
}

// The normal and the selected look have a label each, so both get the caption; otherwise the text
// would differ once the tab is chosen.
void ServerToggleItem::SetCaption(const std::string& caption) {
    SetText(m_text, caption);
    SetText(m_checkMarkText, caption);
}

void ServerToggleItem::SetDeep(int deep) {
    if (m_effect) {
        m_effect->SetDeep(deep);
    }
}

void ServerToggleItem::Destroy() {
    if (m_gameObject) {
        // The object goes at the end of the frame; hidden now, it leaves the tab row at once.
        m_gameObject->SetActive(false);
        m_gameObject->Destroy();
    }
}

bool ServerItem::Active() const {
    return m_gameObject && m_gameObject->IsActiveSelf();
}

void ServerItem::SetActive(bool active) {
    if (m_gameObject) {
        m_gameObject->SetActive(active);
    }
}

// The order must match StatusTextIds, since one status indexes both arrays.
const std::array<Color, 4> NormalServerItem::StatusColor{Color{0.78f, 0.78f, 0.78f}, Color{0.05f, 1, 0.59f},
                                                         Color{1, 0.66f, 0}, Color{1, 0.34f, 0.11f}};

NormalServerItem::NormalServerItem(Entity& object)
    : ServerItem(object),
      m_nameLbl(ComponentAt<NBText>(object, "NameLbl")),
      m_statusIcon(ComponentAt<Graphic>(object, "StatusIcon")),
      m_statusText(ComponentAt<NBText>(object, "StatusIcon/NBText")) {
    // Set in the body because m_button belongs to the base class and cannot stand in this
    // initializer list.
    m_button = object.GetComponent<NBButton>();
}

// Expects a server, not null. The row keeps the pointer, so a click on a reused row yields the
// server it shows now.
void NormalServerItem::Show(const ServerItemPtr& info) {
    m_itemInfo = info;
    SetText(m_nameLbl, info->strSerShowName);
    // One range check covers both tables, as each has four entries. Status 3 picks the last colour
    // and text, while 4 or -1 gives grey and an empty label.
    const bool known = info->nServerStatus >= 0 && info->nServerStatus < static_cast<int>(StatusTextIds.size());
    if (m_statusIcon) {
        m_statusIcon->SetColor(known ? StatusColor[info->nServerStatus] : Colors::Grey);
    }
    SetText(m_statusText, known ? Said(StatusTextIds[info->nServerStatus]) : "");
}

MineServerItem::MineServerItem(Entity& object)
    : ServerItem(object),
      m_levelText(ComponentAt<NBText>(object, "Level")),
      m_nameText(ComponentAt<NBText>(object, "Name")),
      m_serverNameText(ComponentAt<NBText>(object, "ServerName")),
      m_serverShowNameText(ComponentAt<NBText>(object, "ServerShowName")),
      m_headIcon(ComponentAt<Image>(object, "HeadFrame/Head")) {
    m_button = object.GetComponent<NBButton>();
}

// Looks the server up by name at the time of the call instead of keeping it, so a list that was
// replaced after the row was filled is respected. Null means that the row is empty, no list has
// arrived or no server bears the name; OnServerItemClick answers null as it does a closed server.
ServerItemPtr MineServerItem::GetServerInfo() const {
    const LoginData& data = Data();
    if (!m_itemInfo || !data.serviceInfo) {
        return nullptr;
    }
    for (const ServerItemPtr& item : data.serviceInfo->serverItemList) {
        if (item->strServerName == m_itemInfo->ServerName) {
            return item;
        }
    }
    return nullptr;
}

void MineServerItem::Show(const std::shared_ptr<OldAccount>& info) {
    m_itemInfo = info;
    SetText(m_levelText, Said(LevelPrefix) + std::to_string(info->Level));
    SetText(m_nameText, info->Name);
    SetText(m_serverNameText, info->ServerName);
    Image* head = m_headIcon.Get();
    LuaScriptManager& lua = LuaScriptManager::instance();
    // The icon's name comes from a script function, so it has to wait for the scripts. The texts
    // are set before this point and do not depend on them.
    if (!head || !lua.IsInitDone) {
        return;
    }
    std::string sprite = lua.GuardedInvoke<std::string>("GameUtility.GetHeadIconWithId", info->Head);
    if (!sprite.empty()) {
        UIDynamicAtlas::instance().SetSprite(head, HeadAtlas, std::move(sprite));
    }
}

// Registers the layout's parts under their member names, after those of the base window.
// m_checkAcc is not among them; onStart finds it by its path.
void ServerListUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("m_bgImage", &ServerListUI::m_bgImage);
    fields.Add("m_backBtn", &ServerListUI::m_backBtn);
    fields.Add("m_titleText", &ServerListUI::m_titleText);
    fields.Add("m_serverScrollView", &ServerListUI::m_serverScrollView);
    fields.Add("m_serverGrid", &ServerListUI::m_serverGrid);
    fields.Add("m_toggleTemp", &ServerListUI::m_toggleTemp);
    fields.Add("m_lastServerLbl", &ServerListUI::m_lastServerLbl);
    fields.Add("m_lastServerStatusLbl", &ServerListUI::m_lastServerStatusLbl);
    fields.Add("m_lastServerBtn", &ServerListUI::m_lastServerBtn);
    fields.Add("m_normalServersC", &ServerListUI::m_normalServersC);
    fields.Add("m_normalServerItem", &ServerListUI::m_normalServerItem);
    fields.Add("m_mineServersC", &ServerListUI::m_mineServersC);
    fields.Add("m_mineServersG", &ServerListUI::m_mineServersG);
    fields.Add("m_mineServerItem", &ServerListUI::m_mineServerItem);
}

std::string ServerListUI::GetStateName(std::int32_t state) {
    switch (state) {
    case 0:
        return Said(100050006);
    case 1:
        return Said(100050003);
    case 2:
        return Said(100050004);
    // Takes negative states as well as those above 2, so the label always gets some text id.
    default:
        return Said(100050005);
    }
}

void ServerListUI::onStart() {
    BaseWindow::onStart();
    ShowBackground();
    if (m_backBtn) {
        m_backBtn->IsClose = true;
        // The handlers hold a Ref to the window and test it before use, as a button may outlive
        // the window it acts on.
        m_backBtn->onClickFunc = [self = Ref<ServerListUI>(this)] {
            if (self) {
                NBWindowManager::instance().Close(self.Get());
            }
        };
    }
    if (m_lastServerBtn) {
        m_lastServerBtn->onClickFunc = [self = Ref<ServerListUI>(this)] {
            if (self) {
                self->OnClickLastServerBtn();
            }
        };
    }
    m_checkAcc = ComponentAt<NBToggle>(GetEntity(), "MyserverList/CheckAcc");
    if (m_checkAcc) {
        // The stored tick is restored before the listener is added, so this call neither writes
        // the preference back nor refills the role rows.
        m_checkAcc->SetOn(Preferences::GetInt(CheckAccPreference) > 0);
        m_checkAcc->onChanged.Add([self = Ref<ServerListUI>(this)](bool isOn) {
            // Stored first, because UpdateMineServerList reads the preference and not the toggle.
            Preferences::SetInt(CheckAccPreference, isOn ? 1 : 0);
            if (self) {
                self->UpdateMineServerList();
            }
        });
    }
}

void ServerListUI::ShowBackground() {
    if (m_bgImage) {
        ResourceMgr::SetTexture(m_bgImage.Get(), BackgroundTexture, Action());
    }
}

void ServerListUI::OnAddStage(DisplayObject* node) {
    BaseWindow::OnAddStage(node);
    // Each time the window enters the stage it starts at the first tab. The background is asked
    // for again because OnRemoveStage takes it away.
    m_curToggleIdx = 0;
    ShowBackground();
}

void ServerListUI::OnRemoveStage(DisplayObject* node) {
    BaseWindow::OnRemoveStage(node);
    if (m_bgImage) {
        // The request is cancelled before the texture is cleared, so that a load still under way
        // does not put it back.
        ResourceMgr::CancelTexture(m_bgImage.Get());
        m_bgImage->SetTexture(nullptr);
    }
}

void ServerListUI::OnShow() {
    BaseWindow::OnShow();
    // A window opened with data asks for a new list; one opened without data is content with the
    // list at hand. The flag is lowered before the signal goes out, so listeners find it already
    // set.
    if (!data().IsNothing()) {
        Data().openServerList = false;
        LoginSignal().getServerList().Dispatch({});
    }
    // Runs in both cases, so the window shows what is known without waiting for a reply.
    UpdateBaseInfo();
}

// Safe to repeat: OnShow calls it, and so does the mediator on each userInfoChanged. The steps
// depend on their order, since the tabs are cut from the lists copied first and the selection
// needs the new tabs.
void ServerListUI::UpdateBaseInfo() {
    const LoginData& data = Data();
    // No list has arrived yet: the window shows an empty one.
    m_serverInfoList = data.serviceInfo ? data.serviceInfo->serverItemList : std::vector<ServerItemPtr>{};
    m_newServerInfoList = data.serviceInfo ? data.serviceInfo->newServerItemList : std::vector<ServerItemPtr>{};
    const std::string last = StoredAccount::Read(LoginData::SAVE_SERVER_SHOW_NAME);
    SetText(m_lastServerLbl, last);
    SetText(m_lastServerStatusLbl, GetStateName(data.lastServerState));
    // Before a first login there is no last server: its row would read as a closed one and choose nothing.
    if (m_lastServerBtn) {
        m_lastServerBtn->GetEntity().SetActive(!last.empty());
    }
    UpdateServerToggleList();
    // Happens when there are no servers, recommendations or roles, or when AddToggle lacked its
    // template or tab row.
    if (m_serverToggleList.empty()) {
        return;
    }
    // The index comes from the earlier set of tabs, and the new set may be shorter: index 5 with
    // three tabs falls back to 0.
    if (m_curToggleIdx < 0 || m_curToggleIdx >= static_cast<int>(m_serverToggleList.size())) {
        m_curToggleIdx = 0;
    }
    // The new tabs start switched off, so this is a real change, and the tab's handler then picks
    // the area and fills its rows.
    m_serverToggleList[m_curToggleIdx]->SetIsOn(true);
}

void ServerListUI::UpdateServerToggleList() {
    // Clearing the vector drops the tab records but not their objects in the layout, so those are
    // destroyed first.
    for (const std::shared_ptr<ServerToggleItem>& tab : m_serverToggleList) {
        tab->Destroy();
    }
    m_serverToggleList.clear();
    if (!m_newServerInfoList.empty()) {
        AddToggle(ServerToggleType::Recommand, 0, 0, Said(RecommandCaption));
    }
    const bool roles = Data().GetOldAccountsCount() >= 1;
    if (roles) {
        AddToggle(ServerToggleType::Mine, 0, 0, Said(MineCaption));
    }
    // A starting choice for the areas; the handler of the selected tab sets them again.
    ShowAreas(!roles);
    const int count = static_cast<int>(m_serverInfoList.size());
    // Rounds up so that a partly filled zone gets its tab: 23 servers give (23 + 9) / 10 = 3
    // zones, and none give 0.
    const int zones = (count + m_nServerZoneSize - 1) / m_nServerZoneSize;
    // The last zone comes first. With 23 servers the ranges are 20 to 23, 10 to 20 and 0 to 10,
    // captioned 21-23, 11-20 and 1-10, because captions count from one and include the end.
    for (int zone = zones - 1; zone >= 0; --zone) {
        const int start = zone * m_nServerZoneSize;
        const int end = std::min(count, start + m_nServerZoneSize);
        AddToggle(ServerToggleType::Common, start, end, Format("{0}-{1}{2}", start + 1, end, Said(ZoneCaption)));
    }
}

void ServerListUI::AddToggle(ServerToggleType type, int start, int end, const std::string& caption) {
    if (!m_toggleTemp || !m_serverGrid) {
        LogSystem::Error("The server list has no tab template or tab row");
        return;
    }
    Entity& object = m_toggleTemp->Copy(m_serverGrid.Get());
    // Taken before the push, so it is the position the tab is about to get.
    const int index = static_cast<int>(m_serverToggleList.size());
    auto tab = std::make_shared<ServerToggleItem>(object, index, type, start, end);
    tab->SetCaption(caption);
    tab->SetDeep(m_renderDeep);
    object.SetActive(true);
    if (tab->m_toggleBtn) {
        // Switched off before the handler is added, so building the row of tabs selects nothing
        // and fills no rows.
        tab->m_toggleBtn->SetOn(false);
        // The toggle stores this handler, so a shared pointer here would keep the tab alive after
        // the list dropped it. With a weak one, an event from a tab that was already replaced
        // finds nothing and is ignored.
        tab->m_toggleBtn->onChanged.Add([self = Ref<ServerListUI>(this), weak = std::weak_ptr(tab)](bool isOn) {
            const std::shared_ptr<ServerToggleItem> item = weak.lock();
            if (self && item) {
                self->OnServerToggleClick(*item, isOn);
            }
        });
    }
    m_serverToggleList.push_back(std::move(tab));
}

void ServerListUI::ShowAreas(bool servers) {
    Show(m_normalServersC, servers);
    Show(m_mineServersC, !servers);
}

void ServerListUI::OnServerToggleClick(const ServerToggleItem& tab, bool isOn) {
    // The tab that loses the selection reports too; acting on it would overwrite the rows of the
    // one just chosen.
    if (!isOn) {
        return;
    }
    m_curToggleIdx = tab.Index();
    switch (tab.Type()) {
    case ServerToggleType::Mine:
        ShowAreas(false);
        UpdateMineServerList();
        return;
    case ServerToggleType::Recommand:
        ShowAreas(true);
        UpdateNormalServerList(m_newServerInfoList, 0, static_cast<int>(m_newServerInfoList.size()));
        return;
    case ServerToggleType::Common:
        ShowAreas(true);
        UpdateNormalServerList(m_serverInfoList, tab.Start(), tab.End());
        return;
    }
}

// Fills a pool of at most m_nServerZoneSize rows with the entries from start up to, but not
// including, end. For 20 to 23, rows 0 to 2 show servers 20 to 22, and rows 3 to 9 are hidden if
// an earlier tab made them.
void ServerListUI::UpdateNormalServerList(const std::vector<ServerItemPtr>& list, int start, int end) {
    for (int i = 0; i < m_nServerZoneSize; ++i) {
        const int entry = start + i;
        const bool shown = entry < end && entry < static_cast<int>(list.size());
        // Rows are created when first needed. The shown entries come before the unshown ones, so a
        // new row always lands at position i.
        if (static_cast<int>(m_normalServerList.size()) <= i) {
            if (!shown) {
                continue;
            }
            if (!m_normalServerItem || !m_normalServersC) {
                LogSystem::Error("The server list has no server row template");
                return;
            }
            auto row = std::make_shared<NormalServerItem>(m_normalServerItem->Copy(m_normalServersC.Get()));
            if (row->m_button) {
                // Set once, when the row is made. It captures the row and not the server, so it
                // stays right when another tab refills the row.
                row->m_button->onClickFunc = [self = Ref<ServerListUI>(this), weak = std::weak_ptr(row)] {
                    if (const std::shared_ptr<NormalServerItem> item = weak.lock(); self && item) {
                        self->OnServerItemClick(*item);
                    }
                };
            }
            m_normalServerList.push_back(std::move(row));
        }
        NormalServerItem& row = *m_normalServerList[i];
        row.SetActive(shown);
        if (shown) {
            row.Show(list[entry]);
        }
    }
}

// Shows the roles in reverse order: with three roles, row 0 gets role 2 and row 2 gets role 0.
// Rows are reused as in UpdateNormalServerList, but their number has no fixed limit.
void ServerListUI::UpdateMineServerList() {
    const LoginData& data = Data();
    const bool hideLevelOne = Preferences::GetInt(CheckAccPreference) != 0;
    const int count = data.GetOldAccountsCount();
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<OldAccount> role = data.GetOldAccountByIndex(count - 1 - i);
        if (static_cast<int>(m_mineServerList.size()) <= i) {
            if (!m_mineServerItem || !m_mineServersG) {
                LogSystem::Error("The server list has no role row template");
                return;
            }
            auto row = std::make_shared<MineServerItem>(m_mineServerItem->Copy(m_mineServersG.Get()));
            if (row->m_button) {
                row->m_button->onClickFunc = [self = Ref<ServerListUI>(this), weak = std::weak_ptr(row)] {
                    if (const std::shared_ptr<MineServerItem> item = weak.lock(); self && item) {
                        self->OnServerItemClick(*item);
                    }
                };
            }
            m_mineServerList.push_back(std::move(row));
        }
        MineServerItem& row = *m_mineServerList[i];
        row.Show(role);
        // A filtered role still takes its row, merely hidden, so row and role positions stay in
        // step and clearing the tick brings it back without a new row. Roles of level 1 or below
        // are the ones filtered.
        row.SetActive(!hideLevelOne || role->Level > 1);
    }
    // Rows left from a longer list of roles are hidden and kept for later use.
    for (std::size_t i = count; i < m_mineServerList.size(); ++i) {
        m_mineServerList[i]->SetActive(false);
    }
}

void ServerListUI::OnClickLastServerBtn() {
    // The shortcut works in a window opened without data, and needs a stored server name; in other
    // cases the click does nothing.
    if (!data().IsNothing() || StoredAccount::Read(LoginData::SAVE_SERVER_NAME).empty()) {
        return;
    }
    AccountInfo& account = *Data().userInfo();
    account.ServerShowName = StoredAccount::Read(LoginData::SAVE_SERVER_SHOW_NAME);
    account.ServerName = StoredAccount::Read(LoginData::SAVE_SERVER_NAME);
    NBWindowManager::instance().Close(this);
    UserInfoChanged();
}

// Refuses closed or unknown servers and, in a window opened with data, the server already in use.
// An accepted pick is written to the account first; then it enters through the SDK, opens the
// account window or asks for confirmation.
void ServerListUI::OnServerItemClick(const ServerItem& row) {
    LoginData& data = Data();
    // Held as a shared pointer, so the server stays alive through the signals below even if the
    // list is replaced meanwhile.
    const ServerItemPtr entry = row.GetServerInfo();
    if (!entry || entry->nServerStatus == 0) {
        FlowMessage(Said(ClosedServerText));
        return;
    }
    // The local variable data hides the window's data(), hence the explicit this.
    const bool withData = !this->data().IsNothing();
    if (withData && StoredAccount::Read(LoginData::SAVE_SERVER_SHOW_NAME) == entry->strSerShowName) {
        FlowMessage(Format(Said(SameServerText), entry->strSerShowName));
        return;
    }
    AccountInfo& account = *data.userInfo();
    account.ServerName = entry->strServerName;
    account.ServerShowName = entry->strSerShowName;
    const SDKData& sdk = *data.sdkData;
    // Tested first, so a running SDK login enters at once with its own id and token, whether or
    // not the window has data.
    if (PlatformConfig::instance().SDK_TYPE != SDKType::SDK_NONE && sdk.IsLogining()) {
        LoginSignal().enterGamge().Dispatch({Value(true), Value(entry->strSerShowName), Value(entry->strServerName),
                                             Value(sdk.UID()), Value(sdk.Password()),
                                             Value(static_cast<int>(sdk.CmdType()))});
    } else if (!withData) {
        if (const UIViewPtr& accounts = UIManager::instance().accountManagerUI) {
            NBWindowManager::instance().Open(*accounts);
        }
    } else if (const UIViewPtr& box = UIManager::instance().messageView) {
        const std::string shown = entry->strSerShowName;
        const std::string server = entry->strServerName;
        auto message =
            std::make_shared<MessageViewData>(Said(ConfirmTitle), Format(Said(ConfirmText), shown), true, false, true,
                                              Action(), [self = Ref<ServerListUI>(this), shown, server] {
                                                  if (self) {
                                                      self->Confirm(shown, server);
                                                  }
                                              });
        NBWindowManager::instance().Open(*box, Value(std::move(message)));
    }
    // Reached by accepted picks on all branches, even while the confirmation box is still open, so
    // the account already carries the new server before the player confirms.
    UserInfoChanged();
}

void ServerListUI::Confirm(const std::string& shown, const std::string& server) {
    // The account name and entry word are read when the player confirms, not when the box opens;
    // the server comes from the arguments.
    const AccountInfo& account = *Data().userInfo();
    LoginRoutes::EnterByEntryWord(shown, server, account.AccountName, account.MissionWord);
}

void ServerListMediator::OnRegister() {
    // Gives null if the view is of another type, which is why the listener tests m_View.
    m_View = dynamic_cast<ServerListUI*>(viewComponet());
    LoginPlatform::Get().ShowQuartoAccMgr(false);
    m_listener = std::make_unique<Listener>();
    // The handler captures this, and m_listener is the object the subscription is tied to.
    // OnRemove drops it together with undoing the ShowQuartoAccMgr call above.
    LoginSignal().userInfoChanged().AddListener({m_listener.get(), [this](const ValueList&) {
                                                     if (m_View) {
                                                         m_View->UpdateBaseInfo();
                                                     }
                                                 }});
}

void ServerListMediator::OnRemove() {
    LoginPlatform::Get().ShowQuartoAccMgr(true);
    m_listener.reset();
}

} // namespace Nimbus
