"""The pieces of the exploration board: a room with four doors and walls that are revealed, and a road of planks.
The rooms are islands afloat in the sky."""
import random
from math import cos, pi, sin

import camera
import props
from props import rising
from content import component
from palette import AMBIENT, BLOSSOM, GRASS, LEAF, ROCK, SKY, STONE, SUN, TIMBER, WHITE, WOOD, mix, shade
from reveal import road_clips, room_clips
from shapes import BOX, Mesh, taper

GROUND_LAYER = 11
WALKABLE_LAYER = 14
ROOM_SIDE = 9
# Door index, where it stands and its yaw, facing into the room: north, east, south, west.
DOORS = ((0, 0, ROOM_SIDE / 2, 180), (1, ROOM_SIDE / 2, 0, 270), (2, 0, -ROOM_SIDE / 2, 0),
         (3, -ROOM_SIDE / 2, 0, 90))
# The fog quad is this wide; its object is scaled to the fog's world. It lies in x and y, and is turned flat.
FOG_SIDE = 50
SQUARE = [[(-0.5, -0.5, 0), (0.5, -0.5, 0), (0.5, 0.5, 0), (-0.5, 0.5, 0)]]
# The walls stand in the corners, clear of the doors.
CORNERS = ((-3.3, -3.3), (3.3, -3.3), (3.3, 3.3), (-3.3, 3.3))


def room_floor():
    """A lawn with a paved square in it, on a slab of stone."""
    floor = Mesh("RoomFloor")
    floor.add(BOX, STONE, (0, -0.1, 0), (ROOM_SIDE, 0.2, ROOM_SIDE))
    floor.add(BOX, GRASS, (0, 0.005, 0), (ROOM_SIDE - 0.3, 0.01, ROOM_SIDE - 0.3))
    floor.add(BOX, mix(STONE, WHITE, 0.25), (0, 0.015, 0), (5.2, 0.01, 5.2))
    for x, z in ((0, 0), (ROOM_SIDE / 2 - 1.6, 0), (-ROOM_SIDE / 2 + 1.6, 0), (0, ROOM_SIDE / 2 - 1.6),
                 (0, -ROOM_SIDE / 2 + 1.6)):
        floor.add(BOX, mix(STONE, WHITE, 0.25), (x, 0.015, z), (2, 0.01, 2))
    return floor


def room_underside():
    """The rock that the island's lawn lies on, in two steps that narrow below it."""
    under = Mesh("RoomUnderside")
    under.add(BOX, shade(ROCK, 0.85), (0, -1.2, 0), (ROOM_SIDE - 0.6, 2, ROOM_SIDE - 0.6), (0, 8, 0))
    under.add(BOX, shade(ROCK, 0.7), (0, -3, 0), (ROOM_SIDE * 0.55, 1.8, ROOM_SIDE * 0.55), (0, 30, 0))
    return under


def room_wall():
    """A low stone planter with a trimmed hedge in it, at each corner."""
    wall = Mesh("RoomWall")
    wall.add(BOX, ROCK, (0, 0.45, 0), (2.2, 0.9, 2.2))
    wall.add(BOX, shade(ROCK, 1.15), (0, 0.95, 0), (2.4, 0.14, 2.4))
    wall.add(BOX, rising(LEAF, 1, 2), (0, 1.5, 0), (1.8, 1, 1.8))
    return wall


def road_plank():
    """Boards across two beams, as a bridge's deck is laid."""
    plank = Mesh("RoadPlank")
    for x in (-1.35, 1.35):
        plank.add(BOX, TIMBER, (x, -0.12, 0), (0.3, 0.16, 3.4))
    for i in range(5):
        plank.add(BOX, shade(WOOD, 1.04 - 0.04 * (i % 2)), (0, -0.03, -1.36 + 0.68 * i), (3.4, 0.06, 0.62))
    return plank


def generate(content):
    fog(content)
    level(content)
    material = content.material("explore", "Nimbus/Scenery")
    floor, under, wall, plank = room_floor(), room_underside(), room_wall(), road_plank()
    model = content.model("explore", [floor, under, wall, plank])["asset"]
    wall_rise, wall_sink = room_clips(content)
    plank_rise, plank_sink = road_clips(content)

    def shown(name):
        return component("MeshRenderer", mesh={"asset": f"{model}#{name}"}, materials=[material])

    doors = [{"name": f"Door{index}", "position": [x, 0, z], "rotation": [0, yaw, 0],
              "components": [component("NBDoorBehaviour")]} for index, x, z, yaw in DOORS]
    walls = [{"name": f"Wall{i}", "position": [x, 0, z], "components": [shown("RoomWall")]}
             for i, (x, z) in enumerate(CORNERS)]
    content.json("scene/100130_room.json", type="Template", name="Room",
                 components=[component("NBNodeBehavior", doors=[{"object": door["name"]} for door in doors]),
                             component("NavMeshSourceTag"),
                             component("RoomAppearCtrl", Chunks=[{"object": "Walls"}], ShowAnimation=wall_rise,
                                       HideAnimation=wall_sink)],
                 # The floor takes the clicks that send the trainer across the board.
                 children=[{"name": "Floor", "layer": WALKABLE_LAYER,
                            "components": [shown("RoomFloor"),
                                           component("MeshCollider", mesh={"asset": f"{model}#RoomFloor"})]},
                           # Off the walkable layer, so that the board's walkable mesh is the floor's alone.
                           {"name": "Underside", "components": [shown("RoomUnderside")]},
                           {"name": "Walls", "children": walls}, *doors])
    # The road's collider, which the board lays along it, takes the clicks that send the trainer over the road.
    content.json("scene/100131_road.json", type="Template", name="Road", layer=WALKABLE_LAYER,
                 components=[component("NBLinkBehavior", ShowAnimation=plank_rise, HideAnimation=plank_sink),
                             component("NavMeshSourceTag")],
                 children=[{"name": "Plank", "layer": GROUND_LAYER, "components": [shown("RoadPlank")]}])


def fog(content):
    """The quad that the fog texture is drawn on. Turned flat, its x runs against the world's and its y along z, so
    its texture coordinates follow the grid's columns and rows."""
    quad = Mesh("FogQuad", uv=lambda place: [0.5 - place[0] / FOG_SIDE, 0.5 + place[1] / FOG_SIDE])
    quad.add(SQUARE, (1, 1, 1), size=(FOG_SIDE, FOG_SIDE, 1))
    model = content.model("fog", [quad])["asset"]
    material = content.material("fog", "Nimbus/Fog Of War")
    content.json("builtin/FOWRender.json", type="Template", name="FOWRender",
                 components=[component("MeshRenderer", mesh={"asset": f"{model}#FogQuad"}, materials=[material],
                                       castShadows=False)])


# Clouds drift below the islands, and a few islets float further off, all around the rooms' row.
CLOUDS = 14
ISLETS = ((-22, -6, 30), (62, -4, 26), (8, -9, 52), (44, -7, 58), (-14, -8, 60), (70, -10, 54))
BOARD_CENTRE = 19.5


def cloud():
    return props.clump(Mesh("Cloud"), mix(WHITE, SKY, 0.2), ((0, 0, 0, 4), (2.6, -0.4, 0.6, 3), (-2.4, -0.3, -0.4, 3),
                                                         (0.6, 0.3, -1.8, 2.6)))


def islet():
    """A small island with a tree on it."""
    mesh = Mesh("Islet")
    mesh.add(BOX, GRASS, (0, -0.15, 0), (4, 0.3, 4), (0, 45, 0))
    mesh.add(taper(0.3, 6), shade(ROCK, 0.8), (0, -1.5, 0), (4.6, 2.4, 4.6), (180, 0, 0))
    props.add_tree(mesh, LEAF, far=True, at=(0.6, 0, 0.3))
    props.add_tree(mesh, BLOSSOM, far=True, at=(-0.9, 0, -0.5))
    return mesh


def level(content):
    """The exploration level: an empty root that the board is built under, the sky around it, and its light."""
    chance = random.Random(5)
    far = [cloud(), islet()]
    model = content.model("explore_sky", far)["asset"]
    # Clouds glow as the sky does, unshaded.
    materials = {"Cloud": content.material("explore_cloud", "Nimbus/Unlit"),
                 "Islet": content.material("explore_sky", "Nimbus/Scenery")}

    def shown(name):
        return component("MeshRenderer", mesh={"asset": f"{model}#{name}"}, materials=[materials[name]],
                         castShadows=False)

    # No colliders: a click on the sky sends the trainer nowhere.
    sky = []
    for i in range(CLOUDS):
        angle = 2 * pi * i / CLOUDS + chance.uniform(-0.2, 0.2)
        reach = chance.uniform(20, 44)
        sky.append({"name": "Cloud", "position": [BOARD_CENTRE + reach * cos(angle), chance.uniform(-12, -7),
                                                  reach * sin(angle) + 10],
                    "rotation": [0, chance.uniform(0, 360), 0], "scale": [chance.uniform(0.8, 1.6)] * 3,
                    "components": [shown("Cloud")]})
    for x, y, z in ISLETS:
        sky.append({"name": "Islet", "position": [x, y, z], "rotation": [0, chance.uniform(0, 360), 0],
                    "components": [shown("Islet")]})
    light = [{"name": "Sun", "rotation": [50, 30, 0],
              "components": [component("Light", color=SUN, intensity=0.7, shadows=2, shadowStrength=0.8,
                                       cullingMask=camera.NOT_PORTRAITS)]},
             {"name": "Air", "components": [component("LevelLighting", ambient=AMBIENT)]}]
    content.json("scene/4001_explore.json", type="Level", objects=[*light, *sky, {"name": "CJ"}])
