#pragma once

#include "framework/mvc/Mediator.h"
#include "login/messages/AccountInfo.h"
#include "login/messages/ServerInfo.h"
#include "platform/core/Color.h"
#include "ui/framework/windows/BaseWindow.h"

#include <array>

namespace Nimbus {

class LoginData;
class Graphic;
class Image;
class NBButton;
class NBText;
class NBToggle;
class NBUIEffectContainer;
class RawImage;
class ScrollView;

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
    /// The render depth of the selected tab's effect.
    void SetDeep(int deep);
    void Destroy();

    Ref<Entity> m_gameObject;
    Ref<NBToggle> m_toggleBtn;
    Ref<NBText> m_text;
    Ref<NBText> m_checkMarkText;
    Ref<Entity> m_checkMarkImg;
    Ref<NBUIEffectContainer> m_effect;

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
    virtual ~ServerItem() = default;
    bool Active() const;
    void SetActive(bool active);
    /// The server of the row, when the list has it.
    virtual ServerItemPtr GetServerInfo() const = 0;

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
    ServerItemPtr GetServerInfo() const override { return m_itemInfo; }

    Ref<NBText> m_nameLbl;
    Ref<Graphic> m_statusIcon;
    Ref<NBText> m_statusText;
    ServerItemPtr m_itemInfo;
};

class MineServerItem final : public ServerItem {
public:
    explicit MineServerItem(Entity& object);
    void Show(const std::shared_ptr<OldAccount>& info);
    /// The first server of the list that bears the role's server name.
    ServerItemPtr GetServerInfo() const override;

    Ref<NBText> m_levelText;
    Ref<NBText> m_nameText;
    Ref<NBText> m_serverNameText;
    Ref<NBText> m_serverShowNameText;
    Ref<Image> m_headIcon;
    std::shared_ptr<OldAccount> m_itemInfo;
};

/// The server-list window: the last server, the tabs and the servers or roles of the chosen tab.
class ServerListUI final : public BaseWindow {
public:
    static constexpr int m_nServerZoneSize = 10;
    static constexpr char CheckAccPreference[] = "CheckOldAccLevelOne";
    static constexpr std::uint32_t BackgroundTexture = 1000010;

    static void Describe(Fields& fields);
    static std::string GetStateName(std::int32_t state);

    void OnShow() override;
    void OnAddStage(DisplayObject* node) override;
    void OnRemoveStage(DisplayObject* node) override;
    void OnRenderDeep(int deep) override { m_renderDeep = deep; }
    void UpdateBaseInfo();
    void OnServerItemClick(const ServerItem& row);
    void OnClickLastServerBtn();
    /// The message box's confirm action: enters with the current account by its entry word.
    void Confirm(const std::string& shown, const std::string& server);

    Ref<RawImage> m_bgImage;
    Ref<NBButton> m_backBtn;
    Ref<NBText> m_titleText;
    Ref<ScrollView> m_serverScrollView;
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
    /// Texture 1000010 of the UI resources.
    void ShowBackground();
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
