"""The account platform's windows: the login type (22) with its four ways in, the login window (18) with its
password and code modes for a phone number and an e-mail address, and the registration window (17) with its phone
and e-mail modes and the agreement toggle. Password inputs show stars."""
from content import component
from login import button, text_input
from notices import BANNER, FRAME, INK, centred, text
from ui import node, rect


def title(words):
    """Narrow enough to leave room for the corner buttons of the narrowest window."""
    return node("Title", rect((0.5, 1), (0.5, 1), (270, 56), (0, -46)), component("NBImage", sprite=BANNER, mode=1),
                children=[text("Label", words, 28, area=(270, 56), colour="#FFFFFF")])


def corner_buttons():
    return [button("Close", "关闭 Close", (120, 46), (-75, -40), ((1, 1), (1, 1)), 20),
            button("Return", "返回 Back", (120, 46), (75, -40), ((0, 1), (0, 1)), 20)]


def toggle(name, words, position, path, group=None):
    """A check box with its words on the right; `path` is its place in the window."""
    fields = {"mark": {"object": path + "/Mark"}}
    if group:
        fields["group"] = {"object": group}
    return node(name, rect((0.5, 0.5), (0.5, 0.5), (34, 34), position), component("NBImage", color="#FFF4D8"),
                component("NBToggle", **fields), children=[
                    node("Mark", centred((22, 22)), component("NBImage", color="#48C478")),
                    text("Words", words, 20, ((1, 0.5), (1, 0.5)), (200, 34), (110, 0), INK, alignment=3)])


def window_file(content, number, name, window, frame):
    content.json(f"uiresources/{number}_{name.lower()}.json", type="Template", **node(name, rect(), window, children=[
        node("WindowMask", rect(), component("NBImage", color="#00000080")), frame]))


def login_type(content):
    choices = [("Rapid", "快速游戏 Quick play", 110), ("Phone", "手机 Phone", 30), ("Mail", "邮箱 E-mail", -50),
               ("Facebook", "Facebook", -130)]
    frame = node("Frame", centred((560, 460)), component("NBImage", sprite=FRAME, mode=1), children=[
        title("登录方式 Log in"), *[button(name, words, (320, 62), (0, y)) for name, words, y in choices],
        *corner_buttons()])
    window = component("MWLoginTypeUI", isFullScreen=False, m_RapidBtn={"object": "Frame/Rapid"},
                       m_PhoneBtn={"object": "Frame/Phone"}, m_MailBtn={"object": "Frame/Mail"},
                       m_FacebookBtn={"object": "Frame/Facebook"}, m_ReturnBtn={"object": "Frame/Return"},
                       m_CloseBtn={"object": "Frame/Close"})
    window_file(content, 22, "MWLoginType", window, frame)


def short_input(name, hint, path, masked=False):
    """An input beside a code button, its label and hint as narrow as it is."""
    field = text_input(name, hint, (-80, 0), masked=masked, path=path)
    field["components"][0]["sizeDelta"] = [260, 56]
    for child in field["children"]:
        child["components"][0]["sizeDelta"] = [240, 50]
    return field


def code_group(name, input_name, button_name, hint, root):
    """An input for a code and the button that asks for one, whose label counts the cooldown down."""
    return node(name, centred((440, 60), (0, -10)), children=[
        short_input(input_name, hint, root + "/" + name),
        button(button_name, "{180032}", (150, 56), (145, 0), size=20)], active=False)


def password_group(name, input_name, hint, root):
    return node(name, centred((440, 60), (0, -10)), children=[
        text_input(input_name, hint, (0, 0), masked=True, path=root + "/" + name)], active=False)


def login(content):
    modes = "Frame/Modes"
    frame = node("Frame", centred((620, 480)), component("NBImage", sprite=FRAME, mode=1), children=[
        title("账号登录 Log in"),
        text("Account", "", 22, area=(520, 36), position=(0, 120), colour=INK),
        node("Modes", centred((480, 40), (0, 65)), component("NBToggleGroup", allowsNone=False), children=[
            toggle("Password", "密码 Password", (-200, 0), modes + "/Password", modes),
            toggle("VerCode", "验证码 Code", (40, 0), modes + "/VerCode", modes)]),
        password_group("PhonePW", "Input", "密码 Password", "Frame"),
        code_group("PhoneVer", "Input", "GetCode", "验证码 Code", "Frame"),
        password_group("MailPW", "Input", "密码 Password", "Frame"),
        code_group("MailVer", "Input", "GetCode", "验证码 Code", "Frame"),
        button("Login", "登录 Log in", (220, 60), (0, -150)),
        *corner_buttons()])
    window = component("MWLoginUI", isFullScreen=False, m_LoginBtn={"object": "Frame/Login"},
                       m_RetrunBtn={"object": "Frame/Return"}, m_CloseBtn={"object": "Frame/Close"},
                       m_GetPhoneCodeBtn={"object": "Frame/PhoneVer/GetCode"},
                       m_GetMailCodeBtn={"object": "Frame/MailVer/GetCode"},
                       m_PasswordToggle={"object": "Frame/Modes/Password"},
                       m_VerCodeToggle={"object": "Frame/Modes/VerCode"}, m_PhoneNum={"object": "Frame/Account"},
                       m_PhonePassword={"object": "Frame/PhonePW/Input"},
                       m_PhoneVerCode={"object": "Frame/PhoneVer/Input"},
                       m_MailPassword={"object": "Frame/MailPW/Input"}, m_MailVerCode={"object": "Frame/MailVer/Input"},
                       phonePWNode={"object": "Frame/PhonePW"}, phoneVerNode={"object": "Frame/PhoneVer"},
                       mailPWNode={"object": "Frame/MailPW"}, mailVerNode={"object": "Frame/MailVer"},
                       m_PhoneCodeNum={"object": "Frame/PhoneVer/GetCode/Label"},
                       m_MailCodeNum={"object": "Frame/MailVer/GetCode/Label"})
    window_file(content, 18, "MWLogin", window, frame)


def register(content):
    mail = node("Mail", centred((440, 60), (0, 30)), children=[
        short_input("Input", "密码 Password, 6-16", "Frame/Mail", masked=True),
        button("GetCode", "{180032}", (150, 56), (145, 0), size=20)])
    phone = code_group("Phone", "Input", "GetCode", "短信验证码 SMS code", "Frame")
    phone["components"][0]["anchoredPosition"] = [0, 30]
    phone["active"] = True
    agree = node("Agree", centred((480, 40), (0, -50)), children=[
        toggle("Toggle", "我同意 I agree to", (-200, 0), "Frame/Agree/Toggle"),
        button("Protocol", "协议 the terms", (150, 36), (120, 0), size=20)])
    frame = node("Frame", centred((620, 460)), component("NBImage", sprite=FRAME, mode=1), children=[
        title("注册 Sign up"),
        text("Account", "", 22, area=(520, 36), position=(0, 110), colour=INK),
        phone, mail, agree,
        button("Login", "注册 Sign up", (240, 60), (0, -140)),
        *corner_buttons()])
    window = component("MWRegisterUI", isFullScreen=False, m_VerNumText={"object": "Frame/Account"},
                       m_VerCodeBtnText={"object": "Frame/Phone/GetCode/Label"},
                       m_VerMailBtnText={"object": "Frame/Mail/GetCode/Label"}, m_CloseBtn={"object": "Frame/Close"},
                       m_ReturnBtn={"object": "Frame/Return"}, m_VerCodeBtn={"object": "Frame/Phone/GetCode"},
                       m_VerMailBtn={"object": "Frame/Mail/GetCode"}, m_LoginBtn={"object": "Frame/Login"},
                       m_ProtocolBtn={"object": "Frame/Agree/Protocol"},
                       m_VerCodeInput={"object": "Frame/Phone/Input"}, m_VerMailInput={"object": "Frame/Mail/Input"},
                       phone={"object": "Frame/Phone"}, mail={"object": "Frame/Mail"},
                       m_AgreeToggle={"object": "Frame/Agree/Toggle"})
    window_file(content, 17, "MWRegister", window, frame)


def generate(content):
    login_type(content)
    login(content)
    register(content)
