"""The fighters of the shown battle: four creatures and the boss, on the creature skeleton, with every clip that a
battle plays (the entrance, the skills, the ultimate, the daze, the death and the cheer)."""
from beasts import Beast
from palette import CREAM, EMBER, GOLD, INK, LEAF, MEADOW, PINE, RED, SLATE, TEAL, TIMBER, WATER, WHITE, rgb
from rig import LOOP, ONCE, SIDES, bone, eased, wave, write_character
from shapes import BALL, BEAD, CONE, lathe

DUSK = rgb("#7a5aa8")
LILAC = rgb("#c8b0e8")
ASH = rgb("#4a4450")
# Model ids, which are also the heroes' looks.
SPARKPUP, TIDEHORN, MOSSBACK, DUSKPAW, CINDERKING = 220011, 220012, 220013, 220014, 220015


def legs(front, back):
    return {f"{side} {hip}": (angle, 0, 0) for side, _ in SIDES for hip, angle in (("UpperArm", front), ("Thigh", back))}


def battle_motions(beast):
    """The creature's own motions, and those of a battle."""
    height = beast.height
    ready = {"move": (0, -0.08 * height, 0), "": (10, 0, 0), "Head": (-10, 0, 0)} | legs(-35, 5)
    crouch = {"move": (0, -0.3 * height, 0), "": (15, 0, 0), "Head": (5, 0, 0)} | legs(-15, 15)
    hop = {"move": (0, 0.7 * height, 0), "": (-15, 0, 0), "Head": (-30, 0, 0), "Tail": (40, 0, 0)} | legs(-55, 45)
    rear = {"move": (0, 0.5 * height, -0.2 * height), "": (-40, 0, 0), "Head": (-25, 0, 0)} | legs(-80, 10)
    slam = {"move": (0, -0.15 * height, 0.3 * height), "": (18, 0, 0), "Head": (10, 0, 0)} | legs(-20, 15)
    buried = {"move": (0, -0.7 * height, 0), "": (25, 0, 0), "Head": (30, 0, 0)} | legs(-10, 10)
    return beast.motions() | {
        "Win": (1.2, ONCE, eased((0, ready), (0.2, crouch), (0.4, hop), (0.6, ready), (0.75, hop), (1, ready))),
        "Cast": (1.4, ONCE, eased((0, ready), (0.35, rear), (0.6, rear), (0.75, slam), (1, ready))),
        "Appear": (1.5, ONCE, eased((0, buried), (0.5, rear), (0.8, slam), (1, ready))),
        "Faint": (1.0, LOOP, lambda phase: {"move": (0, -0.1 * height, 0), "": (0, 0, 8 * wave(phase)),
                                            "Head": (35, 15 * wave(phase), 0)}),
    }


def pup(body, belly, accent):
    """A small quick creature with pointed ears and a crest."""
    beast = Beast(height=0.36, reach=0.17, stance=0.12, head=(0, 0.64, 0.25))
    beast.mesh.add(BALL, body, (0, 0.37, 0), (0.4, 0.38, 0.62), bone=bone("Spine"))
    beast.mesh.add(BALL, belly, (0, 0.33, 0.18), (0.32, 0.3, 0.3), bone=bone("Spine1"))
    beast.add_legs(body, INK, 0.058)
    beast.on_head(BALL, body, (0, 0.03, 0), (0.54, 0.45, 0.46))
    beast.on_head(BALL, belly, (0, -0.07, 0.09), (0.4, 0.22, 0.34))
    beast.on_head(BEAD, INK, (0, -0.03, 0.3), (0.07, 0.05, 0.05))
    beast.add_eyes(0.12, 0.06, 0.19, 0.11)
    for _, x in SIDES:
        beast.on_head(CONE, body, (0.18 * x, 0.32, -0.02), (0.22, 0.34, 0.13), (0, 0, -20 * x))
    beast.on_head(CONE, accent, (0, 0.3, 0.06), (0.09, 0.28, 0.22), (-20, 0, 0))
    tail = lathe([(0, 0), (0.06, 0.1), (0.08, 0.3), (0, 0.5)], 8)
    beast.mesh.add(tail, accent, (0, 0.4, -0.3), turn=(-50, 0, 0), bone=bone("Tail"))
    return beast


def horned(body, wool, horn, height=0.62):
    """A heavy creature with curled horns."""
    scale = height / 0.62
    beast = Beast(height=height, reach=0.3 * scale, stance=0.18 * scale, head=(0, 0.98 * scale, 0.52 * scale))
    beast.mesh.add(BALL, wool, (0, 0.64 * scale, 0), tuple(part * scale for part in (0.62, 0.6, 1.05)),
                   bone=bone("Spine"))
    beast.mesh.add(BALL, body, (0, 0.75 * scale, 0.42 * scale), tuple(part * scale for part in (0.42, 0.48, 0.4)),
                   bone=bone("Spine1"))
    beast.add_legs(body, TIMBER, 0.07 * scale)
    beast.on_head(BALL, body, (0, 0, 0.06 * scale), tuple(part * scale for part in (0.38, 0.38, 0.44)))
    beast.on_head(BEAD, INK, (0, -0.04 * scale, 0.3 * scale), (0.07 * scale, 0.04 * scale, 0.04 * scale))
    beast.add_eyes(0.11 * scale, 0.06 * scale, 0.22 * scale, 0.08 * scale)
    for _, x in SIDES:
        for step in range(7):
            turn = step / 7
            curl = (0.16 - 0.07 * turn) * scale
            place = ((0.15 * scale + 0.17 * scale * turn) * x, 0.04 * scale + curl * wave(turn, 0.2),
                     -0.05 * scale - curl * wave(turn, -0.05))
            beast.on_head(BEAD, horn, place, (0.18 - 0.09 * turn) * scale)
    return beast


def cinder_king():
    """The boss: a horned creature twice as heavy, with a crown of flames."""
    king = horned(ASH, rgb("#6a5a64"), GOLD, height=0.8)
    for index in range(5):
        x = (index - 2) * 0.08
        king.on_head(CONE, RED if index % 2 else EMBER, (x, 0.3, 0), (0.07, 0.2 + 0.06 * (index % 2), 0.07))
    king.mesh.add(BALL, RED, (0, 0.95, -0.1), (0.4, 0.14, 0.5), bone=bone("Spine"))
    return king


def generate(content):
    creatures = ((SPARKPUP, "Sparkpup", pup(GOLD, CREAM, EMBER), 0.4, 1.0),
                 (TIDEHORN, "Tidehorn", horned(WATER, WHITE, SLATE), 0.55, 1.4),
                 (MOSSBACK, "Mossback", horned(LEAF, MEADOW, PINE), 0.55, 1.4),
                 (DUSKPAW, "Duskpaw", pup(DUSK, LILAC, TEAL), 0.4, 1.0),
                 (CINDERKING, "Cinderking", cinder_king(), 0.7, 1.8))
    for number, name, beast, radius, height in creatures:
        write_character(content, number, name, beast.mesh, beast.bones, battle_motions(beast), radius, height)


# The colours of the portraits, by model.
PORTRAITS = {SPARKPUP: (GOLD, EMBER), TIDEHORN: (WATER, SLATE), MOSSBACK: (LEAF, PINE), DUSKPAW: (DUSK, TEAL),
             CINDERKING: (ASH, RED)}
