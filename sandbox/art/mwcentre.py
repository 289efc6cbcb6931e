"""The account platform's entry (16), change-account (15), account-centre (19), bind (20) and welcome (21) windows.
None fills the screen: the welcome window stays under the others, and the others show over it."""
from content import component
from login import BANNER, SLOT, button, text_input
from notices import FRAME, INK, PAPER, centred, text
from ui import node, rect

TOP = ((0.5, 1), (0.5, 1))
TOP_RIGHT = ((1, 1), (1, 1))
TOP_LEFT = ((0, 1), (0, 1))


def window_frame(title, size, children):
    return node("Frame", centred(size), component("NBImage", sprite=FRAME, mode=1), children=[
        node("Title", rect(TOP[0], TOP[1], (360, 56), (0, -46)), component("NBImage", sprite=BANNER, mode=1),
             children=[text("Label", title, 28, area=(360, 56), colour="#FFFFFF")])] + children)


def item(name, label, extra=()):
    """A row template of a list: a button with its label, kept switched off until it is copied."""
    return node(name, rect(TOP_LEFT[0], TOP_LEFT[1], (400, 46)), component("NBImage", sprite=SLOT, mode=1),
                component("NBButton"),
                children=[text(label, "", 22, area=(320, 42), colour=PAPER)] + list(extra), active=False)


def save(content, panel, name, window, frame, templates=()):
    content.json(f"uiresources/{panel}_{name}.json", type="Template", **node(name, rect(), window, children=[
        node("WindowMask", rect(), component("NBImage", color="#00000060")), frame,
        node("Templates", rect(), children=list(templates), active=False)]))


def account_enter(content):
    def mode(name, hint):
        path = "Frame/" + name
        children = [text_input("Input", hint, (0, 40), path=path), button("Next", "下一步 Next", (220, 56), (0, -110))]
        if name == "Mail":
            children.append(node("Grid", rect((0.5, 0.5), (0.5, 0.5), (420, 100), (0, 8), (0.5, 1)),
                                 component("VerticalGroup", spacing=4), active=False))
        return node(name, rect(), children=children, active=False)

    frame = window_frame("账号 Account", (620, 440), [
        mode("Phone", "手机号 Phone number"), mode("Mail", "邮箱 E-mail"),
        button("Return", "返回 Back", (120, 48), (80, -40), TOP_LEFT, 22),
        button("Close", "关闭 Close", (120, 48), (-80, -40), TOP_RIGHT, 22)])
    window = component("MWAccountEnterUI", isFullScreen=False, phone={"object": "Frame/Phone"},
                       mail={"object": "Frame/Mail"}, m_phoneInput={"object": "Frame/Phone/Input"},
                       m_eMailInput={"object": "Frame/Mail/Input"}, m_phoneNextBtn={"object": "Frame/Phone/Next"},
                       m_eMailNextBtn={"object": "Frame/Mail/Next"}, m_returnBtn={"object": "Frame/Return"},
                       m_closeBtn={"object": "Frame/Close"}, m_Grid={"object": "Frame/Mail/Grid"},
                       m_eMailItem={"object": "Templates/MailItem"})
    save(content, 16, "mwaccountenter", window, frame, [item("MailItem", "eMailText")])


def bind(content):
    frame = window_frame("绑定邮箱 Bind an e-mail", (620, 440), [
        text_input("Mail", "邮箱 E-mail", (0, 70)),
        text_input("Password", "密码 Password", (0, 0), masked=True),
        button("Register", "注册 New e-mail", (220, 56), (-120, -110)),
        button("Bind", "绑定 Bind", (220, 56), (120, -110)),
        button("Close", "关闭 Close", (120, 48), (-80, -40), TOP_RIGHT, 22)])
    window = component("MWBindUI", isFullScreen=False, m_eMailInput={"object": "Frame/Mail"},
                       m_PWInput={"object": "Frame/Password"}, m_BindBtn={"object": "Frame/Bind"},
                       m_MailRegisterBtn={"object": "Frame/Register"}, m_CloseBtn={"object": "Frame/Close"})
    save(content, 20, "mwbind", window, frame)


def change_account(content):
    grid = "Frame/List/Viewport/Grid"
    listing = node("List", rect((0.5, 0.5), (0.5, 0.5), (420, 190), (0, 40), (0.5, 1)),
                   component("NBImage", sprite=FRAME, mode=1),
                   component("NBScrollRect", content={"object": grid}, viewport={"object": "Frame/List/Viewport"},
                             horizontal=False),
                   children=[node("Viewport", rect((0, 0), (1, 1), (-16, -16)), component("RectClip"), children=[
                       node("Grid", rect(), component("VerticalGroup", spacing=4))])], active=False)
    frame = window_frame("切换账号 Change account", (620, 420), [
        node("Current", centred((400, 56), (0, 70)), component("NBImage", sprite=SLOT, mode=1),
             children=[text("UserName", "", 26, area=(380, 50), colour=PAPER)]),
        button("DropDown", "▼", (56, 56), (240, 70)),
        button("ChangeUser", "其他账号 Other", (220, 56), (-120, -130)),
        button("Login", "登录 Log in", (220, 56), (120, -130)),
        listing])
    remove = button("DropDownBtn", "×", (42, 42), (178, 0))
    window = component("MWChangeAccUI", isFullScreen=False, m_LoginBtn={"object": "Frame/Login"},
                       m_ChangeUserBtn={"object": "Frame/ChangeUser"}, m_DropDownBtn={"object": "Frame/DropDown"},
                       m_UserName={"object": "Frame/Current/UserName"}, m_UserList={"object": "Frame/List"},
                       m_Grid={"object": grid}, m_UserItem={"object": "Templates/UserItem"})
    save(content, 15, "mwchangeacc", window, frame, [item("UserItem", "UserName", [remove])])


def account_centre(content):
    path = "Frame/PWSet"
    show = node("Show", centred((110, 48), (230, 40)), component("NBImage", sprite=SLOT, mode=1),
                component("NBButton"), children=[text("Label", "{180012}", 20, area=(110, 48), colour=PAPER)])
    password = node("PWSet", centred((580, 300), (0, -20)), component("NBImage", sprite=FRAME, mode=1), children=[
        text_input("Input", "新密码 New password", (-40, 40), masked=True, path=path), show,
        button("Close", "取消 Cancel", (160, 52), (-100, -80)), button("Next", "确定 OK", (160, 52), (100, -80))], active=False)
    frame = window_frame("", (620, 460), [
        node("Account", centred((420, 56), (0, 90)), component("NBImage", sprite=SLOT, mode=1),
             children=[text("Text", "", 26, area=(400, 50), colour=PAPER)]),
        node("Visitors", rect(), children=[button("Bind", "绑定邮箱 Bind", (220, 56), (-120, 0))], active=False),
        node("User", rect(), children=[button("SetPw", "设置密码 Password", (220, 56), (-120, 0))], active=False),
        button("Change", "切换账号 Change", (220, 56), (120, 0)),
        button("Exit", "退出登录 Log out", (220, 56), (0, -110)),
        button("Return", "返回 Back", (120, 48), (-80, -40), TOP_RIGHT, 22),
        password])
    window = component("MWAccCenterUI", isFullScreen=False, m_Visitors={"object": "Frame/Visitors"},
                       m_User={"object": "Frame/User"}, m_PWSet={"object": path},
                       m_ReturnBtn={"object": "Frame/Return"}, m_SetPwBtn={"object": "Frame/User/SetPw"},
                       m_ChangeUserBtn={"object": "Frame/Change"}, m_BindingBtn={"object": "Frame/Visitors/Bind"},
                       m_ExitBtn={"object": "Frame/Exit"}, m_PWShowBtn={"object": path + "/Show"},
                       m_NextBtn={"object": path + "/Next"}, m_CloseBtn={"object": path + "/Close"},
                       m_Title={"object": "Frame/Title/Label"}, m_AccountText={"object": "Frame/Account/Text"},
                       m_ShowText={"object": path + "/Show/Label"}, m_PWInput={"object": path + "/Input"})
    save(content, 19, "mwacccenter", window, frame)


def welcome(content):
    """The greeting over its two backgrounds near the top, and the user button in the top right corner. Only these
    take the pointer: the rest of the screen passes it to the windows below."""
    tip = node("Tip", rect(TOP[0], TOP[1], (600, 72), (0, -110)), children=[
        node("Bg1", rect(), component("NBImage", sprite=BANNER, mode=1)),
        node("Bg2", rect((0, 0), (1, 1), (-24, -20)), component("NBImage", color="#FFF4D860")),
        text("Text", "", 26, area=(560, 60), colour=INK)])
    user = node("User", rect(TOP_RIGHT[0], TOP_RIGHT[1], (160, 52), (-100, -40)),
                children=[button("Btn", "账号 Account", (160, 52), (0, 0), size=22)])
    window = component("MWWelcomeUI", isFullScreen=False, tipText={"object": "Tip/Text"},
                       loginBg1={"object": "Tip/Bg1"}, loginBg2={"object": "Tip/Bg2"}, UserGo={"object": "User"},
                       userBtn={"object": "User/Btn"})
    content.json("uiresources/21_mwwelcome.json", type="Template",
                 **node("MWWelcome", rect(), window, children=[tip, user]))


def generate(content):
    account_enter(content)
    bind(content)
    change_account(content)
    account_centre(content)
    welcome(content)
