"""The buildings, plants and furniture of the town. Each stands on the origin and faces +z."""
import random
from math import atan2, degrees, hypot

from palette import (CREAM, GOLD, INK, LEAF, PINE, RED, ROCK, SKY, SLATE, STONE, TEAL, TERRACOTTA, TIMBER, WHITE, WOOD,
                     mix, shade)
from shapes import BOULDER, BOX, BUD, CONE, CYLINDER, GABLE, LUMP, Mesh, add, lathe, rotate, taper


def rising(color, bottom, top, dark=0.78, light=1.1):
    """Darker towards the ground, where less of the sky reaches."""
    return lambda point: shade(color, dark + (light - dark) * min(1, max(0, (point[1] - bottom) / (top - bottom))))


def add_window(mesh, at, yaw, shutter):
    for color, offset, size in ((TIMBER, (0, 0, 0), (0.8, 0.9, 0.1)),
                                (mix(SKY, SLATE, 0.35), (0, 0, 0.02), (0.62, 0.72, 0.1)),
                                (CREAM, (0, 0, 0.04), (0.05, 0.72, 0.1)), (CREAM, (0, 0, 0.04), (0.62, 0.05, 0.11)),
                                (shutter, (-0.54, 0, 0), (0.26, 0.86, 0.12)),
                                (shutter, (0.54, 0, 0), (0.26, 0.86, 0.12)),
                                (WOOD, (0, -0.54, 0.1), (0.9, 0.18, 0.26))):
        mesh.add(BOX, color, add(at, rotate(offset, (0, yaw, 0))), size, (0, yaw, 0))
    for x, color in ((-0.28, RED), (0, LEAF), (0.28, GOLD)):
        mesh.add(BUD, color, add(at, rotate((x, -0.4, 0.14), (0, yaw, 0))), 0.26)


def add_roof(mesh, color, width, depth, eaves, rise):
    rows = 5
    slope = degrees(atan2(rise, width / 2))
    length = (hypot(rise, width / 2) + 0.5) / rows
    for side in (-1, 1):
        for row in range(rows):
            place = add((0, eaves + rise + 0.12, 0), rotate((side * length * (row + 0.5), 0, 0), (0, 0, -side * slope)))
            mesh.add(BOX, shade(color, 1.04 - 0.035 * row - 0.04 * (row % 2)), place,
                     (length * 1.12, 0.14, depth + 0.8 + 0.03 * (row % 2)), (0, 0, -side * (slope - 7)))
    mesh.add(BOX, shade(color, 0.8), (0, eaves + rise + 0.12, 0), (0.3, 0.3, depth + 0.95), (0, 0, 45))


def house(name, roof, shutter, width, depth, floors):
    """Gives the mesh and the top of its chimney."""
    mesh = Mesh(name)
    eaves = 0.4 + 2.1 * floors
    rise = width * 0.45
    front = depth / 2
    mesh.add(BOX, STONE, (0, 0.2, 0), (width + 0.25, 0.5, depth + 0.25))
    mesh.add(BOX, rising(CREAM, 0, eaves, 0.9, 1), (0, eaves / 2, 0), (width, eaves, depth))
    mesh.add(GABLE, CREAM, (0, eaves + rise / 2, 0), (width, rise, depth))
    for x in (-1, 1):
        for z in (-1, 1):
            mesh.add(BOX, TIMBER, (x * width / 2, eaves / 2, z * front), (0.22, eaves, 0.22))
    for floor in range(floors):
        y = 1.55 + 2.1 * floor
        mesh.add(BOX, TIMBER, (0, y + 0.88, 0), (width + 0.14, 0.18, depth + 0.14))
        for x in (-1, 1):
            add_window(mesh, (x * width / 2, y, 0), 90 * x, shutter)
            add_window(mesh, (x * width / 4, y, -front), 180, shutter)
            if floor or x > 0:
                add_window(mesh, (x * width * 0.23, y, front), 0, shutter)
    door = -width * 0.22
    mesh.add(BOX, TIMBER, (door, 1.15, front), (1.2, 1.95, 0.14))
    mesh.add(BOX, shutter, (door, 1.1, front + 0.03), (0.94, 1.8, 0.14))
    mesh.add(LUMP, GOLD, (door + 0.3, 1.1, front + 0.13), 0.12)
    mesh.add(BOX, STONE, (door, 0.1, front + 0.35), (1.4, 0.24, 0.7))
    for color, size in ((TIMBER, (0.75, depth + 0.1, 0.75)), (GOLD, (0.52, depth + 0.16, 0.52))):
        mesh.add(CYLINDER, color, (0, eaves + rise * 0.38, 0), size, (90, 0, 0))
    add_roof(mesh, roof, width, depth, eaves, rise)
    chimney = (width * 0.25, eaves + rise + 0.5, -depth * 0.2)
    mesh.add(BOX, STONE, add(chimney, (0, -0.9, 0)), (0.6, 1.8, 0.6))
    mesh.add(BOX, ROCK, chimney, (0.78, 0.18, 0.78))
    return mesh, chimney


def windmill():
    mesh = Mesh("Windmill")
    mesh.add(taper(0.95, 8), STONE, (0, 0.4, 0), (4.6, 1.2, 4.6))
    mesh.add(taper(0.68, 8), rising(CREAM, 0, 6, 0.9, 1), (0, 3.5, 0), (4.2, 6, 4.2))
    mesh.add(CONE, TERRACOTTA, (0, 7.6, 0), (4, 2.4, 4))
    mesh.add(BOX, TEAL, (0, 1.1, 2.0), (1, 2, 0.4))
    mesh.add(CYLINDER, TIMBER, (0, 6, 1.7), (0.4, 1.4, 0.4), (90, 0, 0))
    add_window(mesh, (0, 3.6, 1.66), 0, TEAL)
    return mesh


def sails():
    mesh = Mesh("Sails")
    for roll in range(0, 360, 90):
        mesh.add(BOX, TIMBER, rotate((0, 1.9, 0), (0, 0, roll)), (0.14, 3.8, 0.14), (0, 0, roll))
        mesh.add(BOX, WHITE, rotate((0.5, 2.35, 0), (0, 0, roll)), (0.9, 2.7, 0.04), (0, 0, roll))
        for y in (1, 1.9, 2.8, 3.7):
            mesh.add(BOX, WOOD, rotate((0.5, y, 0), (0, 0, roll)), (1, 0.07, 0.09), (0, 0, roll))
    return mesh


def fountain():
    mesh = Mesh("Fountain")
    mesh.add(lathe([(2.25, 0), (2.25, 0.16), (2.05, 0.16), (2.05, 0.6), (1.75, 0.6), (1.75, 0.15), (0, 0.15)], 12),
             STONE)
    mesh.add(lathe([(0.55, 0.1), (0.28, 0.7), (0.24, 1.2), (0.9, 1.5), (0.9, 1.62), (0.75, 1.62), (0.16, 1.5),
                    (0.12, 2)], 8),
             mix(STONE, WHITE, 0.4))
    mesh.add(BOULDER, GOLD, (0, 2.1, 0), 0.42)
    return mesh


def stall(name, stripe, wares):
    mesh = Mesh(name)
    mesh.add(BOX, WOOD, (0, 0.4, 0.2), (2.4, 0.8, 1))
    for x in (-1.2, 1.2):
        for z, height in ((0.7, 2.0), (-0.7, 2.4)):
            mesh.add(BOX, TIMBER, (x, height / 2, z), (0.1, height, 0.1))
    for i in range(7):
        color = CREAM if i % 2 else stripe
        mesh.add(BOX, color, (0.4 * (i - 3), 2.24, 0), (0.4, 0.06, 1.9), (16, 0, 0))
        mesh.add(BOX, color, (0.4 * (i - 3), 1.87, 0.91), (0.4, 0.24, 0.04))
    for i in range(18):
        mesh.add(BUD, wares[i // 6], (-1 + 0.25 * (i // 2), 0.9, 0.15 + 0.28 * (i % 2)), 0.26)
    return mesh


def lamp():
    mesh = Mesh("Lamp")
    iron = mix(INK, SLATE, 0.3)
    mesh.add(lathe([(0.2, 0), (0.17, 0.3), (0.06, 0.45), (0.05, 2.2), (0.16, 2.3), (0, 2.3)], 6), iron)
    mesh.add(taper(1.4, 6), mix(GOLD, WHITE, 0.4), (0, 2.48, 0), (0.28, 0.38, 0.28))
    mesh.add(taper(0, 6), iron, (0, 2.8, 0), (0.58, 0.28, 0.58))
    return mesh


def fence():
    mesh = Mesh("Fence")
    for x in (-0.75, -0.25, 0.25, 0.75):
        mesh.add(BOX, CREAM, (x, 0.35, 0), (0.16, 0.7, 0.06))
        mesh.add(GABLE, CREAM, (x, 0.76, 0), (0.16, 0.12, 0.06))
    for y in (0.25, 0.55):
        mesh.add(BOX, CREAM, (0, y, -0.04), (2, 0.08, 0.05))
    return mesh


def gate():
    """The town's gate, which a lane passes under: two stone pillars with pennants and a beam that a sign hangs from.
    The sign shows a green hill under the sun, where the lane leads."""
    mesh = Mesh("Gate")
    for x in (-2, 2):
        mesh.add(BOX, rising(STONE, 0, 3), (x, 1.5, 0), (0.6, 3, 0.6))
        mesh.add(BOX, shade(STONE, 1.1), (x, 3.1, 0), (0.8, 0.2, 0.8))
        mesh.add(BOX, TIMBER, (x, 4.0, 0), (0.08, 1.4, 0.08))
        mesh.add(GABLE, TEAL, (x + 0.35, 4.35, 0), (0.6, 0.5, 0.04), (0, 0, -90))
    mesh.add(BOX, TIMBER, (0, 3.4, 0), (5, 0.36, 0.46))
    for x in (-0.8, 0.8):
        mesh.add(BOX, INK, (x, 3.06, 0.1), (0.05, 0.32, 0.05))
    mesh.add(BOX, WOOD, (0, 2.6, 0.1), (2.2, 0.9, 0.1))
    mesh.add(GABLE, LEAF, (0, 2.45, 0.16), (1.6, 0.5, 0.04))
    mesh.add(taper(1, 8), GOLD, (0.5, 2.8, 0.16), (0.34, 0.04, 0.34), (90, 0, 0))
    return mesh


def barrel():
    mesh = Mesh("Barrel")
    mesh.add(lathe([(0.32, 0), (0.4, 0.3), (0.4, 0.6), (0.32, 0.9), (0, 0.86)], 9), WOOD)
    for y in (0.25, 0.65):
        mesh.add(taper(1, 9), TIMBER, (0, y, 0), (0.82, 0.07, 0.82))
    return mesh


def clump(mesh, color, lumps, solid=BOULDER, at=(0, 0, 0)):
    chance = random.Random(mesh.name)
    top = max(y + size / 2 for _, y, _, size in lumps)
    bottom = min(y - size / 2 for _, y, _, size in lumps)
    for x, y, z, size in lumps:
        mesh.add(solid, rising(color, at[1] + bottom, at[1] + top), add(at, (x, y, z)), (size, size * 0.9, size),
                 (chance.uniform(-25, 25), chance.uniform(0, 360), 0))
    return mesh


# The lumps of a broad-leaved tree's crown, and the fewer and coarser ones of a tree seen only from afar, which keep
# its outline.
CROWN = ((0, 3.1, 0, 2.9), (0.95, 2.4, 0.3, 1.9), (-0.9, 2.5, 0.45, 1.8), (-0.1, 2.4, -0.95, 1.9))
FAR_CROWN = ((0, 3.1, 0, 2.9), (0.75, 2.4, 0.4, 2.1), (-0.7, 2.45, -0.45, 2.1))


def add_tree(mesh, color, far=False, at=(0, 0, 0)):
    mesh.add(lathe([(0.4, -0.4), (0.22, 0.4), (0.16, 2.2)], 4 if far else 6), TIMBER, at)
    return clump(mesh, color, FAR_CROWN if far else CROWN, LUMP if far else BOULDER, at)


def tree(name, color, far=False):
    return add_tree(Mesh(name), color, far)


def pine(name="Pine", far=False):
    """Far off it has three tiers of six sides in place of four of seven."""
    mesh = Mesh(name)
    tiers, sides = (3, 6) if far else (4, 7)
    mesh.add(taper(0.6, 4 if far else 6), TIMBER, (0, 0.4, 0), (0.5, 1.8, 0.5))
    for tier in range(tiers):
        width = 3 - 0.6 * tier * 4 / tiers
        mesh.add(taper(0, sides), rising(PINE, 1, 5, 0.85, 1.25), (0, 1.9 + 0.85 * tier * 4 / tiers, 0),
                 (width, 1.8, width), (0, 25 * tier, 0))
    return mesh


def bush():
    return clump(Mesh("Bush"), LEAF, ((0, 0.35, 0, 1.2), (0.55, 0.25, 0.15, 0.8), (-0.5, 0.22, 0.2, 0.7)), LUMP)


def rock():
    return clump(Mesh("Rock"), ROCK, ((0, 0.15, 0, 1.1), (0.6, 0.05, 0.3, 0.55)), LUMP)
