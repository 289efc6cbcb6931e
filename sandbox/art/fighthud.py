"""The fight views: the kill feed (211), the flow texts (212) with their item templates, a fighter's icon (213) and
detail window (215) with its bars, and the boss blood bar (214)."""
from content import component
from ui import image, node, rect, text

WHITE, GOLD, INK = "#FFFFFF", "#FFD24A", "#2E2A3D"
SLOTS = 5
PORTRAIT = 56
BAR = (150, 14)
BOSS_BAR = (520, 22)
SKIN = {name: {"asset": f"ui/skin/{name}.json"} for name in ("banner", "button", "frame", "slot")}


def centred(size, position=(0, 0), anchor=(0.5, 0.5)):
    return rect(anchor, anchor, size, position)


def left_bar(name, size, colour, position=(0, 0), kind=None):
    """A bar that grows to the right from its left edge; a `kind` of image fills from the left instead."""
    graphic = component(kind, color=colour, mode=2, fillFrom=0, fillAmount=1, takesHits=False) if kind else \
        image(None, colour, hits=False)
    return node(name, rect((0, 0.5), (0, 0.5), size, position, pivot=(0, 0.5)), graphic)


def side(name, x, facing):
    slots = []
    for i in range(1, SLOTS + 1):
        place = (facing * (i - 1) * (PORTRAIT + 6), 0)
        slots.append(node(f"Avatar_{i}", centred((PORTRAIT, PORTRAIT), place), active=False, children=[
            node("AvatarBg", rect(), image(SKIN["slot"], sliced=True, hits=False), children=[
                # Centred, since a portrait takes its native size once it has loaded.
                node("Avatar", centred((PORTRAIT - 8, PORTRAIT - 8)), image(None, hits=False))]),
            node("Effect", centred((0, 0)), component("NBUIEffectContainer", layer=5), active=False)]))
    return node(name, centred((0, 0), (x, -6)), children=slots)


def parsed_text(size, colour):
    """A text whose string-table references, "{id}", read as the table's words."""
    return component("NBText", text="", fontSize=size, color=colour, alignment=4, wraps=True)


def kill_feed(content):
    banner = node("KillFlow", centred((760, 110), (0, -150), (0.5, 1)), active=False, children=[
        node("Bg", rect(), image(SKIN["banner"], sliced=True, hits=False),
             component("ImageAssets", Assets=[SKIN["banner"], SKIN["button"]], KeepSize=True)),
        node("Effect", centred((0, 0)), component("NBUIEffectContainer", layer=5)),
        node("NormalText", centred((300, 50), (0, 28)), parsed_text(30, WHITE)),
        node("PentaText", centred((300, 56), (0, 28)), parsed_text(38, GOLD), active=False),
        side("AtkAvatars", -330, 1),
        side("DefAvatars", 330, -1)])
    content.json("uiresources/211_fightcenter.json", type="Template",
                 **node("FightCenter", rect(), component("FightCenterView", isFullScreen=False), children=[banner]))


# The view scatters its items by 8 or 9 units, which would leave the numbers of one moment on top of each other at
# the sample's scale: its layers count a unit as this many of the UI's, and each item's root shrinks back to them.
# Five puts the four places that a fighter's numbers take wider apart than a number of three digits.
FLOW_SCALE = 5
# Where a flow text rises to over a fighter's head, in the UI's units: the hits of the two sides' kinds lean apart.
RISE = (0, 70)
LEFT_RISE = (-40, 60)
RIGHT_RISE = (40, 60)
# The fighters of a battle seen whole stand close on the screen, so their numbers are small enough to stand side by
# side over neighbours; a critical hit stands out by its size and colour.
TEXT_SIZE = 26
CRITICAL_SIZE = 34
POWER_SIZE = 22


def in_flow_units(point):
    return [point[0] / FLOW_SCALE, point[1] / FLOW_SCALE, 0]


def flow_layer(name):
    layer = node(name, rect())
    layer["scale"] = [FLOW_SCALE, FLOW_SCALE, 1]
    return layer


def flow_root(*components, children):
    root = node("Root", centred((0, 0)), *components, children=children)
    root["scale"] = [1 / FLOW_SCALE, 1 / FLOW_SCALE, 1]
    return root


def flow_item(content, name, colour=WHITE, size=TEXT_SIZE, picture=False, rise=RISE):
    """A flow text's template: "Root/Text", or "Root/Image" for the images."""
    part = node("Image", centred((64, 32)), image(None, hits=False), component("ImageAssets")) if picture else \
        node("Text", centred((200, 48)), text("", size, colour))
    # Each item stands on its fighter's head, so the numbers of one moment would cover each other: each rises as it
    # shows, and those that follow start below it.
    motion = component("NBUIMoveAnimation", startPos=in_flow_units(rise),
                       offsetPos=in_flow_units((-rise[0], -rise[1])), moveSeconds=0.6)
    # Hidden, as the view keeps the template itself under it; each item is shown as it is taken.
    members = node(name, centred((0, 0)), active=False, children=[flow_root(motion, children=[part])])
    return content.json(f"ui/flow/{name.lower()}.json", type="Template", **members)


def kill_power(content):
    images = [node(name, centred((32, 32), (x, 0)), component("NBImage", takesHits=False))
              for name, x in (("KillImg", -20), ("PowerImg", 20))]
    members = node("KillPower", centred((0, 0)), active=False, children=[flow_root(children=images)])
    return content.json("ui/flow/killpower.json", type="Template", **members)


def flow_texts(content):
    # In the order of the item kinds, which index the templates.
    templates = [flow_item(content, "HPReduceLeft", rise=LEFT_RISE), flow_item(content, "HPReduceRight", rise=RIGHT_RISE),
                 flow_item(content, "CritHPReduceLeft", GOLD, CRITICAL_SIZE, rise=LEFT_RISE),
                 flow_item(content, "CritHPReduceRight", GOLD, CRITICAL_SIZE, rise=RIGHT_RISE),
                 flow_item(content, "HPAdd", "#7CE36A"), flow_item(content, "Power", "#7FD8FF", POWER_SIZE),
                 kill_power(content), flow_item(content, "MultiKill", GOLD), flow_item(content, "Buff", picture=True),
                 flow_item(content, "Shield", "#9FB8FF")]
    view = component("FightFlowTextView", isFullScreen=False, NormalLayer={"object": "Normal"},
                     UpperLayer={"object": "Upper"}, ObjContainer={"object": "Templates"})
    content.json("uiresources/212_fightflowtext.json", type="Template", **node("FightFlowText", rect(), view, children=[
        node("Templates", centred((0, 0)), component("NBObjectContainer", prefabObjs=templates)),
        flow_layer("Normal"), flow_layer("Upper")]))


def bars(base):
    """A fighter's bars; `base` is the path of their object from the panel's root."""
    trail = left_bar("HpReduce", BAR, "#F0E0C0", kind="NBImage")
    process = node("Process", centred((BAR[0], BAR[1]), (0, 6)), active=False, children=[
        left_bar("Back", BAR, "#3A3344"), trail, left_bar("Hp", BAR, "#E8504A"),
        left_bar("Overlap", (0, BAR[1]), "#FF9A8A"), left_bar("Shield", (0, BAR[1]), "#E8E8F0", (0, 0)),
        left_bar("PShield", (0, BAR[1]), "#C8B070"), left_bar("MShield", (0, BAR[1]), "#8AB0F0"),
        left_bar("Power", (BAR[0], 6), "#58C8F0", (0, -12), "NBImageMaterial")])
    panel = component("FightEudHpPower", Process={"object": f"{base}/Process"},
                      PowerProgress={"object": f"{base}/Process/Power"},
                      HpReduceProgress={"object": f"{base}/Process/HpReduce"},
                      HpReduceRect={"object": f"{base}/Process/HpReduce"}, HpRect={"object": f"{base}/Process/Hp"},
                      Overlap={"object": f"{base}/Process/Overlap"},
                      OverlapRect={"object": f"{base}/Process/Overlap"},
                      ShieldRects=[{"object": f"{base}/Process/{name}"} for name in ("Shield", "PShield", "MShield")])
    return node("Bars", centred((BAR[0], 30), (0, -40)), panel, children=[process])


def fighter_panels(content):
    # A touch on the icon asks for its fighter's ultimate.
    icon = node("FightEudIcon", centred((160, 110)), image(SKIN["frame"], "#F6E8C4", sliced=True), component("Button"),
                component("FightEudIcon", m_hpPower={"object": "Bars"}), children=[
                    node("Portrait", centred((PORTRAIT, PORTRAIT), (0, 16)), image(None, hits=False)),
                    bars("Bars")])
    content.json("uiresources/213_fighteudicon.json", type="Template", **icon)
    view = component("FightEudInfoView", isFullScreen=False, m_hpPower={"object": "Frame/Bars"},
                     BuffStateIcon={"object": "Frame/BuffState"})
    frame = node("Frame", centred((260, 160)), image(SKIN["frame"], "#F6E8C4", sliced=True), children=[
        node("BuffState", centred((32, 32), (100, 50)), image(None, hits=False), active=False), bars("Frame/Bars")])
    content.json("uiresources/215_fighteudinfo.json", type="Template", **node("FightEudInfo", rect(), view,
                                                                               children=[frame]))


def boss_bar(content):
    def blood(name, colour):
        return left_bar(name, BOSS_BAR, colour)

    slider = component("FightTopCenterBloodSlider", mBloodCountText={"object": "Count"},
                       mBloodReduceRectTrans={"object": "Bar/Trail"},
                       mBloods=[{"object": "Bar/Blood0"}, {"object": "Bar/Blood1"}],
                       mTotalDamage={"object": "Damage"})
    content.json("uiresources/214_fightbossblood.json", type="Template", **node(
        "FightBossBlood", centred((BOSS_BAR[0] + 120, 60), (0, -50), (0.5, 1)), slider, children=[
            node("Bar", centred((BOSS_BAR[0], BOSS_BAR[1])), image(None, "#2E2A3D", hits=False), children=[
                blood("Blood1", "#B0406A"), blood("Trail", "#F0E0C0"), blood("Blood0", "#E8504A")]),
            node("Count", centred((90, 36), (BOSS_BAR[0] / 2 + 50, 0)), text("", 28, WHITE)),
            node("Damage", centred((160, 30), (0, -30)), text("", 22, WHITE), active=False)]))


def generate(content):
    kill_feed(content)
    flow_texts(content)
    fighter_panels(content)
    boss_bar(content)
