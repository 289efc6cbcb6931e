"""The resource-load test level: the panel in screen pixels, with the sample's picture, models and exploration map 1
already in its lists, so that its load button measures them."""
from content import component
from start import LEFT, camera, canvas
from ui import UI_LAYER, node, rect

GREY = "#3C4650"
PAPER = "#F4ECDC"
PANEL = "ResourcesTest"
TOP_LEFT = 0


def box(name, position, size, *components, children=()):
    """A control at a place from the top left, on a grey ground that takes the pointer."""
    return node(name, rect((0, 1), (0, 1), size, position, (0, 1)), component("Image", color=GREY), *components,
                children=list(children))


def caption(words, name="Label"):
    """A text that fills its control."""
    return node(name, rect(), component("Text", text=words, fontSize=18, color=PAPER, alignment=LEFT))


def button(name, words, position):
    return box(name, position, (120, 40), component("Button"), children=[caption(words)])


def generate(content):
    path = PANEL + "/"
    field = box("Id", (20, -70), (160, 40), component("InputField", label={"object": path + "Id/Text"}),
                children=[caption("", "Text")])
    kinds = box("Kind", (200, -70), (160, 40),
                component("Dropdown", caption={"object": path + "Kind/Label"},
                          options=["图片", "模型", "探索地图", "事件角色"]),
                children=[caption("")])
    single = box("Single", (380, -70), (40, 40), component("Toggle"))
    report = node("Report", rect((0, 0), (1, 1), (-40, -140), (0, -50)),
                  component("Text", fontSize=14, color=PAPER, alignment=TOP_LEFT, wraps=True))
    controls = [button("Load", "加载", (20, -20)), button("Add", "添加", (160, -20)), button("All", "全部", (300, -20)),
                button("Clear", "清空", (440, -20)), button("Random", "随机", (580, -20)), field, kinds, single, report]
    panel = component("ResourcesTest", loadInfo={"object": path + "Report"}, LoadButton={"object": path + "Load"},
                      addButton={"object": path + "Add"}, allButton={"object": path + "All"},
                      clearButton={"object": path + "Clear"}, randomButton={"object": path + "Random"},
                      assetsIF={"object": path + "Id"}, dropDown={"object": path + "Kind"},
                      singleToggle={"object": path + "Single"}, TextureList=[20008], ModeList=[100130, 220001],
                      roadList=[100131], roomList=[100130], riskList=[230001])
    root = node(PANEL, rect(), canvas("ResourcesCamera", pixels=True), panel, children=controls)
    root["layer"] = UI_LAYER
    content.json("builtin/ResourcesTest.json", type="Level", objects=[camera("ResourcesCamera", 0, True), root])
