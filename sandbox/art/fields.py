"""The plain maps beyond the town, which a transfer point leads to: a meadow walled in by wooded hills."""
import random
from math import cos, hypot, pi, sin

import land
import camera
import props
from content import component
from palette import (AMBIENT, AUTUMN, BLOSSOM, GOLD, GRASS, LEAF, MEADOW, SAND, SKY, SLATE, STONE, SUN, TERRACOTTA,
                     WHITE, mix, shade)
from shapes import BOX, CYLINDER, Mesh

GROUND_LAYER = 11
SCENERY_LAYER = 14
SIDE = 40
# Where the game server puts a player who comes into the field, and the field's way out, as its row in the level
# entries places it: ahead of him, where the camera that looks over his shoulder shows it as he arrives.
FIELD_ARRIVAL = (0, -4)
FIELD_EXIT = (0, -12)
PATH_WIDTH = 2.2
PAD_SIZE = 3.6
# Just over the ground, which it covers without being walked on: the ground's own mesh stays the walkable one.
PATH_LIFT = 0.015
# The ground reaches past the fog's end; beyond the walkable square it rises into hills.
LAND_SIDE = 120
LAND_CELL = 3
HILLS_START = SIDE / 2 + 2
HILLS_HEIGHT = 9
# Trees stand on the hills in a ring, a few nearer on the meadow; bushes and rocks keep clear of the path.
WOOD = 70
WOOD_NEAREST = SIDE / 2 + 3
WOOD_FARTHEST = 48
BUSHES = 14


def hill_height(x, z):
    edge = max(abs(x), abs(z))
    return land.ramp(edge, HILLS_START, LAND_SIDE / 2 - 6) * HILLS_HEIGHT * (1 + 0.35 * land.swell(x, z))


def ground(name, color):
    """Flat where it is walked, and with a meadow's patches of colour."""
    chance = random.Random(name)
    steps = [LAND_CELL * i - LAND_SIDE / 2 for i in range(round(LAND_SIDE / LAND_CELL) + 1)]
    # The corners inside move by up to a quarter of a cell, so that the ground does not look ruled.
    jitter = [0] + [LAND_CELL / 4] * (len(steps) - 2) + [0]
    grid = [[(x + chance.uniform(-a, a), 0, z + chance.uniform(-b, b)) for x, a in zip(steps, jitter)]
            for z, b in zip(steps, jitter)]
    grid = [[(x, hill_height(x, z), z) for x, _, z in row] for row in grid]
    mesh = Mesh(f"{name}_ground")
    for near, far in zip(grid, grid[1:]):
        for i in range(len(steps) - 1):
            for triangle in ((near[i], far[i], near[i + 1]), (near[i + 1], far[i], far[i + 1])):
                x, _, z = (sum(axis) / 3 for axis in zip(*triangle))
                patch = mix(color, mix(GRASS, MEADOW, 0.5), land.ramp(land.swell(1.7 * x, 1.7 * z), -0.4, 1) * 0.6)
                mesh.add([triangle], shade(patch, chance.uniform(0.97, 1.03)))
    return mesh


def path(name, start, end):
    """A sandy path from where the player arrives to a sandy pad, on which the way out's green rings stand out as they
    do on the town's lane."""
    mesh = Mesh(f"{name}_path")
    (x0, z0), (x1, z1) = start, end
    mesh.add(BOX, SAND, ((x0 + x1) / 2, PATH_LIFT / 2, (z0 + z1) / 2),
             (abs(x1 - x0) + PATH_WIDTH, PATH_LIFT, abs(z1 - z0) + PATH_WIDTH))
    mesh.add(CYLINDER, mix(STONE, SAND, 0.45), (x1, PATH_LIFT, z1), (PAD_SIZE, PATH_LIFT * 2, PAD_SIZE))
    return mesh


def flowers(name, way_out):
    """Tufts and blooms over the meadow, kept off the path."""
    chance = random.Random(f"{name}_flowers")
    mesh = Mesh(f"{name}_flowers")
    blade, bloom = land.FLOWER_BLADE, land.FLOWER_BLOOM
    (x0, z0), (x1, z1) = way_out or ((0, 0), (0, 0))
    for _ in range(90):
        centre = chance.uniform(-18, 18), chance.uniform(-18, 18)
        color = chance.choice((WHITE, GOLD, BLOSSOM, None))
        on_path = way_out and abs(centre[0] - x0) < PATH_WIDTH + 1 and min(z0, z1) - 3 < centre[1] < max(z0, z1) + 2
        if on_path:
            continue
        for _ in range(4):
            x, z = (axis + chance.uniform(-0.5, 0.5) for axis in centre)
            mesh.add(blade, mix(LEAF, GRASS, 0.5), (x, 0.12, z), (0.12, 0.3, 0.12), (chance.uniform(0, 18), 0, 0))
            if color:
                mesh.add(bloom, color, (x, 0.25, z), 0.2)
    return mesh


def placements(name, way_out):
    """Where each tree, bush and rock stands, with its turn and size."""
    chance = random.Random(f"{name}_places")
    places = []
    while len(places) < WOOD:
        angle = chance.uniform(0, 2 * pi)
        reach = chance.uniform(WOOD_NEAREST, WOOD_FARTHEST)
        x, z = reach * sin(angle), reach * cos(angle)
        if max(abs(x), abs(z)) > WOOD_NEAREST:
            places.append(("far", x, z))
    # Nearer trees, at the meadow's edge, leave the way out and the view of it open.
    for x, z in ((-9, 8), (11, 6), (-14, -9), (9, -15), (15, 15), (-16, 14), (16, -4), (-6, 17), (4, 16)):
        places.append(("near", x, z))
    clear = way_out and (lambda x, z: abs(x) > PATH_WIDTH + 2 or z > 2 or z < FIELD_EXIT[1] - 4)
    while sum(kind == "bush" for kind, *_ in places) < BUSHES:
        x, z = chance.uniform(-17, 17), chance.uniform(-17, 17)
        far_from_trees = all(hypot(x - a, z - b) > 2.5 for _, a, b in places)
        if far_from_trees and (not clear or clear(x, z)) and hypot(x, z) > 5:
            places.append(("bush", x, z))
    return [(kind, x, z, chance.uniform(0, 360), chance.uniform(0.85, 1.2)) for kind, x, z in places]


def level(content, number, name, ground_color, trees, way_out=None):
    """A meadow with a navigation mesh, ringed by wooded hills, and its light; a path to its way out where it has one,
    from where the player arrives to where the way out stands."""
    material = content.material(f"{name}_scenery", "Nimbus/Scenery")
    walk = Mesh(f"{name}_walk")
    walk.add(BOX, ground_color, (0, -0.5, 0), (SIDE, 1, SIDE))
    land_mesh = ground(name, ground_color)
    meshes = [land_mesh, walk, flowers(name, way_out)]
    kinds = {"near": [props.tree(f"{name}_tree", trees), props.tree(f"{name}_oak", LEAF), props.pine(f"{name}_pine")],
             "far": [props.tree(f"{name}_far_tree", trees, far=True), props.pine(f"{name}_far_pine", far=True),
                     props.pine(f"{name}_far_pine", far=True)],
             "bush": [props.bush(), props.bush(), props.rock()]}
    for choices in kinds.values():
        meshes += list({mesh.name: mesh for mesh in choices}.values())

    def shown(mesh, **fields):
        return component("MeshRenderer", mesh={"asset": f"art/{name}.glb#{mesh.name}"}, materials=[material], **fields)

    # The flat square under the meadow takes the clicks, so that a click on a hill sends the trainer nowhere.
    objects = [{"name": "Ground", "layer": GROUND_LAYER, "components": [
        shown(land_mesh, castShadows=False), component("MeshCollider", mesh={"asset": f"art/{name}.glb#{walk.name}"})]},
               {"name": "Flowers", "layer": GROUND_LAYER, "components": [shown(meshes[2], castShadows=False)]}]
    for i, (kind, x, z, yaw, size) in enumerate(placements(name, way_out)):
        mesh = kinds[kind][i % 3]
        objects.append({"name": mesh.name, "layer": SCENERY_LAYER, "position": [x, hill_height(x, z), z],
                        "rotation": [0, yaw, 0], "scale": [size] * 3,
                        "components": [shown(mesh, castShadows=kind != "far")]})
    if way_out:
        way = path(name, *way_out)
        meshes.append(way)
        objects.append({"name": "Path", "layer": SCENERY_LAYER, "components": [shown(way, castShadows=False)]})
    content.model(name, meshes)
    content.json(f"art/{name}.navmesh.json", box={"center": [0, 1, 0], "size": [SIDE, 8, SIDE]},
                 sources=[{"model": content.model(f"{name}_walk", [walk])["asset"]}])
    scenery = {"name": "CJ", "children": objects,
               "components": [component("NavSurface", mesh={"asset": f"art/{name}.navmesh"})]}
    light = [{"name": "Sun", "rotation": [45, 30, 0],
              "components": [component("Light", color=SUN, intensity=0.62, shadows=2, shadowStrength=0.9,
                                       cullingMask=camera.NOT_PORTRAITS)]},
             {"name": "Air", "components": [
                 component("LevelLighting", ambient=AMBIENT, fog=True, fogColor=SKY, fogStart=30, fogEnd=90)]}]
    content.json(f"scene/{number}_{name}.json", type="Level", objects=[*light, scenery])


def generate(content):
    level(content, 1002, "field", LEAF, AUTUMN, (FIELD_ARRIVAL, FIELD_EXIT))
    level(content, 1003, "arena", SLATE, TERRACOTTA)
