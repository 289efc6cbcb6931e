"""The client's own notice windows: the loading window (8) with its picture, the wait window (23), the flow message
(24) and the message box (25)."""
import math

from content import component
from ui import UI_LAYER, mix, node, rect, sheet

LOADING_PICTURE = 20008
INK = "#3A2414"
PAPER = "#FFF4D8"
FRAME = {"asset": "ui/skin/frame.json"}
BUTTON = {"asset": "ui/skin/button.json"}
BANNER = {"asset": "ui/skin/banner.json"}
CLOSE = {"asset": "ui/skin/close.json"}
# A layout group's alignment: the middle of its room.
CENTRE_ALIGNED = 4
# The four parts of the wait logo, from the UI atlas.
LOGO_PARTS = ["sword", "shield", "potion", "coin"]


def centred(size, position=(0, 0)):
    return rect((0.5, 0.5), (0.5, 0.5), size, position)


def text(name, words, size, anchors=((0.5, 0.5), (0.5, 0.5)), area=(600, 48), position=(0, 0), colour=INK,
         alignment=4, pivot=(0.5, 0.5)):
    return node(name, rect(anchors[0], anchors[1], area, position, pivot),
                component("NBText", text=words, fontSize=size, color=colour, alignment=alignment, wraps=True))


def town_at_dusk(u, v, w, h):
    """The loading picture: roofs against an evening sky, with a road leading in."""
    x, y = u / w, v / h
    colour = mix((250, 196, 120), (72, 84, 148), y)
    for index, (left, width, height) in enumerate([(0.08, 0.12, 0.42), (0.22, 0.1, 0.34), (0.6, 0.14, 0.46),
                                                    (0.78, 0.12, 0.38)]):
        roof = height + 0.1 - abs(x - left - width / 2) * 1.2
        if left <= x <= left + width and y < min(height, roof):
            colour = (92 - index * 8, 60, 58)
            if abs((x - left) * 40 % 3 - 1.5) < 0.5 and abs(y * 30 % 3 - 1.5) < 0.6 and y < height - 0.06:
                colour = (252, 214, 120)
    if y < 0.18:
        colour = (68, 104, 64)
    if y < 0.18 and abs(x - 0.5) < 0.06 + (0.18 - y) * 0.8:
        colour = (196, 164, 112)
    return colour + (255,)


def ring(u, v, w, h):
    """The wait logo's outer ring, with a gap so that its turn shows."""
    x, y = u - w / 2, v - h / 2
    distance = abs(math.hypot(x, y) - w * 0.4)
    angle = math.atan2(y, x)
    if distance > w * 0.05 or -0.6 < angle < 0.2:
        return (0, 0, 0, 0)
    return mix((255, 236, 170), (236, 160, 60), (angle + math.pi) / (2 * math.pi)) + (255,)


def loading_window(content, picture):
    bar = node("Process", rect((0.5, 0), (0.5, 0), (600, 18), (0, 92)), component("NBImage", color="#00000099"),
               component("NBSlider", fill={"object": "Process/Fill"}),
               children=[node("Fill", rect(), component("NBImage", color="#F0B848"))])
    # The glow grows from the bar's left end with its value, as tall as the bar that it lights.
    glow = node("ProgressBox", rect((0.5, 0), (0.5, 0), (30, 18), (-300, 92), (0, 0.5)),
                component("NBImage", color="#FFE8A080"))
    community = node("LoadSceneUI", rect(), children=[
        text("ComunityInfo", "", 18, ((1, 1), (1, 1)), (420, 30), (-20, -24), PAPER, 5, (1, 0.5))])
    children = [node("Bg", rect(), component("NBRawImage")),
                # Room for a tip that wraps onto a second line, clear of the bar below it.
                text("InfoText", "", 24, ((0.5, 0), (0.5, 0)), (900, 70), (0, 150), PAPER),
                bar, glow,
                # Wide enough for its words in both languages and the percentage on one line.
                text("PercentText", "", 22, ((0.5, 0), (0.5, 0)), (360, 30), (0, 56), PAPER),
                community]
    window = component("LoadingUI", isFullScreen=True, Process={"object": "Process"},
                       PercentText={"object": "PercentText"}, InfoText={"object": "InfoText"},
                       ProgressBox={"object": "ProgressBox"}, Bg={"object": "Bg"})
    content.json("uiresources/8_loading.json", type="Template",
                 **node("Loading", rect(), window, children=children))
    content.json(f"uiresources/{LOADING_PICTURE}_loadingbg.png.meta", options={"filter": 1, "wrap": 1})
    content.png(f"uiresources/{LOADING_PICTURE}_loadingbg.png", picture)


def wait_window(content):
    content.json("art/ui/wait_ring.png.meta", options={"filter": 1, "wrap": 1})
    ring_texture = content.png("art/ui/wait_ring.png", sheet(96, 96, [(0, 0, 96, 96, ring)]))
    parts = [node(str(index + 1), centred((40, 40), (44 * index - 66, 0)),
                  component("NBImage", sprite={"asset": f"ui/skin/{name}.json"}, takesHits=False))
             for index, name in enumerate(LOGO_PARTS)]
    children = [node("Mask", rect(), component("NBImage", color="#00000099")),
                node("logoout", centred((220, 220)), component("RawImage", texture=ring_texture, takesHits=False)),
                node("logo", centred((200, 48)), children=parts),
                text("des", "", 24, area=(600, 40), position=(0, -150), colour=PAPER)]
    content.json("uiresources/23_waitwin.json", type="Template",
                 **node("WaitWin", rect(), component("WaitWin", isFullScreen=False), children=children))


# A flow message rises to 200 over the screen's middle, which would end it behind the battle window and its models at
# the top of a wide screen. Its banner stands this far below the message, so that it rises from over the fight HUD to
# just under the window.
FLOW_BELOW = -310


def flow_message(content):
    words = text("text", "", 24, ((0, 0), (1, 1)), (0, 0), colour=PAPER)
    body = node("bg", rect(position=(0, FLOW_BELOW)), component("NBImage", sprite=BANNER, mode=1, takesHits=False),
                children=[words])
    content.json("uiresources/24_flowmsg.json", type="Template",
                 # Wide enough for a line in both languages.
                 **node("FlowMsg", centred((820, 56)), component("WidgetGroup", takesHits=False),
                        component("MessageFlow", isFullScreen=False), children=[body]))


def message_box(content):
    def button(name, words):
        return node(name, centred((180, 60)), component("NBImage", sprite=BUTTON, mode=1), component("Button"),
                    children=[text("Label", words, 26, area=(180, 60), colour="#FFFFFF")])

    message = node("TextContent", rect((0.5, 0), (0.5, 1), (596, -10)),
                   component("NBText", text="", fontSize=24, color=INK, alignment=4, wraps=True))
    area = node("Bg", centred((600, 280), (0, 18)), component("NBImage", color="#FFFBF0"), children=[
        node("Viewport", rect(), component("RectClip"), children=[
            node("Content", centred((600, 280)), children=[message])])])
    # The title spans the frame up to the close button, so that both languages of a long title stay on one line.
    frame = node("BG", centred((730, 440)), component("NBImage", sprite=FRAME, mode=1), children=[
        text("Title", "", 28, ((0.5, 1), (0.5, 1)), (580, 44), (0, -34)),
        area,
        node("CloseButton", rect((1, 1), (1, 1), (56, 56), (-16, -16)), component("NBImage", sprite=CLOSE),
             component("Button")),
        # A centred row: the two buttons stand 120 left and right of the middle, a box with one has it in the middle.
        node("Buttons", rect((0.5, 0), (0.5, 0), (420, 60), (0, 50)),
             component("HorizontalGroup", spacing=60, alignment=CENTRE_ALIGNED),
             children=[button("Cancel", "取消 Cancel"), button("Confirm", "确定 OK")])])
    view = component("MessageView", isFullScreen=False, CloseButton={"object": "BG/CloseButton"},
                     m_titleText={"object": "BG/Title"},
                     m_messageText={"object": "BG/Bg/Viewport/Content/TextContent"},
                     m_cancelBtn={"object": "BG/Buttons/Cancel"},
                     m_confirmBtn={"object": "BG/Buttons/Confirm"})
    content.json("uiresources/25_messageview.json", type="Template",
                 **node("MessageView", rect(), view, children=[
                     node("WindowMask", rect(), component("NBImage", color="#00000080")), frame]))


def generate(content):
    picture = sheet(512, 288, [(0, 0, 512, 288, town_at_dusk)])
    loading_window(content, picture)
    wait_window(content)
    flow_message(content)
    message_box(content)
