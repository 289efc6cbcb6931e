"""The login windows: the login window (4) with the chosen server, the enter and account buttons or the SDK's button,
the age tip and the agreement toggle; the server list (5) with its tab row, its ten server rows and the role rows;
the account window (7) with its two inputs; and the developers' test-server chooser (13) that the account window
holds."""
from content import component
from notices import BUTTON, FRAME, INK, PAPER, centred, text
from ui import mix, node, rect, sheet

SERVER_LIST_PICTURE = 1000010

SLOT = {"asset": "ui/skin/slot.json"}
BANNER = {"asset": "ui/skin/banner.json"}


def button(name, words, area, position, anchors=((0.5, 0.5), (0.5, 0.5)), size=26):
    return node(name, rect(anchors[0], anchors[1], area, position), component("NBImage", sprite=BUTTON, mode=1),
                component("NBButton"), children=[text("Label", words, size, area=area, colour="#FFFFFF")])


def hidden(member):
    member["active"] = False
    return member


def login_window(content):
    server = node("Server", centred((420, 64), (0, -40)), component("NBImage", sprite=SLOT, mode=1),
                  component("NBButton"), children=[text("Name", "", 28, area=(400, 56), colour=PAPER)])
    mark = node("Mark", centred((22, 22)), component("NBImage", color="#48C478"))
    toggle = node("NBToggle", rect((0, 0.5), (0, 0.5), (34, 34), (20, 0)), component("NBImage", color="#FFF4D8"),
                  component("NBToggle", mark={"object": "Rule/NBToggle/Mark"}), children=[mark])
    rule = node("Rule", centred((520, 40), (0, -310)), children=[
        toggle, button("RuleBtn", "用户协议与隐私政策 Terms and privacy", (420, 36), (40, 0), size=20)])
    frame = node("Frame", centred((640, 420), (0, -60)), component("NBImage", sprite=FRAME, mode=1), children=[
        text("Title", "星灵物语 Nimbus", 40, ((0.5, 1), (0.5, 1)), (560, 56), (0, -50)),
        # Where the server's name shows once one is chosen; until then a tap here opens the list (the sample's
        # login script wires it).
        button("Hint", "点击选择服务器 Tap to choose a server", (420, 64), (0, 20), size=20),
        button("Account", "切换账号 Account", (220, 60), (-120, -130), size=22),
        button("Enter", "进入游戏 Enter", (220, 60), (120, -130), size=22),
        # Quieter than the title, and dark enough to read on the frame.
        text("Version", "", 18, ((0.5, 0), (0.5, 0)), (560, 28), (0, 22), "#8A6E50")])
    age_tip = button("AgeTip", "适龄 Ages 12+", (170, 44), (-110, 40), ((1, 0), (1, 0)), 20)
    # Shown in place of the enter button when a platform SDK logs the player in.
    sdk = button("sdkbtn", "进入游戏 Enter", (220, 60), (0, -170), size=22)
    window = component("LoginUI", isFullScreen=True, m_serverBtn={"object": "Server"},
                       m_serverNameLbl={"object": "Server/Name"}, m_accountBtn={"object": "Frame/Account"},
                       m_intoBtn={"object": "Frame/Enter"}, m_rule={"object": "Rule"},
                       m_ruleBtn={"object": "Rule/RuleBtn"})
    content.json("uiresources/4_login.json", type="Template", **node("Login", rect(), window, children=[
        node("Bg", rect(), component("NBImage", color="#2C3E66")), frame, server, rule, age_tip, sdk]))


def server_row(name):
    icon = node("StatusIcon", rect((0, 0.5), (0, 0.5), (120, 30), (70, 0)), component("NBImage", color="#FFFFFF"),
                children=[text("NBText", "", 16, area=(120, 30), colour=INK)])
    return node(name, rect((0, 1), (0, 1), (340, 56)), component("NBImage", sprite=SLOT, mode=1),
                component("NBButton"),
                children=[icon, text("NameLbl", "", 22, ((0, 0.5), (0, 0.5)), (190, 40), (235, 0), PAPER)],
                active=False)


def role_row(name):
    head = node("HeadFrame", rect((0, 0.5), (0, 0.5), (48, 48), (30, 0)), component("NBImage", color="#FFF4D8"),
                children=[node("Head", rect((0.5, 0.5), (0.5, 0.5), (40, 40)), component("NBImage"))])
    return node(name, rect((0, 1), (0, 1), (700, 56)), component("NBImage", sprite=SLOT, mode=1),
                component("NBButton"), children=[
                    head,
                    text("Level", "", 22, ((0, 0.5), (0, 0.5)), (140, 40), (120, 0), PAPER),
                    text("Name", "", 24, ((0, 0.5), (0, 0.5)), (240, 40), (300, 0), PAPER),
                    text("ServerName", "", 22, ((0, 0.5), (0, 0.5)), (200, 40), (560, 0), PAPER)],
                active=False)


def night_sky(u, v, w, h):
    """A dusk sky over a dark ridge: the server list's backdrop."""
    ridge = h * (0.22 + 0.06 * ((u / w * 7) % 1.0 - 0.5) ** 2)
    if v < ridge:
        return (28, 34, 52, 255)
    t = (v - ridge) / (h - ridge)
    return tuple(round(c) for c in mix((238, 150, 96), (44, 62, 118), t)) + (255,)


def server_list(content):
    tab = node("Tab", rect((0, 1), (0, 1), (200, 56)), component("NBImage", sprite=BUTTON, mode=1),
               component("NBToggle", mark={"object": "Templates/Tab/Checkmark"}, group={"object": "Frame/Tabs"}),
               children=[
                   node("Background", rect(), children=[text("NBText", "", 22, area=(200, 56), colour="#FFFFFF")]),
                   node("Checkmark", rect(), component("NBImage", sprite=BANNER, mode=1),
                        children=[text("NBText", "", 22, area=(200, 56), colour="#FFF4D8"),
                                  node("Effect", rect(), component("NBUIEffectContainer"))])],
               active=False)
    # The tabs, the servers and the roles start below the last server's bar.
    grid = node("Tabs", rect((0, 0), (0, 1), (220, -190), (150, -60)),
                component("VerticalGroup", spacing=8, padding=[10, 10, 10, 10]),
                component("NBToggleGroup", allowsNone=True), children=[])
    servers = node("Servers", rect((0, 0), (1, 1), (-300, -190), (120, -60)),
                   component("GridGroup", cellSize=[340, 56], spacing=[16, 12], padding=[10, 10, 10, 10]))
    roles = node("MyserverList", rect((0, 0), (1, 1), (-300, -190), (120, -60)), children=[
        node("Roles", rect(), component("VerticalGroup", spacing=8))], active=False)
    last = node("Last", rect((0.5, 1), (0.5, 1), (700, 56), (0, -110)), component("NBImage", sprite=SLOT, mode=1),
                component("NBButton"), children=[
                    text("Caption", "上次登录 Last", 20, ((0, 0.5), (0, 0.5)), (150, 40), (90, 0), "#B8A890"),
                    text("Name", "", 24, ((0, 0.5), (0, 0.5)), (260, 40), (300, 0), PAPER),
                    text("Status", "", 22, ((1, 0.5), (1, 0.5)), (200, 40), (-120, 0), PAPER)])
    frame = node("Frame", centred((1100, 640)), component("NBImage", sprite=FRAME, mode=1), children=[
        text("Title", "选择服务器 Servers", 34, ((0.5, 1), (0.5, 1)), (500, 50), (0, -40)),
        last, grid, servers, roles,
        button("Back", "返回 Back", (140, 52), (-90, -40), ((1, 1), (1, 1)), 22)])
    templates = node("Templates", rect(), children=[tab, server_row("ServerRow"), role_row("RoleRow")], active=False)
    window = component("ServerListUI", isFullScreen=True, m_bgImage={"object": "Bg"}, m_backBtn={"object": "Frame/Back"},
                       m_titleText={"object": "Frame/Title"}, m_serverGrid={"object": "Frame/Tabs"},
                       m_toggleTemp={"object": "Templates/Tab"}, m_lastServerLbl={"object": "Frame/Last/Name"},
                       m_lastServerStatusLbl={"object": "Frame/Last/Status"},
                       m_lastServerBtn={"object": "Frame/Last"}, m_normalServersC={"object": "Frame/Servers"},
                       m_normalServerItem={"object": "Templates/ServerRow"},
                       m_mineServersC={"object": "Frame/MyserverList"},
                       m_mineServersG={"object": "Frame/MyserverList/Roles"},
                       m_mineServerItem={"object": "Templates/RoleRow"})
    content.json("uiresources/5_serverlist.json", type="Template", **node("ServerList", rect(), window, children=[
        node("Bg", rect(), component("NBRawImage")),
        node("WindowMask", rect(), component("NBImage", color="#00000060")), frame, templates]))
    content.json(f"uiresources/{SERVER_LIST_PICTURE}_serverlistbg.png.meta", options={"filter": 1, "wrap": 1})
    content.png(f"uiresources/{SERVER_LIST_PICTURE}_serverlistbg.png", sheet(256, 144, [(0, 0, 256, 144, night_sky)]))


def text_input(name, hint, position, masked=False, path="Frame"):
    """An input on a slot: its label fills it, clipped, with a hint while it is empty."""
    path = path + "/" + name
    return node(name, centred((420, 56), position), component("NBImage", sprite=SLOT, mode=1), component("RectClip"),
                component("NBInputField", label={"object": path + "/Text"}, placeholder={"object": path + "/Hint"},
                          masked=masked, characterLimit=32),
                children=[text("Text", "", 26, area=(400, 50), colour=PAPER, alignment=3),
                          text("Hint", hint, 22, area=(400, 50), colour="#B8A890", alignment=3)])


def change_word_panel():
    """The change of an entry word; the window leaves it hidden."""
    path = "Frame/ChangeWord"
    inputs = [text_input(name, hint, (0, y), masked=name != "Account", path=path)
              for name, hint, y in (("Account", "账号 Account", 90), ("Word", "旧密码 Old password", 20),
                                    ("NewWord", "新密码 New password", -50))]
    return node("ChangeWord", centred((560, 360)), component("NBImage", sprite=FRAME, mode=1), children=inputs + [
        button("Sure", "确定 OK", (160, 52), (90, -130), size=22),
        button("Close", "取消 Cancel", (160, 52), (-90, -130), size=22)], active=False)


def account_window(content):
    server = node("Server", centred((420, 56), (0, 120)), component("NBImage", sprite=SLOT, mode=1),
                  component("NBButton"), children=[text("Name", "", 26, area=(400, 50), colour=PAPER)])
    frame = node("Frame", centred((620, 460)), component("NBImage", sprite=FRAME, mode=1), children=[
        node("Title", rect((0.5, 1), (0.5, 1), (360, 56), (0, -46)), component("NBImage", sprite=BANNER, mode=1),
             children=[text("Label", "账号登录 Account", 30, area=(360, 56), colour="#FFFFFF")]),
        server,
        text_input("Account", "账号 Account", (0, 40)),
        text_input("Word", "密码 Password", (0, -30), masked=True),
        # Registering and changing the password need an account service that the sample does not have: their
        # buttons stay in the layout, hidden.
        hidden(button("Register", "注册 Register", (160, 56), (-190, -130), size=22)),
        button("Enter", "进入游戏 Enter", (220, 56), (0, -130), size=22),
        button("Close", "关闭 Close", (100, 44), (-65, -40), ((1, 1), (1, 1)), 18),
        hidden(button("ChangeWordBtn", "修改密码 Password", (160, 40), (-110, 30), ((1, 0), (1, 0)), 18)),
        change_word_panel(),
        node("SdkPanel", rect(), active=False)])
    window = component("AccountManagerUI", isFullScreen=False, m_title={"object": "Frame/Title"},
                       m_serverBtn={"object": "Frame/Server"}, m_serverNameLbl={"object": "Frame/Server/Name"},
                       m_closeBtn={"object": "Frame/Close"}, m_enterBtn={"object": "Frame/Enter"},
                       m_accountInput={"object": "Frame/Account"}, m_missionInput={"object": "Frame/Word"},
                       m_registerBtn={"object": "Frame/Register"}, m_missionWordBtn={"object": "Frame/ChangeWordBtn"},
                       m_chAccountInput={"object": "Frame/ChangeWord/Account"},
                       m_chMissionInput={"object": "Frame/ChangeWord/Word"},
                       m_chNewMissionInput={"object": "Frame/ChangeWord/NewWord"},
                       m_changeMissionCloseBtn={"object": "Frame/ChangeWord/Close"},
                       m_changeMissionSureBtn={"object": "Frame/ChangeWord/Sure"}, sdkPanel={"object": "Frame/SdkPanel"})
    content.json("uiresources/7_accountmanager.json", type="Template", **node("AccountManager", rect(), window,
        children=[node("WindowMask", rect(), component("NBImage", color="#00000080")), frame]))


def server_chooser(content):
    """Slides in from the left edge of the account window, and starts slid in: a list of login servers and the
    account-platform switch."""
    entry = node("Entry", rect((0, 1), (0, 1), (300, 44)), component("NBImage", sprite=SLOT, mode=1),
                 component("NBToggle"), children=[text("NBText", "", 18, area=(290, 40), colour=PAPER)],
                 active=False)
    handle = node("Handle", rect((1, 0.5), (1, 0.5), (44, 120), (22, 0)), component("NBImage", sprite=BUTTON, mode=1),
                  component("NBButton"), children=[text("In", "›", 30, area=(44, 120), colour="#FFFFFF"),
                                                   text("Out", "‹", 30, area=(44, 120), colour="#FFFFFF")])
    slide = node("Slide", rect((0, 0), (0, 1), (320, 0), (-160, 0)), component("NBImage", sprite=FRAME, mode=1),
                 children=[
                     text("Current", "", 18, ((0.5, 1), (0.5, 1)), (300, 30), (0, -30), INK),
                     node("Grid", rect((0, 0), (1, 1), (-20, -150), (0, -20)),
                          component("VerticalGroup", spacing=6, padding=[10, 10, 10, 10])),
                     button("Platform", "账号平台 Accounts", (200, 44), (0, 40), ((0.5, 0), (0.5, 0)), 20), handle])
    chooser = component("SDKListUI", ctrlButton={"object": "Slide/Handle"}, root={"object": "Slide"},
                        inPos={"object": "In"}, outPos={"object": "Out"}, serverGrid={"object": "Slide/Grid"},
                        serverItem={"object": "Templates/Entry"}, curSelectText={"object": "Slide/Current"},
                        m_MWButton={"object": "Slide/Platform"}, bPanelShow=True)
    content.json("uiresources/13_sdklist.json", type="Template", **node("SdkList", rect(), chooser, children=[
        node("In", rect((0, 0.5), (0, 0.5), (0, 0), (160, 0))), node("Out", rect((0, 0.5), (0, 0.5), (0, 0), (-160, 0))),
        slide, node("Templates", rect(), children=[entry], active=False)]))


def generate(content):
    login_window(content)
    server_list(content)
    account_window(content)
    server_chooser(content)
