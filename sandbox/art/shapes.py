"""Meshes built from simple solids, in the engine's space: x right, y up, z forward, angles in degrees.

A solid is a list of polygons of about unit size around the origin, each wound so that its normal points out.
"""
from math import cos, pi, radians, sin, sqrt


def add(a, b):
    return a[0] + b[0], a[1] + b[1], a[2] + b[2]


def subtract(a, b):
    return a[0] - b[0], a[1] - b[1], a[2] - b[2]


def cross(a, b):
    return a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]


def unit(vector):
    length = sqrt(sum(part * part for part in vector)) or 1
    return tuple(part / length for part in vector)


def rotate(point, angles):
    """Roll about z, then pitch about x, then yaw about y."""
    x, y, z = point
    pitch, yaw, roll = map(radians, angles)
    x, y = x * cos(roll) - y * sin(roll), x * sin(roll) + y * cos(roll)
    y, z = y * cos(pitch) - z * sin(pitch), y * sin(pitch) + z * cos(pitch)
    z, x = z * cos(yaw) - x * sin(yaw), z * sin(yaw) + x * cos(yaw)
    return x, y, z


def lathe(profile, sides, twist=0.0):
    """Turns (radius, height) pairs, given from the bottom up, about y. Each ring may be twisted against the last."""
    rings = []
    for row, (radius, height) in enumerate(profile):
        angles = [2 * pi * (side + 0.5 + row * twist) / sides for side in range(sides)]
        rings.append([(radius * sin(angle), height, radius * cos(angle)) for angle in angles])
    polygons = []
    for low, high in zip(rings, rings[1:]):
        for side in range(sides):
            after = (side + 1) % sides
            polygons += [(low[side], low[after], high[side]), (low[after], high[after], high[side])]
    return [polygon for polygon in polygons if len(set(polygon)) == 3]


def ball(sides, rings, twist=0.0):
    angles = [pi * ring / rings for ring in range(rings + 1)]
    return lathe([(round(sin(angle), 9) / 2, -cos(angle) / 2) for angle in angles], sides, twist)


def taper(top, sides, radius=0.5):
    """A cylinder whose top is that share of its bottom."""
    return lathe([(0, -0.5), (radius, -0.5), (radius * top, 0.5), (0, 0.5)], sides)


def prism(outline):
    """A convex outline in x and y, counter-clockwise as it is drawn on paper, one unit deep."""
    front = [(x, y, 0.5) for x, y in outline]
    back = [(x, y, -0.5) for x, y in outline]
    return [front, back[::-1]] + [(back[i - 1], back[i], front[i], front[i - 1]) for i in range(len(outline))]


def top_of(solid):
    """Its upper face alone, for what barely stands out of the ground."""
    return [polygon for polygon in solid if all(point[1] == 0.5 for point in polygon)]


BOX = prism([(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)])
GABLE = prism([(-0.5, -0.5), (0.5, -0.5), (0, 0.5)])
BALL = ball(12, 8)
BEAD = ball(8, 5)
BOULDER = ball(7, 4, twist=0.5)
# For what is small or far: half a boulder's triangles, and a fifth.
LUMP = ball(5, 3, twist=0.5)
BUD = ball(4, 2, twist=0.5)
CYLINDER = taper(1, 10)
CONE = taper(0, 8)


class Mesh:
    """Triangles with a colour at each vertex. `vertices` numbers each (position, normal, colour, weights)."""

    def __init__(self, name, smooth=False, uv=None):
        """`uv`, when given, maps a position to its texture coordinates."""
        self.name = name
        self.smooth = smooth
        self.uv = uv
        self.vertices = {}
        self.indices = []

    def add(self, solid, color, at=(0, 0, 0), size=1, turn=(0, 0, 0), bone=None):
        """`color` may be a function of the position, and `bone` one that gives (name, weight) pairs."""
        size = size if isinstance(size, tuple) else (size,) * 3
        places = {point: add(at, rotate([a * b for a, b in zip(point, size)], turn))
                  for polygon in solid for point in polygon}
        polygons = [[places[point] for point in polygon] for polygon in solid]
        faces = [unit(cross(subtract(b, a), subtract(c, a))) for a, b, c, *_ in polygons]
        for polygon, face, normals in zip(polygons, faces, self._normals(polygons, faces)):
            corners = []
            for point, normal in zip(polygon, normals):
                weights = bone(point) if callable(bone) else bone and ((bone, 1),)
                vertex = point, normal, color(point) if callable(color) else color, weights
                corners.append(self.vertices.setdefault(vertex, len(self.vertices)))
            for i in range(2, len(corners)):
                self.indices += corners[0], corners[i - 1], corners[i]

    def _normals(self, polygons, faces):
        if not self.smooth:
            return [[face] * len(polygon) for polygon, face in zip(polygons, faces)]
        around = {}
        for polygon, face in zip(polygons, faces):
            for point in polygon:
                around.setdefault(point, set()).add(tuple(round(part, 4) for part in face))

        def blend(point, face):
            # Faces that meet at a sharp edge keep it.
            near = [other for other in sorted(around[point]) if sum(a * b for a, b in zip(face, other)) > 0.4]
            return unit([sum(parts) for parts in zip(*near)])

        return [[blend(point, face) for point in polygon] for polygon, face in zip(polygons, faces)]
