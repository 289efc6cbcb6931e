"""The plain maps beyond the town, which a transfer point leads to."""
import props
from content import component
from palette import AMBIENT, AUTUMN, LEAF, SAND, SKY, SLATE, STONE, SUN, TERRACOTTA, mix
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


def path(name, start, end):
    """A sandy path from where the player arrives to a sandy pad, on which the way out's green rings stand out as they
    do on the town's lane."""
    mesh = Mesh(f"{name}_path")
    (x0, z0), (x1, z1) = start, end
    mesh.add(BOX, SAND, ((x0 + x1) / 2, PATH_LIFT / 2, (z0 + z1) / 2),
             (abs(x1 - x0) + PATH_WIDTH, PATH_LIFT, abs(z1 - z0) + PATH_WIDTH))
    mesh.add(CYLINDER, mix(STONE, SAND, 0.45), (x1, PATH_LIFT, z1), (PAD_SIZE, PATH_LIFT * 2, PAD_SIZE))
    return mesh


def level(content, number, name, ground_color, trees, way_out=None):
    """A square of ground with a navigation mesh, a few trees and its light; a path to its way out where it has one,
    from where the player arrives to where the way out stands."""
    material = content.material(f"{name}_scenery", "Nimbus/Scenery")
    ground = Mesh(f"{name}_ground")
    ground.add(BOX, ground_color, (0, -0.5, 0), (SIDE, 1, SIDE))
    meshes = [ground]
    objects = [{"name": "Ground", "layer": GROUND_LAYER, "components": [
        component("MeshRenderer", mesh={"asset": f"art/{name}.glb#{ground.name}"}, materials=[material],
                  castShadows=False),
        component("MeshCollider", mesh={"asset": f"art/{name}.glb#{ground.name}"})]}]
    tree = props.tree(f"{name}_tree", trees)
    meshes.append(tree)
    for x, z in ((-9, 8), (11, 6), (-12, -9), (8, -12), (15, 15), (-16, 14)):
        objects.append({"name": "Tree", "layer": SCENERY_LAYER, "position": [x, 0, z], "components": [
            component("MeshRenderer", mesh={"asset": f"art/{name}.glb#{tree.name}"}, materials=[material])]})
    if way_out:
        way = path(name, *way_out)
        meshes.append(way)
        objects.append({"name": "Path", "layer": SCENERY_LAYER, "components": [
            component("MeshRenderer", mesh={"asset": f"art/{name}.glb#{way.name}"}, materials=[material],
                      castShadows=False)]})
    content.model(name, meshes)
    content.json(f"art/{name}.navmesh.json", box={"center": [0, 1, 0], "size": [SIDE, 8, SIDE]},
                 sources=[{"model": content.model(f"{name}_walk", [ground])["asset"]}])
    scenery = {"name": "CJ", "children": objects,
               "components": [component("NavSurface", mesh={"asset": f"art/{name}.navmesh"})]}
    light = [{"name": "Sun", "rotation": [45, 30, 0],
              "components": [component("Light", color=SUN, intensity=0.62, shadows=2, shadowStrength=0.9)]},
             {"name": "Air", "components": [
                 component("LevelLighting", ambient=AMBIENT, fog=True, fogColor=SKY, fogStart=30, fogEnd=90)]}]
    content.json(f"scene/{number}_{name}.json", type="Level", objects=[*light, scenery])


def generate(content):
    level(content, 1002, "field", LEAF, AUTUMN, (FIELD_ARRIVAL, FIELD_EXIT))
    level(content, 1003, "arena", SLATE, TERRACOTTA)
