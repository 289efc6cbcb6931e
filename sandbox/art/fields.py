"""The plain maps beyond the town, which a transfer point leads to."""
import props
from content import component
from palette import AMBIENT, AUTUMN, LEAF, SKY, SLATE, SUN, TERRACOTTA
from shapes import BOX, Mesh

GROUND_LAYER = 11
SCENERY_LAYER = 14
SIDE = 40


def level(content, number, name, ground_color, trees):
    """A square of ground with a navigation mesh, a few trees and its light."""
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
    level(content, 1002, "field", LEAF, AUTUMN)
    level(content, 1003, "arena", SLATE, TERRACOTTA)
