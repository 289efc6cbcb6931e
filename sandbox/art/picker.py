"""The debug config picker of the start level: the list of the developers' configurations with its confirm button,
and the editable text of the chosen one. Also the remote-debugging object, which is empty."""
from content import component
from start import BUTTON, FRAME, INK, PAPER, button, camera, canvas, label
from ui import UI_LAYER, node, rect

TOP_LEFT = 0


# The list's padding on each side, which its entries stay inside.
PADDING = 8


def entry():
    """The template of one list entry, hidden; the picker copies it into "Content". The list places it but leaves its
    width, so it is as wide as the list less the padding."""
    return node("Item", rect((0, 1), (1, 1), (-2 * PADDING, 56), (0, 0), (0.5, 1)),
                component("NBImage", sprite=BUTTON, mode=1),
                component("NBButton"),
                children=[label("NBText", "", 24, area=(360, 50), colour=PAPER)], active=False)


def config_list():
    """On the left: the entries stacked from the top, and the confirm button at the bottom."""
    content = node("Content", rect(), component("VerticalGroup", spacing=8, padding=[PADDING] * 4))
    viewport = node("Viewport", rect((0, 0.15), (1, 1)), children=[content, entry()])
    return node("List", rect((0.03, 0.05), (0.36, 0.95)), component("NBImage", color="#F6E8C4", sprite=FRAME, mode=1),
                children=[viewport, button("Sure", "确定 Confirm", (0, 54), size=(240, 60), anchor=(0.5, 0))])


def config_text():
    """On the right: the text of the chosen file in one grid cell, which the picker makes as tall as the text."""
    path = "TextList/Viewport/Content/NBText"
    field = node("NBText", rect(), component("RectClip"),
                 component("NBInputField", label={"object": path + "/Text"}, multiLine=True),
                 children=[node("Text", rect(), component("NBText", text="", fontSize=18, color=INK,
                                                          alignment=TOP_LEFT, wraps=True))])
    # As wide as the viewport, which is the frame's 742 units less its border, so that no line runs under the border.
    grid = node("Content", rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                component("GridGroup", cellSize=[710, 600], constraint=1, constraintCount=1), children=[field])
    viewport = node("Viewport", rect((0, 0), (1, 1), (-24, -24)), component("RectClip"), children=[grid])
    return node("TextList", rect((0.39, 0.05), (0.97, 0.95)),
                component("NBImage", color="#FFFDF4", sprite=FRAME, mode=1), children=[viewport])


def generate(content):
    # The picker opens before the scripts that fit the later windows to the screen. It fits the screen's width, so that
    # a screen held upright cuts nothing off at the sides; at 1280 by 720 both fits are the same.
    window = node("PlatformCfgLilst", rect(), canvas("PickerCamera", match_height=0),
                  children=[camera("PickerCamera", 9, True), config_list(), config_text()])
    window["layer"] = UI_LAYER
    content.json("builtin/PlatformCfgLilst.json", type="Template", **window)
    content.json("builtin/RemoteDebugServer.json", type="Template", name="RemoteDebugServer")
