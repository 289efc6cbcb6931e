"""The start screen: the first level with the logo, the privacy clause, the splash, the loading effect and the
update screen."""
import math

from content import component
from ui import FAR, UI_LAYER, node, rect, sheet

BUTTON = {"asset": "ui/skin/button.json"}
FRAME = {"asset": "ui/skin/frame.json"}
LEFT, CENTRE, RIGHT, BOTTOM_LEFT = 3, 4, 5, 6
INK = "#3A2414"
PAPER = "#FFF4D8"


def camera(name, depth, clears):
    """A UI camera; the first one of the start clears the screen, the later ones draw over it."""
    return {"name": name, "layer": UI_LAYER, "position": [0, 0, -100], "components": [
        component("Camera", orthographic=True, orthographicSize=3.6, clearMode=0 if clears else 1, depth=depth,
                  backgroundColor="#101820", farClipPlane=FAR, cullingMask=1 << UI_LAYER)]}


def canvas(camera_name, pixels=False, match_height=1):
    """A root canvas on that camera: in screen pixels, or in units of a 1280 by 720 screen, scaled by its height or,
    with a smaller `match_height`, partly by its width."""
    fields = {"camera": {"object": camera_name}, "planeDistance": 100}
    if not pixels:
        fields.update(referenceResolution=[1280, 720], matchHeight=match_height)
    return component("Canvas", **fields)


def label(name, words, size, position=(0, 0), area=(600, 48), colour=INK, alignment=CENTRE, anchor=(0.5, 0.5),
          pivot=(0.5, 0.5)):
    return node(name, rect(anchor, anchor, area, position, pivot),
                component("NBText", text=words, fontSize=size, color=colour, alignment=alignment, wraps=True))


def box(name, colour, *children, anchor=(0.5, 0.5), area=(0, 0), position=(0, 0), sprite=FRAME, active=True):
    stretched = area == (0, 0)
    fields = {"color": colour, "takesHits": True}
    if sprite:
        fields.update(sprite=sprite, mode=1)
    return node(name, rect() if stretched else rect(anchor, anchor, area, position), component("NBImage", **fields),
                children=list(children), active=active)


def button(name, words, position, active=True, size=(200, 60), anchor=(0.5, 0.5)):
    return node(name, rect(anchor, anchor, size, position),
                component("NBImage", sprite=BUTTON, mode=1), component("NBButton"),
                children=[label("Label", words, 26, area=size, colour="#FFFFFF")], active=active)


def privacy_clause(content):
    """The clause with its buttons, and the second question: the start-up gate, and the window (panel 26) that the
    login window's terms button opens. Its text has no links, since the linking label takes its font from the UI's
    resources, which are read only at the boot."""
    words = ("请阅读并同意《用户协议》和《隐私政策》后开始游戏。\n"
             "Please accept the User Agreement and the Privacy Policy to play.")
    clause = box("ClauseTip", "#F6E8C4", box(
        "Title", "#C43C38", label("Label", "用户协议与隐私政策 Agreement", 28, colour=PAPER, area=(480, 56)),
        anchor=(0.5, 1), area=(480, 56), position=(0, -44)),
        label("Content", words, 22, (0, 30), (600, 120)),
        label("Line2", "拒绝将无法进入游戏 Refusing closes the game", 18, (0, -50), colour="#8C5C34"),
        button("Disagree", "拒绝 Refuse", (-130, -120)),
        button("Agree", "同意 Accept", (130, -120)),
        button("AgreeGo", "进入 Continue", (0, -120), active=False),
        area=(720, 380))
    second = box("SecondTip", "#F6E8C4",
                 label("Text", "需要您同意协议才能继续。 The game needs your consent to go on.", 24, (0, 40),
                       (560, 100)),
                 button("Disagree", "退出 Quit", (-130, -80)),
                 button("Agree", "同意 Accept", (130, -80)),
                 area=(640, 300), active=False)
    panels = dict(m_clauseTip={"object": "ClauseTip"}, m_clauseLine2={"object": "ClauseTip/Line2"},
                  m_clauseDisagree={"object": "ClauseTip/Disagree"}, m_clauseAgree={"object": "ClauseTip/Agree"},
                  m_clauseAgreeGo={"object": "ClauseTip/AgreeGo"}, m_secondTip={"object": "SecondTip"},
                  m_secondDisagree={"object": "SecondTip/Disagree"}, m_secondAgree={"object": "SecondTip/Agree"})
    children = [box("Mask", "#00000099", sprite=None), clause, second]
    gate = {"name": "PrivacyClauseView", "layer": UI_LAYER,
            "components": [rect((0.5, 0.5), (0.5, 0.5), (1280, 720)), component("PrivacyClauseManager", **panels)],
            "children": children}
    content.json("builtin/PrivacyClauseView.json", type="Template", **gate)
    window = node("PrivacyClause", rect(), component("PrivacyClauseUI", isFullScreen=False, **panels),
                  children=children)
    content.json("uiresources/26_privacyclause.json", type="Template", **window)


def backdrop(u, v, w, h):
    """Dusk over the hills. It stretches to the screen, so the moon stands over it apart."""
    x, y = u / w, v / h
    sky = tuple(round(a + (b - a) * y) for a, b in zip((236, 160, 112), (36, 44, 88)))
    hills = 0.28 + 0.06 * math.sin(x * 7.0) + 0.04 * math.sin(x * 17.0 + 1.0)
    if y < hills:
        sky = (44, 72, 60) if y < hills - 0.08 else (64, 96, 72)
    return sky + (255,)


def disc(u, v, w, h):
    inside = math.hypot(u / w - 0.5, v / h - 0.5) < 0.5
    return (252, 240, 208, 255) if inside else (0, 0, 0, 0)


# The moon keeps its shape on a screen of any shape, high enough to stay clear of the title on one held upright.
MOON_PLACE = (0.78, 0.84)
MOON_SIZE = (112, 112)


def moon(picture):
    return node("Moon", rect(MOON_PLACE, MOON_PLACE, MOON_SIZE),
                component("NBRawImage", texture=picture, takesHits=False))


def first_loading(content, picture, moon_picture):
    """The splash that stays from the start until the boot is over; the loading effect goes into its "UI"."""
    ui = node("UI", rect())
    tip = label("Tip", "正在启动… Starting…", 28, (0, 60), colour=PAPER, anchor=(0.5, 0))
    splash = node("Canvas", rect(), canvas("StartUICamera"),
                  children=[node("Background", rect(), component("NBRawImage", texture=picture)), moon(moon_picture),
                            ui, tip])
    content.json("builtin/FirtsLoadingRoot.json", type="Template", name="FirtsLoadingRoot", layer=UI_LAYER,
                 children=[camera("StartUICamera", 5, False), splash])


def load_effect(content, picture, moon_picture):
    """The channel's loading effect: a title over the backdrop."""
    title = label("Title", "Nimbus", 96, (0, 120), (800, 140), colour=PAPER)
    content.json("platformres/loginbg.json", type="Template", name="LoadEffect", layer=UI_LAYER,
                 components=[rect(), component("NBRawImage", texture=picture)], children=[moon(moon_picture), title])


def update_screen(content, picture, moon_picture):
    """The update screen: versions, the status line with its dots, tips, the bar with its marker, and a dialog.
    Its canvas follows width and height alike, and the lines at the bottom take a share of the width, so that the
    screen stays readable in narrow and in wide windows."""
    # The marker lies on the bar: the update moves it from the bar's centre, starting at its left end.
    marker = node("ProgressBox", rect((0, 0.5), (0, 0.5), (24, 36)), component("NBImage", color=PAPER))
    fill = node("Fill", rect(), component("NBImage", color="#58C478"))
    bar = node("Progress", rect((0.15, 0), (0.85, 0), (0, 20), (0, 90), (0.5, 0.5)),
               component("NBImage", color="#00000080"), component("NBSlider", fill={"object": "UpdateProgress/Progress/Fill"}),
               children=[fill, marker])
    tip = box("Tip", "#F6E8C4", label("Content", "", 24, (0, 40), (480, 140)),
              button("Cancel", "", (94, -108), size=(168, 56)), button("Sure", "", (-94, -108), size=(168, 56)),
              area=(560, 320), active=False)

    def line(name, size, low, high, bottom, height, colour=PAPER, alignment=CENTRE, pivot=(0.5, 0), width=0):
        """A label across that share of the width (and `width` more), standing on `bottom`."""
        return node(name, rect((low, 0), (high, 0), (width, height), (0, bottom), pivot),
                    component("NBText", text="", fontSize=size, color=colour, alignment=alignment, wraps=True))

    # A long status line grows upwards from the bar; the dots follow its last line.
    # The client's version stands clear of the developers' panel button, 60 pixels wide in the top left corner, even on
    # a screen held upright, where a unit is just over half a pixel.
    children = [node("Background", rect(), component("NBRawImage", texture=picture)), moon(moon_picture),
                label("ShowVersion", "", 20, (140, -24), (300, 30), PAPER, LEFT, (0, 1), (0, 0.5)),
                label("CurVersion", "", 20, (-20, -24), (300, 30), PAPER, RIGHT, (1, 1), (1, 0.5)),
                label("LastestVersion", "", 20, (-20, -54), (300, 30), PAPER, RIGHT, (1, 1), (1, 0.5)),
                line("Version", 22, 0.1, 0.9, 268, 32),
                line("Info", 22, 0.1, 0.9, 200, 60),
                line("Des", 24, 0.15, 0.85, 104, 88, alignment=BOTTOM_LEFT, pivot=(0, 0)),
                line("DesDot", 24, 0.15, 0.15, 104, 32, alignment=BOTTOM_LEFT, pivot=(0, 0), width=60),
                line("Error", 22, 0.05, 0.95, 48, 32, "#FF8C7C"),
                line("PlayTip", 18, 0.05, 0.95, 16, 28),
                bar, tip]
    texts = {"infoText": "Info", "DesText": "Des", "DesDotText": "DesDot", "ErrorText": "Error",
             "VersionText": "Version", "ShowVersionLbl": "ShowVersion", "CurVersionLbl": "CurVersion",
             "LastestVersionLbl": "LastestVersion", "PlayTipLbl": "PlayTip", "TipContent": "Tip/Content",
             "TipCancelBtn": "Tip/Cancel", "TipCancelLbl": "Tip/Cancel/Label", "TipSureBtn": "Tip/Sure",
             "TipSureLbl": "Tip/Sure/Label"}
    view = component("UpdateView", bgImage={"object": "UpdateProgress/Background"},
                     ProgressSlider={"object": "UpdateProgress/Progress"}, Tip={"object": "UpdateProgress/Tip"},
                     ProgressBox={"object": "UpdateProgress/Progress/ProgressBox"},
                     **{field: {"object": "UpdateProgress/" + path} for field, path in texts.items()})
    progress = node("UpdateProgress", rect(), canvas("UpdateCamera", match_height=0), view, children=children)
    content.json("builtin/UpdateHandler.json", type="Template", name="UpdateHandler", layer=UI_LAYER,
                 children=[camera("UpdateCamera", 8, False), progress])


def first_level(content):
    """The start-up object, the persistent log object that the platform bridge sets up, and the logo in screen pixels
    with its health notice, which ends after the splash."""
    notice = label("Notice", "抵制不良游戏，拒绝盗版游戏。 Play in moderation.", 20, (0, 40), (900, 30), PAPER,
                   anchor=(0.5, 0))
    notice["components"].append(component("AutoDestruct", enabled=False, lifeTime=3))
    logo = node("Logo", rect(), canvas("StartCamera", pixels=True),
                children=[label("Title", "Nimbus", 96, (0, 60), (800, 140), PAPER), notice])
    content.json("builtin/start.json", type="Level", objects=[
        camera("StartCamera", 0, True), {"name": "StartUpHandler", "components": [component("StartUpHandler")]},
        log_object(), logo])


def log_object():
    """The console, the log control and the debug panel, which the platform bridge sets up, the hot keys and the
    frame meter at the top's middle, where no screen puts a label or a button. The meter's camera stands far below
    everything else that the UI cameras see, so that it sees only the meter."""
    meter_camera = camera("FpsCamera", 90, False)
    meter_camera["position"] = [0, -10000, -100]
    meter = node("Fps", rect(), canvas("Log/FpsCamera", pixels=True),
                 component("FPSM", F_label={"object": "Log/Fps/Rate"}, M_label={"object": "Log/Fps/Memory"}),
                 children=[label("Rate", "", 18, (0, -8), (160, 24), PAPER, CENTRE, (0.5, 1), (0.5, 1)),
                           label("Memory", "", 18, (0, -32), (160, 24), PAPER, CENTRE, (0.5, 1), (0.5, 1))])
    return {"name": "Log", "components": [
        component("ConsoleLog"), component("LogControl", enabled=False),
        component("LogControlGUI", enabled=False, m_consoleLog={"object": "Log"}), component("Gather")],
        "children": [meter_camera, meter]}


def generate(content):
    content.json("art/start/backdrop.png.meta", options={"filter": 1, "wrap": 1})
    picture = content.png("art/start/backdrop.png", sheet(512, 288, [(0, 0, 512, 288, backdrop)]))
    content.json("art/start/moon.png.meta", options={"filter": 1, "wrap": 1})
    moon_picture = content.png("art/start/moon.png", sheet(64, 64, [(0, 0, 64, 64, disc)]))
    first_level(content)
    privacy_clause(content)
    first_loading(content, picture, moon_picture)
    load_effect(content, picture, moon_picture)
    update_screen(content, picture, moon_picture)
