"""The piece puzzle editor: a level of its own with the 7 by 7 board whose cells show a picture per piece type, the
bar of type buttons, the state buttons, the open, save, confirm and delete dialogs, the floating message and the
loading bar."""
import math

from content import component
from linkpiece import button, confirm_box, delete_dialog, dialog, labelled_input, loading
from notices import PAPER, centred, text
from start import camera, canvas
from ui import node, rect, sheet

CELLS = "art/piecepuzzle/cells.png"
CELL = 64
STEP = 62
SIDE = 7
TYPES = 8
# The empty cell, then the seven piece types.
COLOURS = [(70, 84, 112), (226, 88, 78), (242, 164, 64), (238, 214, 82), (104, 196, 112), (78, 178, 214),
           (98, 116, 226), (186, 104, 214)]
# The view lays the pieces out on an ellipse 500 by 400 units round the board, and each reaches right and down from
# its first cell, so the board area is drawn at half size, up and to the left of the middle.
BOARD_SCALE = 0.5
ROOT = "PiecePuzzleEditor"


def tile(kind):
    """A rounded square; the empty cell is only rimmed."""
    red, green, blue = COLOURS[kind]

    def pixel(u, v, w, h):
        x, y = abs(u / w * 2 - 1), abs(v / h * 2 - 1)
        corner = math.hypot(max(0, x - 0.7), max(0, y - 0.7)) / 0.3
        reach = max(x, y) if x < 0.7 or y < 0.7 else 0.7 + 0.3 * corner
        if reach > 0.96:
            return 0, 0, 0, 0
        if kind == 0:
            return (red, green, blue, 255) if reach > 0.84 else (red // 2, green // 2, blue // 2, 150)
        shade = 1.15 - 0.35 * (v / h)
        return min(255, round(red * shade)), min(255, round(green * shade)), min(255, round(blue * shade)), 255

    return pixel


def sprites(content):
    texture = content.png(CELLS, sheet(CELL * TYPES, CELL, [(CELL * k, 0, CELL, CELL, tile(k)) for k in range(TYPES)]))
    return [content.json(f"art/piecepuzzle/cell{k}.json", type="Sprite", texture=texture,
                         rect=[CELL * k, 0, CELL, CELL], border=[0] * 4) for k in range(TYPES)]


def board(pictures):
    """Cell 0 at the board's origin, the rows going down: the view centres a copy by the rectangle of its cells."""
    cells = [node(f"Piece{index}", centred((CELL - 4, CELL - 4), ((index % SIDE) * STEP, -(index // SIDE) * STEP)),
                  component("NBImage", sprite=pictures[0]), component("ImageAssets", Assets=pictures, KeepSize=True))
             for index in range(SIDE * SIDE)]
    span = (SIDE - 1) * STEP
    main = node("PieceMain", centred((0, 0), (-span / 2, span / 2)), component("RiskData"), children=cells)
    area = node("BoardArea", centred((1280, 720), (-23, 93)), children=[main])
    area["scale"] = [BOARD_SCALE, BOARD_SCALE, 1]
    return area


def type_bar(pictures):
    buttons = []
    for kind in range(TYPES):
        words = [text("Label", "空", 20, area=(56, 56), colour=PAPER)] if kind == 0 else []
        buttons.append(node(f"Btn{kind}", centred((56, 56), ((kind - (TYPES - 1) / 2) * 78, 0)),
                            component("NBImage", sprite=pictures[kind]), component("NBButton"), children=words))
    return node("PieceTypeBtn", rect((0.5, 0), (0.5, 0), (640, 70), (70, 56)), children=buttons)


def dropdown(name, position):
    path = f"{ROOT}/OpenLayer/{name}"
    row = node("Row", rect((0, 1), (1, 1), (0, 40), (0, -20)), component("NBImage", color="#FFF4D8"),
               component("Toggle"), children=[text("Label", "", 22, area=(200, 40))])
    options = node("List", rect((0, 0), (1, 0), (0, 200), (0, -100)), component("NBImage", color="#E8D8B0"),
                   children=[row], active=False)
    return node(name, centred((200, 44), position), component("NBImage", sprite={"asset": "ui/skin/slot.json"}, mode=1),
                component("Dropdown", caption={"object": path + "/Caption"}, list={"object": path + "/List"}),
                children=[text("Caption", "", 22, area=(180, 40), colour=PAPER), options])


def open_dialog():
    # The preview board stands at (-150, 150), shrunk to 0.6; the lists keep to the left of it.
    return dialog("OpenLayer", (900, 520), [
        text("Title", "打开拼图", 28, area=(400, 44), position=(0, 225)),
        text("GroupLabel", "分组ID", 22, area=(200, 40), position=(-320, 180)),
        text("OrderLabel", "顺序ID", 22, area=(200, 40), position=(-320, 60)),
        dropdown("OrderDropDown", (-320, 10)),
        dropdown("GroupDropDown", (-320, 130)),
        button("OpenItemBtn", "打开", (320, -100)), button("CloseItemBtn", "关闭", (320, -170))])


def save_form():
    inputs = []
    for field, label, y in (("GroupInput", "分组ID", 110), ("InputOrderId", "顺序ID", 50),
                            ("ContentInput", "描述", -10), ("TimeSecond", "时间(秒)", -70)):
        inputs += labelled_input(field, label, (60, y), f"{ROOT}/SavePopLayer", field == "ContentInput")
    return dialog("SavePopLayer", (620, 380), [
        text("Title", "保存拼图", 28, area=(400, 44), position=(0, 160)), *inputs,
        button("DoSaveButton", "保存", (-100, -140)), button("SaveCloseButton", "关闭", (100, -140))])


def editor(content):
    pictures = sprites(content)
    states = [("OpenBtn", "打开"), ("CreateBtn", "新建"), ("EditBtn", "编辑"), ("ViewBtn", "预览"),
              ("SaveBtn", "保存"), ("SaveAsBtn", "另存为"), ("DellBtn", "删除"), ("SavePosBtn", "保存位置")]
    buttons = [button(name, words, (100, -80 - 66 * index), anchors=((0, 1), (0, 1)))
               for index, (name, words) in enumerate(states)]
    message = node("PopMsg", centred((560, 56)), component("NBImage", color="#000000B0", takesHits=False),
                   children=[text("msg", "", 24, area=(540, 50), colour=PAPER)], active=False)
    paths = {"PieceMain": "BoardArea/PieceMain", "PieceTypeBtn": "PieceTypeBtn", "PopMsg": "PopMsg",
             "WaitLoading": "WaitLoading", "SavePopLayer": "SavePopLayer", "OpenLayer": "OpenLayer",
             "ConfirmBox": "ConfirmBox", "DellLayer": "DellLayer", "TitleText": "TitleText", "TimesText": "TimesText",
             "MsgText": "ConfirmBox/MsgText", "ConfirmBtn": "ConfirmBox/ConfirmBtn", "CancleBtn": "ConfirmBox/CancleBtn",
             "GroupDropDown": "OpenLayer/GroupDropDown", "OrderDropDown": "OpenLayer/OrderDropDown",
             "OpenItemBtn": "OpenLayer/OpenItemBtn", "CloseItemBtn": "OpenLayer/CloseItemBtn",
             "PItemObj": "DellLayer/PItemObj", "PGridGroup": "DellLayer/PGridGroup",
             "SaveAndExitBtn": "DellLayer/SaveAndExitBtn", **{name: name for name, _ in states}}
    for field in ("GroupInput", "InputOrderId", "ContentInput", "TimeSecond", "DoSaveButton", "SaveCloseButton"):
        paths[field] = f"SavePopLayer/{field}"
    fields = {field: {"object": f"{ROOT}/{path}"} for field, path in paths.items()}
    root = node(ROOT, rect(), canvas("PiecePuzzleCamera"), component("RiskPieceMain", **fields), children=[
        node("Bg", rect(), component("NBImage", color="#22304A", takesHits=False)),
        board(pictures),
        type_bar(pictures),
        text("TitleText", "", 28, ((0.5, 1), (0.5, 1)), (700, 70), (70, -45), PAPER),
        text("TimesText", "", 24, ((0.5, 1), (0.5, 1)), (300, 32), (70, -104), PAPER),
        *buttons, save_form(), confirm_box(), open_dialog(), delete_dialog("删除拼图", "分组ID        顺序ID        描述"),
        message, loading(ROOT)])
    ui_camera = camera("PiecePuzzleCamera", 0, True)
    ui_camera["tag"] = "MainCamera"
    content.json("builtin/piecepuzzleeditor.json", type="Level", objects=[ui_camera, root])


def generate(content):
    editor(content)
