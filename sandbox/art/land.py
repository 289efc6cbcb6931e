"""The ground of the town: a flat green in a ring of hills, with a square, lanes and a pond."""
import random
from math import atan2, cos, degrees, hypot, pi, sin

from palette import BLOSSOM, GOLD, GRASS, LEAF, MEADOW, SAND, STONE, TERRACOTTA, WHITE, mix, shade
from shapes import BOX, Mesh, lathe, top_of, taper

GREEN_RADIUS = 24
SQUARE_RADIUS = 7.5
LANE_WIDTH = 2.8
POND = (13, -11)
POND_RADIUS = 5.5
WATER_LEVEL = -0.25
SIDE = 132
CELL = 1.5
# Past the green and its edge the hills are only seen from afar, in cells four times as wide.
FINE_REACH = 30
HILL_CELL = 6


def ramp(value, start, end):
    share = min(1, max(0, (value - start) / (end - start)))
    return share * share * (3 - 2 * share)


def swell(x, z):
    """Smooth noise from about -1 to 1."""
    return 0.6 * sin(0.21 * x + 1.3 * sin(0.13 * z)) * cos(0.17 * z + 1) + 0.4 * sin(0.09 * x - 0.12 * z + 2)


def from_pond(x, z):
    return hypot(x - POND[0], z - POND[1]) + 0.7 * swell(3 * x, 3 * z)


# The lanes, along z or x and to which side: the one to the south leaves the town through its gate and climbs over
# the hills; the others end at a fence where the green does.
LANES = (("z", 1), ("z", -1), ("x", 1), ("x", -1))
WAY_OUT = ("z", -1)
ROAD_REACH = 50
LANE_REACH = GREEN_RADIUS - 1.5
GATE_ALONG = 18


def reach(lane):
    return ROAD_REACH if lane == WAY_OUT else LANE_REACH


def lane_place(lane, along, across):
    """Where a point of a lane lies, given how far along it and how far across it from its middle."""
    axis, sign = lane
    if axis == "z":
        return bend(sign * along) + sign * across, sign * along
    return sign * along, -bend(sign * along) - sign * across


def from_lane(lane, x, z):
    axis, sign = lane
    along, across = (sign * z, x - bend(z)) if axis == "z" else (sign * x, z + bend(x))
    if along < 0:
        return float("inf")
    return abs(across) if along <= reach(lane) else hypot(along - reach(lane), across)


def from_paving(x, z):
    """Negative on the square and the lanes."""
    lane = min(from_lane(lane, x, z) for lane in LANES) - LANE_WIDTH / 2
    return min(hypot(x, z) - SQUARE_RADIUS, lane)


def bend(along):
    return 1.2 * sin(0.2 * along) * ramp(abs(along), SQUARE_RADIUS, 14)


def lane_end(lane, along):
    """A place on a lane's middle, with the yaw that faces back along it to the square."""
    x, z = lane_place(lane, along, 0)
    back_x, back_z = lane_place(lane, along - 0.1, 0)
    return x, z, degrees(atan2(back_x - x, back_z - z))


def height(x, z):
    hills = ramp(hypot(x, z), GREEN_RADIUS, 60) * (8 + 4 * swell(x, z))
    return hills - 1.1 * ramp(from_pond(x, z), POND_RADIUS, POND_RADIUS - 3)


def grid_lines():
    """Where the rows and the columns of the ground's cells lie, with the width of the cells on either side."""
    hills = [FINE_REACH + HILL_CELL * i for i in range(1, round((SIDE / 2 - FINE_REACH) / HILL_CELL) + 1)]
    green = [CELL * i - FINE_REACH for i in range(round(2 * FINE_REACH / CELL) + 1)]
    lines = [-line for line in reversed(hills)] + green + hills
    return [(line, min(abs(line - other) for other in lines if other != line)) for line in lines]


def ground():
    chance = random.Random(1)
    lines = grid_lines()
    # Each corner moves by up to a quarter of its cell, so that the ground does not look ruled.
    flat = [[(x + chance.uniform(-0.27, 0.27) * width, z + chance.uniform(-0.27, 0.27) * depth)
             for x, width in lines] for z, depth in lines]
    grid = [[(x, height(x, z), z) for x, z in row] for row in flat]
    mesh = Mesh("Ground")
    for near, far in zip(grid, grid[1:]):
        for i in range(len(lines) - 1):
            for triangle in ((near[i], far[i], near[i + 1]), (near[i + 1], far[i], far[i + 1])):
                x, _, z = (sum(axis) / 3 for axis in zip(*triangle))
                color = mix(GRASS, MEADOW, ramp(swell(1.7 * x, 1.7 * z), -0.5, 1))
                color = mix(color, SAND, ramp(from_pond(x, z), POND_RADIUS + 0.3, POND_RADIUS - 0.8))
                mesh.add([triangle], shade(color, chance.uniform(0.98, 1.02)))
    return mesh


# Paving lies on the ground and barely stands out of it, so only its top is drawn.
SLAB = top_of(BOX)
STEPPING_STONE = top_of(taper(0.85, 6))


def paving():
    chance = random.Random(2)
    mesh = Mesh("Paving")
    mesh.add(lathe([(SQUARE_RADIUS + 0.2, 0), (SQUARE_RADIUS + 0.1, 0.03), (0, 0.03)], 48), shade(SAND, 0.86))
    for ring in range(7):
        radius = 2.6 + 0.76 * ring
        count = round(2 * pi * radius / 0.95)
        for i in range(count):
            angle = 2 * pi * (i + 0.5 * ring) / count
            color = mix(TERRACOTTA, SAND, 0.55) if ring in (1, 6) else mix(STONE, SAND, chance.uniform(0.3, 1))
            mesh.add(SLAB, shade(color, chance.uniform(0.96, 1.04)), (radius * sin(angle), 0.02, radius * cos(angle)),
                     (0.86, 0.05, 0.69), (0, degrees(angle), 0))
    for lane in LANES:
        add_lane(mesh, chance, lane)
    return mesh


def add_lane(mesh, chance, lane):
    def point(along, across, lift):
        x, z = lane_place(lane, along, across)
        return x, height(x, z) + lift * (1 + 5 * ramp(along, GREEN_RADIUS - 2, GREEN_RADIUS + 4)), z

    edges = [[point(along, side * (LANE_WIDTH / 2 + chance.uniform(-0.12, 0.12)), 0.015) for side in (-1, 1)]
             for along in range(int(SQUARE_RADIUS), int(reach(lane)) + 1)]
    for near, far in zip(edges, edges[1:]):
        mesh.add([(near[0], far[0], far[1], near[1])], shade(SAND, chance.uniform(0.985, 1.015)))
    for step in range(26):
        size = chance.uniform(0.35, 0.7)
        mesh.add(STEPPING_STONE, mix(STONE, SAND, 0.45), point(8.3 + 0.55 * step, chance.uniform(-1, 1), 0.02),
                 (size, 0.03 + 0.001 * step, size * 0.8), (0, chance.uniform(0, 360), 0))


# Seen from above: a blade open at its foot, and a bloom without its underside.
FLOWER_BLADE = lathe([(0.5, -0.5), (0, 0.5)], 3)
FLOWER_BLOOM = lathe([(0.5, 0), (0, 0.25)], 5)


def flowers():
    chance = random.Random(3)
    mesh = Mesh("Flowers")
    blade, bloom = FLOWER_BLADE, FLOWER_BLOOM
    for _ in range(200):
        centre = chance.uniform(-27, 27), chance.uniform(-27, 27)
        color = chance.choice((WHITE, GOLD, BLOSSOM, None, None))
        for _ in range(4):
            x, z = (axis + chance.uniform(-0.5, 0.5) for axis in centre)
            if from_paving(x, z) > 0.4 and from_pond(x, z) > POND_RADIUS:
                y = height(x, z)
                mesh.add(blade, mix(LEAF, GRASS, 0.5), (x, y + 0.12, z), (0.12, 0.3, 0.12),
                         (chance.uniform(0, 18), degrees(atan2(x - centre[0], z - centre[1])), 0))
                if color:
                    mesh.add(bloom, color, (x, y + 0.25, z), 0.2)
    return mesh


def water():
    mesh = Mesh("Water")
    mesh.add(lathe([(1, 0), (0, 0)], 16), WHITE)
    return mesh
