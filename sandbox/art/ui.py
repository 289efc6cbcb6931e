"""The sample UI: a sprite sheet and its atlas, an emoji atlas, the UI root and a few windows."""
import math

from content import component

SHEET = 256
EMOJI = (128, 64)
UI_LAYER = 5
# UI models and the effects shown over windows.
MODEL_LAYER = 12
# The windows stand up to 100000 units in front of the root, which is a hundredth of a unit to a pixel.
FAR = 2000

# name: (x, y from the bottom, width, height, slicing border)
SPRITES = {
    "frame": (0, 192, 64, 64, 20),
    "button": (64, 224, 64, 32, 12),
    "close": (128, 224, 32, 32, 0),
    "slot": (160, 208, 48, 48, 10),
    "banner": (0, 160, 128, 32, 14),
    "sword": (0, 128, 32, 32, 0),
    "shield": (32, 128, 32, 32, 0),
    "potion": (64, 128, 32, 32, 0),
    "coin": (96, 128, 32, 32, 0),
}
FACES = ["smile", "laugh", "wink", "cry"]


def mix(a, b, t):
    t = min(1, max(0, t))
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def box(x, y, half_w, half_h, radius):
    """Signed distance in pixels to a rounded box around the origin."""
    qx, qy = abs(x) - half_w + radius, abs(y) - half_h + radius
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius


def edge(distance):
    return min(1, max(0, 0.5 - distance))


def panel(bottom, top, rim, radius, rim_width=3, inset=1):
    """A rounded box that shades from its bottom colour to its top one, inside a rim."""
    def pixel(u, v, w, h):
        d = box(u - w / 2, v - h / 2, w / 2 - 1, h / 2 - inset, radius)
        colour = mix(mix(bottom, top, v / h), rim, (d + rim_width) / 2)
        return colour + (round(255 * edge(d)),)
    return pixel


frame = panel((246, 232, 196), (226, 204, 160), (140, 92, 52), 14, rim_width=6)
button = panel((72, 196, 120), (28, 120, 72), (16, 72, 44), 10)
slot = panel((70, 58, 76), (44, 36, 52), (196, 164, 104), 8)
banner = panel((196, 60, 56), (132, 32, 40), (244, 196, 88), 6, inset=3)


def close(u, v, w, h):
    x, y = u - w / 2, v - h / 2
    d = math.hypot(x, y) - w / 2 + 1
    cross = min(abs(x - y), abs(x + y)) / math.sqrt(2) - 2.2
    colour = (250, 250, 250) if cross < 0 and max(abs(x), abs(y)) < 8 else mix((232, 80, 64), (164, 40, 36), v / h)
    return colour + (round(255 * edge(d)),)


def sword(u, v, w, h):
    x, y = u - w / 2, v - h / 2
    along = (x + y) / math.sqrt(2)
    across = abs(x - y) / math.sqrt(2)
    if along < -6 and across < 5 and along > -9:
        return (196, 148, 64, 255)
    if along < -9 and across < 2 and along > -14:
        return (120, 72, 40, 255)
    if -6 <= along < 13 and across < 2.5 - max(0, along - 9) * 0.6:
        return mix((236, 240, 248), (150, 160, 178), across / 2.5) + (255,)
    return (0, 0, 0, 0)


def shield(u, v, w, h):
    x, y = u - w / 2, v - h / 2
    inside = abs(x) < 12 - max(0, -y - 2) * 0.9 and y < 12
    if not inside:
        return (0, 0, 0, 0)
    rim = abs(x) > 9 - max(0, -y - 2) * 0.9 or y > 9
    return (214, 170, 72, 255) if rim or abs(x) < 1.5 else (58, 102, 184, 255)


def potion(u, v, w, h):
    x, y = u - w / 2, v - h / 2
    if math.hypot(x, y + 3) < 10:
        colour = (212, 56, 120) if y < 0 else (240, 236, 244)
        return mix(colour, (255, 255, 255), 1 - math.hypot(x + 4, y + 1) / 5) + (255,)
    if abs(x) < 3.5 and -2 < y < 11:
        return (220, 224, 236, 255) if y < 8 else (140, 92, 52, 255)
    return (0, 0, 0, 0)


def coin(u, v, w, h):
    x, y = u - w / 2, v - h / 2
    d = math.hypot(x, y) - 13
    colour = mix((252, 220, 96), (204, 148, 36), (x + y + 26) / 52)
    if abs(math.hypot(x, y) - 9) < 1.2:
        colour = (176, 120, 28)
    return colour + (round(255 * edge(d)),)


def face(kind, frame_index):
    """One emoji frame: a round face whose mouth and eyes move between the two frames."""
    def pixel(u, v, w, h):
        x, y = u - w / 2, v - h / 2
        d = math.hypot(x, y) - 14
        if d > 1:
            return (0, 0, 0, 0)
        colour = mix((255, 214, 72), (236, 160, 36), (y + 14) / 28)
        if d > -1.5:
            colour = (168, 104, 24)
        blink = kind == "wink" and frame_index == 1
        for side in (-1, 1):
            eye = math.hypot(x - side * 5, y - 4)
            if eye < 2.2 and not (blink and side == 1):
                colour = (60, 40, 24)
            if blink and side == 1 and abs(y - 4) < 0.8 and abs(x - 5) < 2.5:
                colour = (60, 40, 24)
        smile = math.hypot(x, y + 1) - (7 + frame_index)
        if kind == "cry":
            smile = math.hypot(x, y + 12) - 6
            tear = math.hypot(x + 5, y - (frame_index * -6))
            if tear < 1.8:
                colour = (96, 168, 240)
        if abs(smile) < 1.2 and ((y < -2) if kind != "cry" else (y > -8)):
            colour = (120, 40, 24)
        if kind == "laugh" and math.hypot(x, y + 1) < 6 + frame_index * 2 and y < -2:
            colour = (196, 56, 48)
        return colour + (255,)
    return pixel


PAINTERS = {"frame": frame, "button": button, "close": close, "slot": slot, "banner": banner, "sword": sword,
            "shield": shield, "potion": potion, "coin": coin}


def sheet(width, height, regions):
    """Paints each (x, y, w, h, painter) region of an empty sheet; y counts from the bottom."""
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]
    for x, y, w, h, painter in regions:
        for v in range(h):
            row = pixels[height - 1 - (y + v)]
            for u in range(w):
                row[x + u] = painter(u + 0.5, v + 0.5, w, h)
    return pixels


def rect(anchor_min=(0, 0), anchor_max=(1, 1), size=(0, 0), position=(0, 0), pivot=(0.5, 0.5)):
    return component("LayoutRect", anchorMin=list(anchor_min), anchorMax=list(anchor_max), sizeDelta=list(size),
                     anchoredPosition=list(position), pivot=list(pivot))


def node(name, *components, children=(), active=True):
    return {"name": name, "layer": UI_LAYER, "active": active, "components": list(components),
            "children": list(children)}


def image(sprite, colour=None, sliced=False, hits=True):
    fields = {"sprite": sprite, "mode": 1 if sliced else 0, "takesHits": hits}
    if colour:
        fields["color"] = colour
    return component("Image", **fields)


def text(words, size, colour="#3A2414", alignment=4):
    return component("Text", text=words, fontSize=size, color=colour, alignment=alignment, wraps=True)


def labelled_button(name, words, sprites, position, size=(200, 64)):
    return node(name, rect((0.5, 0.5), (0.5, 0.5), size, position), image(sprites["button"], sliced=True),
                component("Button"), children=[node("Label", rect(), text(words, 28, "#FFFFFF"))])


def window(number, name, full_screen, children, sprites, content):
    """A script window: panel `number` of the UI resources."""
    close_button = node("CloseButton", rect((1, 1), (1, 1), (56, 56), (-44, -44)), image(sprites["close"]),
                        component("Button"))
    body = node(name, rect(), component("NBLuaWindow", isFullScreen=full_screen),
                children=list(children) + ([close_button] if full_screen else []))
    return content.json(f"uiresources/{number}_{name.lower()}.json", type="Template", **body)


def grid(sprites, icons, columns, rows, origin, step):
    cells = []
    for index in range(columns * rows):
        column, row = index % columns, index // columns
        position = (origin[0] + column * step, origin[1] - row * step)
        icon = icons[index % len(icons)]
        cells.append(node(f"Slot{index}", rect((0, 1), (0, 1), (96, 96), position), image(sprites["slot"], sliced=True),
                          component("Button"),
                          children=[node("Icon", rect(size=(-24, -24)), image(sprites[icon], hits=False))]))
    return cells


def windows(content, sprites):
    backdrop = "#F6E8C4"
    bag = [node("Background", rect(), image(sprites["frame"], backdrop, sliced=True)),
           node("Title", rect((0.5, 1), (0.5, 1), (360, 64), (0, -52)), image(sprites["banner"], sliced=True),
                children=[node("Label", rect(), text("背包 Bag", 32, "#FFF4D8"))]),
           node("Slots", rect(), children=grid(sprites, ["sword", "shield", "potion", "coin"], 8, 4, (220, -200),
                                               120)),
           node("Gold", rect((0, 0), (0, 0), (320, 48), (220, 60)),
                children=[node("Coin", rect((0, 0.5), (0, 0.5), (40, 40), (20, 0)), image(sprites["coin"])),
                          node("Amount", rect(size=(-60, 0), position=(30, 0)), text("12,480", 30, alignment=3))])]
    window(101, "Bag", True, bag, sprites, content)

    stripes = [node(f"Road{i}", rect((0, 0), (1, 0), (0, 12), (0, 120 + 110 * i)), image(None, "#C9A46A"))
               for i in range(5)]
    towns = [node(f"Town{i}", rect((0, 0), (0, 0), (64, 64), (200 + 220 * i, 160 + 90 * (i % 3))),
                  image(sprites["shield"]), component("Button")) for i in range(5)]
    world = [node("Sea", rect(), image(sprites["frame"], "#8CC8D8", sliced=True)), *stripes, *towns,
             node("Title", rect((0.5, 1), (0.5, 1), (360, 64), (0, -52)), image(sprites["banner"], sliced=True),
                  children=[node("Label", rect(), text("世界地图 World", 32, "#FFF4D8"))])]
    window(102, "Map", True, world, sprites, content)

    # The sample scripts' window: buttons that ask for a hidden battle, a shown one and a boss fight, and the results
    # below them.
    battle = [node("Frame", rect((0, 1), (0, 1), (380, 420), (210, -230)), image(sprites["frame"], backdrop, sliced=True),
                   children=[node("Version", rect((0.5, 1), (0.5, 1), (300, 40), (-16, -36)), text("", 22)),
                             labelled_button("Fight", "战斗 Fight", sprites, (-90, 132), (160, 52)),
                             labelled_button("Timer", "计时 Timer", sprites, (90, 132), (160, 52)),
                             labelled_button("Watch", "观战 Watch", sprites, (-90, 74), (160, 52)),
                             labelled_button("Boss", "首领 Boss", sprites, (90, 74), (160, 52)),
                             node("CountDown", rect((0.5, 0.5), (0.5, 0.5), (200, 32), (0, 30)),
                                  component("NBText", text="", fontSize=28, color="#3A2414", alignment=4),
                                  component("NBDownTime")),
                             node("CountDownEnded", rect((0.5, 0.5), (0.5, 0.5), (340, 26), (0, 0)), text("", 20)),
                             node("Results", rect(size=(-40, -260), position=(0, -100)), text("", 22, alignment=1)),
                             # Folds the window away to its tab, which opens it again.
                             node("Close", rect((1, 1), (1, 1), (40, 40), (-26, -26)), image(sprites["close"]),
                                  component("Button"))])]
    battle.append(node("Tab", rect((0, 1), (0, 1), (200, 56), (120, -40)), image(sprites["button"], sliced=True),
                       component("Button"), active=False,
                       children=[node("Label", rect(), text("战斗 Battles", 26, "#FFFFFF"))]))
    # The trainer as a model rendered into a texture, on a clear background. The two models stand at the top right,
    # clear of the middle of the screen, where the town's lanes lead to the gate ahead.
    battle.append(node("Portrait", rect((1, 1), (1, 1), (240, 300), (-384, -180)),
                       image(sprites["frame"], backdrop, sliced=True),
                       children=[node("Trainer", rect(size=(-24, -24)), component("RawImage", takesHits=False))]))
    # The trainer again, standing in an avatar container that a drag turns.
    battle.append(node("Stage", rect((1, 1), (1, 1), (240, 300), (-132, -180)),
                       image(sprites["frame"], backdrop, sliced=True),
                       children=[node("Avatar", rect(size=(-24, -24), pivot=(0.5, 0)),
                                      component("NBUIAvatarContainer", isFix=True, autoUpdate=False))]))
    # The tutorial's veil, which the sample scripts show once the trainer has walked. The scripts draw it in an order
    # of its own just above the window's, so that it covers the trainer's model too.
    battle.append(node("Guide", rect(), component("Canvas", overridesSorting=True),
                       component("GuideHighlightMask", color="#000000B4", arrow={"object": "Frame/Fight"}),
                       active=False))
    window(103, "Battle", False, battle, sprites, content)

    # An NPC's name over its head, which the town's scripts keep where the NPC stands.
    content.json("uiresources/104_nameplate.json", type="Template",
                 **node("NamePlate", rect((0, 0), (0, 0), (240, 36)), component("NBComponent"),
                        children=[node("Name", rect(), text("", 24, "#FFFFFF"))]))

    # A fighter's head bar in the shown battle, which follows the head of its creature.
    content.json("uiresources/216_fightheadbar.json", type="Template",
                 **node("FightHeadBar", rect((0, 0), (0, 0), (96, 14)), component("NBComponent"),
                        children=[node("Back", rect(), image(None, "#2A1A12")),
                                  # Grows from its left end; the sample's scripts give it its fighter's HP.
                                  node("Blood", rect((0, 0.5), (0, 0.5), (92, 10), (2, 0), pivot=(0, 0.5)),
                                       image(None, "#5BD45B"))]))

    # The boot places the shared UI objects; the login windows are in login.py.
    content.json("uiresources/10001_uishared.json", type="Template", **node("UIShared", rect()))


def root(content):
    """The UI root: a camera, the root canvas and its six layers, of which new panels wait in "removelayer"."""
    layers = [("baselayer", 0), ("popuplayer", 1000), ("alertlayer", 2000), ("headlayer", 3000),
              ("alwayslayer", 4000), ("removelayer", 0)]
    children = [node(name, rect(), component("DisplayObjectContainer", startRenderDeep=order)) for name, order in
                layers]
    camera = {"name": "UICamera", "layer": UI_LAYER, "position": [0, 0, -100], "components": [
        component("Camera", orthographic=True, orthographicSize=3.6, clearMode=1, depth=10, farClipPlane=FAR,
                  cullingMask=1 << UI_LAYER | 1 << MODEL_LAYER, allowFog=False)]}
    canvas = component("Canvas", camera={"object": "UICamera"}, planeDistance=100, referenceResolution=[1280, 720],
                       matchHeight=1)
    application = component("NBApplication", root={"object": ""}, uiCamera={"object": "UICamera"},
                            **{name: {"object": name} for name, _ in layers})
    members = dict(type="Template", name="UIRoot", layer=UI_LAYER,
                   components=[rect(), canvas, component("AppRoot"), application], children=[camera] + children)
    # The boot makes UI resource 9, or 10 on a device with much memory.
    for path in ("builtin/UIRoot.json", "uiresources/9_uiroot.json", "uiresources/10_uiroothigh.json"):
        content.json(path, **members)


def materials(content):
    """The materials that the UI asks the general resources for by id."""
    content.json("prefab/4005_uigrey.json", type="Material", shader="Nimbus/UI Grey")
    content.json("prefab/4008_uiwipe.json", type="Material", shader="Nimbus/UI Wipe",
                 properties={"_LhorizontalA": 1, "_RhorizontalA": 0})
    content.json("prefab/4010_adaptmask.json", type="Material", shader="Nimbus/UI",
                 properties={"_Color": [0, 0, 0, 0.5]})
    content.json("prefab/4017_uifogmask.json", type="Material", shader="Nimbus/UI Mask",
                 properties={"_UV": [0, 1, 0, 1], "_Angle": 0})


def generate(content):
    regions = [(x, y, w, h, PAINTERS[name]) for name, (x, y, w, h, _) in SPRITES.items()]
    texture = content.png("ui/sheet.png", sheet(SHEET, SHEET, regions))
    sprites = {}
    for name, (x, y, w, h, border) in SPRITES.items():
        sprites[name] = content.json(f"ui/skin/{name}.json", type="Sprite", texture=texture, rect=[x, y, w, h],
                                     border=[border] * 4)
    sprites["none"] = None
    atlas = [{"name": name, "rect": [x, y, w, h], "border": [border] * 4} for name, (x, y, w, h, border) in
             SPRITES.items()]
    # The login's atlas and the three that the boot loads ahead share the sheet; the fight views' portraits join it
    # in 6002 (fightatlases.py).
    for path in ("6001_ui", "4001_loginatlas", "6003_icons", "6004_frames"):
        content.json(f"uiresources/{path}.json", type="SpriteAtlas", texture=texture, sprites=atlas)

    frames = [(f"{kind}_{index}", (32 * (2 * column + index), 32 * row))
              for row, pair in enumerate((FACES[:2], FACES[2:])) for column, kind in enumerate(pair)
              for index in (0, 1)]
    emoji_regions = [(x, y, 32, 32, face(name[:-2], int(name[-1]))) for name, (x, y) in frames]
    emoji = content.png("ui/emoji.png", sheet(EMOJI[0], EMOJI[1], emoji_regions))
    content.json("uiresources/6010_emoji.json", type="SpriteAtlas", texture=emoji,
                 sprites=[{"name": name, "rect": [x, y, 32, 32]} for name, (x, y) in frames])

    root(content)
    windows(content, sprites)
    materials(content)
