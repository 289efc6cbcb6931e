"""The pictures of the fight views: the common atlas with the fighters' portraits, the buff-state icons, and the
language atlas's images of dodges, blocks and buffs."""
import math

import ui
from battlers import ASH, DUSK
from palette import EMBER, GOLD, LEAF, PINE, RED, SLATE, TEAL, WATER

# The hero table's icons name the portraits.
PORTRAITS = {"1011": (GOLD, EMBER), "1012": (WATER, SLATE), "1013": (LEAF, PINE), "1014": (DUSK, TEAL),
             "1015": (ASH, RED)}
PORTRAIT = 48
COMMON_ATLAS = "6002_common"
BUFF_STATE_ATLAS = "6014_buffstates"
LANGUAGE_ATLAS = "9999_lanimages"


def byte_colour(colour):
    return tuple(round(255 * channel) for channel in colour)


def portrait(face, rim):
    """A round face with two eyes, over the creature's colours."""
    face, rim = byte_colour(face), byte_colour(rim)

    def pixel(u, v, w, h):
        x, y = u - w / 2, v - h / 2
        d = math.hypot(x, y) - w / 2 + 1
        colour = ui.mix(face, rim, (d + 5) / 3)
        for side in (-1, 1):
            if math.hypot(x - side * 7, y - 3) < 3.2:
                colour = (40, 34, 52)
        if abs(math.hypot(x, y + 4) - 7) < 1.2 and y < -5:
            colour = (40, 34, 52)
        return colour + (round(255 * ui.edge(d)),)
    return pixel


def badge(colour, mark):
    """A round badge with a white mark: "up" an arrow, "shield" a shield, "flame" a flame, "swoosh" a curve."""
    colour = byte_colour(colour)

    def inside(x, y):
        if mark == "up":
            return (abs(x) < 9 - (y - 2) * 0.9 and 2 < y < 11) or (abs(x) < 3 and -10 < y <= 2)
        if mark == "shield":
            return abs(x) < 9 - max(0, -y - 1) * 0.8 and y < 9
        if mark == "flame":
            return math.hypot(x, y + 3) < 7 or (abs(x) < 6 - (y - 2) * 0.6 and 2 <= y < 12)
        return abs(math.hypot(x + 8, y) - 12) < 2.5 and x > -6

    def pixel(u, v, w, h):
        x, y = (u - w / 2) * 32 / w, (v - h / 2) * 32 / h
        d = math.hypot(x, y) - 15
        shade = ui.mix(colour, (255, 255, 255), 0.25 - y / 60)
        return ((250, 250, 250) if inside(x, y) else shade) + (round(255 * ui.edge(d)),)
    return pixel


def atlas(content, path, side, pictures):
    """Lays (name, width, height, painter) out in rows on a square sheet of that side."""
    regions = []
    x = y = row = 0
    for name, w, h, painter in pictures:
        if x + w > side:
            x, y, row = 0, y + row, 0
        regions.append((name, x, y, w, h, painter))
        x, row = x + w, max(row, h)
    texture = content.png(f"ui/{path}.png", ui.sheet(side, side, [region[1:] for region in regions]))
    sprites = [{"name": name, "rect": [x, y, w, h]} for name, x, y, w, h, _ in regions]
    return texture, sprites


def generate(content):
    # The common atlas is the UI sheet's, with the portraits in its free lower half.
    skin = [(name, x, y, w, h, ui.PAINTERS[name]) for name, (x, y, w, h, _) in ui.SPRITES.items()]
    faces = [(name, PORTRAIT * i, 0, PORTRAIT, PORTRAIT, portrait(face, rim))
             for i, (name, (face, rim)) in enumerate(PORTRAITS.items())]
    texture = content.png("ui/common.png", ui.sheet(ui.SHEET, ui.SHEET, [region[1:] for region in skin + faces]))
    sprites = [{"name": name, "rect": [x, y, w, h], "border": [ui.SPRITES[name][4]] * 4} for name, x, y, w, h, _ in
               skin] + [{"name": name, "rect": [x, y, w, h]} for name, x, y, w, h, _ in faces]
    content.json(f"uiresources/{COMMON_ATLAS}.json", type="SpriteAtlas", texture=texture, sprites=sprites)

    # The buff-state table's icons.
    states = [("1", 32, 32, badge(RED, "flame")), ("2", 32, 32, badge(LEAF, "up")), ("3", 32, 32, badge(SLATE, "shield"))]
    texture, sprites = atlas(content, BUFF_STATE_ATLAS, 128, states)
    content.json(f"uiresources/{BUFF_STATE_ATLAS}.json", type="SpriteAtlas", texture=texture, sprites=sprites)

    # Buff images are named for the buff's kind and side; "pz-50" stands in the kill and power flow.
    images = [("doge-0-0", 64, 32, badge(WATER, "swoosh")), ("block-0-0", 64, 32, badge(SLATE, "shield")),
              ("pz-50", 32, 32, badge(GOLD, "up")), ("302-0-2", 32, 32, badge(RED, "flame")),
              ("102-0-1", 32, 32, badge(LEAF, "up")), ("103-0-1", 32, 32, badge(SLATE, "shield"))]
    texture, sprites = atlas(content, LANGUAGE_ATLAS, 128, images)
    content.json(f"uiresources/{LANGUAGE_ATLAS}.json", type="SpriteAtlas", texture=texture, sprites=sprites)
