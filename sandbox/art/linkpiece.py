"""The link-piece editor: a level of its own with the board, the piece template with its six link markers and six
anchors, the state buttons, the open, save, confirm and delete dialogs, the floating message, the loading bar and the
success effect."""
import math

from content import component
from notices import BUTTON, FRAME, INK, PAPER, centred, text
from start import camera, canvas
from ui import node, rect, sheet

HEX = "art/linkpiece/hex.png"
RING = "art/linkpiece/ring.png"
SLOT = {"asset": "ui/skin/slot.json"}
PIECE_SIZE = 140
# An anchor lies halfway to the neighbour 150 units away, where that neighbour's facing anchor lies too.
ANCHOR_RADIUS = 75
MARKER_RADIUS = 42
SLOT_RADIUS = 150
ROOT = "LinkPieceEditor"


def hexagon(u, v, w, h):
    """A hexagon with its flat sides towards the six directions, rimmed."""
    x, y = (u / w) * 2 - 1, (v / h) * 2 - 1
    reach = max(abs(x * math.cos(math.radians(a)) + y * math.sin(math.radians(a))) for a in range(0, 360, 60))
    if reach > 0.92:
        return 0, 0, 0, 0
    if reach > 0.84:
        return 250, 236, 200, 255
    shade = round(60 + 40 * (1 - reach))
    return shade, shade + 30, shade + 70, 255


def ring(u, v, w, h):
    """The success glow: a soft golden ring."""
    d = math.hypot(u / w * 2 - 1, v / h * 2 - 1)
    alpha = max(0.0, 1 - abs(d - 0.8) * 8)
    return 255, 214, 90, round(255 * alpha)


def at(angle, radius):
    return round(radius * math.cos(math.radians(angle)), 3), round(radius * math.sin(math.radians(angle)), 3)


def button(name, words, position, size=(150, 52), anchors=((0.5, 0.5), (0.5, 0.5))):
    return node(name, rect(anchors[0], anchors[1], size, position), component("NBImage", sprite=BUTTON, mode=1),
                component("NBButton"), children=[text("Label", words, 22, area=size, colour="#FFFFFF")])


def piece():
    """The template: its direction d lies at (d - 1) * 60 degrees, as the slots do."""
    markers = [node(str(d), centred((26, 26), at((d - 1) * 60, MARKER_RADIUS)),
                    component("NBImage", color="#FFC83C", takesHits=False), active=False) for d in range(1, 7)]
    anchors = [node(f"p{d}", centred((2, 2), at((d - 1) * 60, ANCHOR_RADIUS))) for d in range(1, 7)]
    return node("LinkPiece", centred((PIECE_SIZE, PIECE_SIZE)),
                component("NBRawImage", texture={"asset": HEX}), component("RiskLinkData"),
                children=markers + anchors, active=False)


def board_marks():
    """Faint places of the seven slots, which the board container's clean-ups leave alone."""
    places = [(0, 0)] + [at((k - 1) * 60, SLOT_RADIUS) for k in range(1, 7)]
    return node("Slots", centred((520, 520)), children=[
        node(f"Slot{index}", centred((PIECE_SIZE, PIECE_SIZE), place),
             component("NBRawImage", texture={"asset": HEX}, color="#FFFFFF30", takesHits=False))
        for index, place in enumerate(places)])


def labelled_input(name, label, position, path, lines=False):
    field = path + "/" + name
    return [text(name + "Label", label, 22, area=(140, 44), position=(position[0] - 230, position[1]), colour=PAPER,
                 alignment=5),
            node(name, centred((300, 48), position), component("NBImage", sprite=SLOT, mode=1), component("RectClip"),
                 component("NBInputField", label={"object": field + "/Text"}, characterLimit=64, multiLine=lines),
                 children=[text("Text", "", 22, area=(284, 44), colour=PAPER, alignment=3)])]


def dialog(name, size, children, active=False):
    return node(name, centred(size), component("NBImage", sprite=FRAME, mode=1, takesHits=True), children=children,
                active=active)


def save_form():
    inputs = []
    for field, label, y in (("GroupInput", "事件ID", 110), ("InputOrderId", "分组ID", 50),
                            ("ContentInput", "描述", -10), ("TimeSecond", "时间(秒)", -70)):
        inputs += labelled_input(field, label, (60, y), f"{ROOT}/SavePopLayer", field == "ContentInput")
    return dialog("SavePopLayer", (620, 380), [
        text("Title", "保存解密块", 28, area=(400, 44), position=(0, 160)), *inputs,
        button("DoSaveButton", "保存", (-100, -140)), button("SaveCloseButton", "关闭", (100, -140))])


def confirm_box():
    return dialog("ConfirmBox", (520, 240), [
        text("MsgText", "", 24, area=(440, 100), position=(0, 30)),
        button("ConfirmBtn", "确定", (-100, -70)), button("CancleBtn", "取消", (100, -70))])


def open_dialog():
    path = f"{ROOT}/OpenLayer/GroupDropDown"
    row = node("Row", rect((0, 1), (1, 1), (0, 40), (0, -20)), component("NBImage", color="#FFF4D8"),
               component("Toggle"), children=[text("Label", "", 22, area=(200, 40))])
    options = node("List", rect((0, 0), (1, 0), (0, 200), (0, -100)), component("NBImage", color="#E8D8B0"),
                   children=[row], active=False)
    dropdown = node("GroupDropDown", centred((220, 44), (-300, 180)), component("NBImage", sprite=SLOT, mode=1),
                    component("Dropdown", caption={"object": path + "/Caption"}, list={"object": path + "/List"}),
                    children=[text("Caption", "", 22, area=(200, 40), colour=PAPER), options])
    preview = node("OpenContent", centred((480, 480), (90, -10)))
    preview["scale"] = [0.75, 0.75, 1]
    return dialog("OpenLayer", (900, 520), [
        text("Title", "打开解密块", 28, area=(400, 44), position=(0, 225)),
        text("EventLabel", "事件ID", 22, area=(220, 40), position=(-300, 220), colour=INK),
        dropdown,
        text("TimeLabel", "时间(秒)", 22, area=(220, 40), position=(-300, 90)),
        text("TimeText", "", 26, area=(220, 40), position=(-300, 50)),
        preview,
        button("OpenItemBtn", "打开", (-300, -100)), button("CloseItemBtn", "关闭", (-300, -170))])


def delete_dialog(title="删除解密块", heads="事件ID        分组ID        描述"):
    row = node("PItemObj", rect((0, 1), (0, 1), (680, 48)), component("NBImage", sprite=SLOT, mode=1), children=[
        text("groupID", "", 22, ((0, 0.5), (0, 0.5)), (120, 40), (70, 0), PAPER),
        text("orderID", "", 22, ((0, 0.5), (0, 0.5)), (120, 40), (190, 0), PAPER),
        text("Desc", "", 22, ((0, 0.5), (0, 0.5)), (300, 40), (410, 0), PAPER),
        button("Button", "删除", (-70, 0), (110, 40), ((1, 0.5), (1, 0.5)))], active=False)
    grid = node("PGridGroup", centred((680, 330), (0, 10)), component("VerticalGroup", spacing=6))
    return dialog("DellLayer", (760, 520), [
        text("Title", title, 28, area=(400, 44), position=(0, 225)),
        text("Heads", heads, 20, area=(680, 30), position=(0, 190), alignment=3),
        row, grid, button("SaveAndExitBtn", "保存并退出", (0, -210), (200, 52))])


def loading(root=ROOT):
    fill = node("Fill", rect(), component("NBImage", color="#58C478"))
    bar = node("SliderProgress", centred((600, 24), (0, -60)), component("NBImage", color="#00000080"),
               component("NBSlider", fill={"object": f"{root}/WaitLoading/SliderProgress/Fill"}), children=[fill])
    return node("WaitLoading", rect(), component("NBImage", color="#00000060"),
                children=[text("Tip", "加载中…", 28, area=(400, 44), colour=PAPER), bar], active=False)


def editor(content):
    states = [("OpenBtn", "打开"), ("CreateBtn", "新建"), ("EditBtn", "编辑"), ("ViewBtn", "预览"),
              ("SaveBtn", "保存"), ("SaveAsBtn", "另存为"), ("DellBtn", "删除")]
    buttons = [button(name, words, (100, -80 - 66 * index), anchors=((0, 1), (0, 1)))
               for index, (name, words) in enumerate(states)]
    message = node("PopMsg", centred((560, 56)), component("NBImage", color="#000000B0", takesHits=False),
                   children=[text("msg", "", 24, area=(540, 50), colour=PAPER)], active=False)
    effect = node("wanjiemigong_UI", centred((560, 560)),
                  component("NBRawImage", texture={"asset": RING}, takesHits=False), active=False)
    fields = {field: {"object": f"{ROOT}/{path}"} for field, path in {
        "LinkPiece": "LinkPiece", "PieceContain": "PieceContain", "PopMsg": "PopMsg", "WaitLoading": "WaitLoading",
        "SavePopLayer": "SavePopLayer", "GroupInput": "SavePopLayer/GroupInput",
        "InputOrderId": "SavePopLayer/InputOrderId", "ContentInput": "SavePopLayer/ContentInput",
        "TimeSecond": "SavePopLayer/TimeSecond", "DoSaveButton": "SavePopLayer/DoSaveButton",
        "SaveCloseButton": "SavePopLayer/SaveCloseButton", "ConfirmBox": "ConfirmBox",
        "MsgText": "ConfirmBox/MsgText", "ConfirmBtn": "ConfirmBox/ConfirmBtn", "CancleBtn": "ConfirmBox/CancleBtn",
        "OpenLayer": "OpenLayer", "GroupDropDown": "OpenLayer/GroupDropDown", "OpenContent": "OpenLayer/OpenContent",
        "TimeText": "OpenLayer/TimeText", "OpenItemBtn": "OpenLayer/OpenItemBtn",
        "CloseItemBtn": "OpenLayer/CloseItemBtn", "DellLayer": "DellLayer", "PItemObj": "DellLayer/PItemObj",
        "PGridGroup": "DellLayer/PGridGroup", "SaveAndExitBtn": "DellLayer/SaveAndExitBtn",
        "TitleText": "TitleText", "TimesText": "TimesText", **{name: name for name, _ in states}}.items()}
    root = node(ROOT, rect(), canvas("LinkPieceCamera"), component("RiskLinkPieceMain", **fields), children=[
        node("Bg", rect(), component("NBImage", color="#22304A", takesHits=False)),
        board_marks(),
        node("PieceContain", centred((520, 520))),
        effect,
        piece(),
        text("TitleText", "", 28, ((0.5, 1), (0.5, 1)), (700, 76), (0, -12), PAPER, pivot=(0.5, 1)),
        text("TimesText", "", 24, ((0.5, 1), (0.5, 1)), (300, 32), (0, -104), PAPER),
        text("Help", "左键放块 · 点块连线 · 右键删除 · 预览中点块旋转", 18, ((0.5, 0), (0.5, 0)), (800, 30), (0, 24),
             "#B8C4D8"),
        *buttons, save_form(), confirm_box(), open_dialog(), delete_dialog(), message, loading()])
    ui_camera = camera("LinkPieceCamera", 0, True)
    ui_camera["tag"] = "MainCamera"
    content.json("builtin/linkpieceeditor.json", type="Level", objects=[ui_camera, root])


def generate(content):
    content.png(HEX, sheet(128, 128, [(0, 0, 128, 128, hexagon)]))
    content.png(RING, sheet(128, 128, [(0, 0, 128, 128, ring)]))
    editor(content)
