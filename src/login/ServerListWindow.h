#pragma once

#include "framework/mvc/Mediator.h"
#include "login/messages/AccountInfo.h"
#include "login/messages/ServerInfo.h"
#include "platform/core/Color.h"
#include "ui/framework/windows/BaseWindow.h"

#include <array>

namespace Nimbus {

class LoginData;
class NBButton;
class NBText;
class NBToggle;

enum class ServerToggleType : std::uint8_t { Mine = 0, Recommand = 1, Common = 2 };

/// One tab of the server list: the recommended servers, the player's roles, or a zone of servers.
class ServerToggleItem final : public Shared {
public:
    ServerToggleItem(Entity& object, int index, ServerToggleType type, int start, int end);

    int Index() const { return m_index; }
    ServerToggleType Type() const { return m_type; }
    int Start() const { return m_start; }
    int End() const { return m_end; }
    bool IsOn() const;
    void SetIsOn(bool on);
    void SetCaption(const std::string& caption);
    void Destroy();

    Ref<Entity> m_gameObject;
    Ref<NBToggle> m_toggleBtn;

private:
    int m_index;
    ServerToggleType m_type;
    int m_start;
    int m_end;
};

/// A row of the server list: a server, or one of the player's roles.
class ServerItem : public Shared {
public:
    explicit ServerItem(Entity& object) : m_gameObject(&object) {}
    bool Active() const;
    void SetActive(bool active);

    Ref<Entity> m_gameObject;
    Ref<NBButton> m_button;
};

class NormalServerItem final : public ServerItem {
public:
    /// Indexed by the server's status; a status outside shows grey with no text.
    static constexpr std::array<std::uint32_t, 4> StatusTextIds{100050012, 100050013, 100050014, 100050015};
    static const std::array<Color, 4> StatusColor;

    explicit NormalServerItem(Entity& object);
    void Show(const ServerItemPtr& info);

    ServerItemPtr m_itemInfo;
};

class MineServerItem final : public ServerItem {
public:
    explicit MineServerItem(Entity& object);
    void Show(const std::shared_ptr<OldAccount>& info);

    std::shared_ptr<OldAccount> m_itemInfo;
};

/// The server-list window: the last server, the tabs and the servers or roles of the chosen tab.
class ServerListUI final : public BaseWindow {
public:
    static constexpr int m_nServerZoneSize = 10;
    static constexpr char CheckAccPreference[] = "CheckOldAccLevelOne";

    static void Describe(Fields& fields);
    static std::string GetStateName(std::int32_t state);

    void OnShow() override;
    void OnAddStage(DisplayObject* node) override;
    void OnRenderDeep(int deep) override { m_renderDeep = deep; }
    void UpdateBaseInfo();
    void OnServerItemClick(const ServerItem& row);
    void OnClickLastServerBtn();
    /// The message box's confirm action: enters with the current account by its entry word.
    void Confirm(const std::string& shown, const std::string& server);

    Ref<NBButton> m_backBtn;
    Ref<NBText> m_titleText;
    Ref<Entity> m_serverGrid;
    Ref<Entity> m_toggleTemp;
    Ref<NBText> m_lastServerLbl;
    Ref<NBText> m_lastServerStatusLbl;
    Ref<NBButton> m_lastServerBtn;
    Ref<Entity> m_normalServersC;
    Ref<Entity> m_normalServerItem;
    Ref<Entity> m_mineServersC;
    Ref<Entity> m_mineServersG;
    Ref<Entity> m_mineServerItem;
    Ref<NBToggle> m_checkAcc;

    int m_renderDeep = 0;
    int m_curToggleIdx = 0;
    std::vector<ServerItemPtr> m_serverInfoList;
    std::vector<ServerItemPtr> m_newServerInfoList;
    std::vector<std::shared_ptr<ServerToggleItem>> m_serverToggleList;
    std::vector<std::shared_ptr<NormalServerItem>> m_normalServerList;
    std::vector<std::shared_ptr<MineServerItem>> m_mineServerList;

protected:
    void onStart() override;

private:
    void UpdateServerToggleList();
    void AddToggle(ServerToggleType type, int start, int end, const std::string& caption);
    void OnServerToggleClick(const ServerToggleItem& tab, bool isOn);
    void ShowAreas(bool servers);
    void UpdateNormalServerList(const std::vector<ServerItemPtr>& list, int start, int end);
    void UpdateMineServerList();
};

class ServerListMediator final : public Mediator {
public:
    void OnRegister() override;
    void OnRemove() override;

    Ref<ServerListUI> m_View;

private:
    struct Listener final : Trackable {};
    std::unique_ptr<Listener> m_listener;
};

} // namespace Nimbus
