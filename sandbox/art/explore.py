"""The pieces of the exploration board: a room with four doors and walls that are revealed, and a road of planks."""
from content import component
from palette import AMBIENT, LEAF, ROCK, STONE, SUN, WOOD
from reveal import road_clips, room_clips
from shapes import BOX, Mesh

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


def generate(content):
    fog(content)
    level(content)
    material = content.material("explore", "Nimbus/Scenery")
    floor = Mesh("RoomFloor")
    floor.add(BOX, STONE, (0, -0.1, 0), (ROOM_SIDE, 0.2, ROOM_SIDE))
    wall = Mesh("RoomWall")
    wall.add(BOX, ROCK, (0, 0.6, 0), (2.2, 1.2, 2.2))
    plank = Mesh("RoadPlank")
    plank.add(BOX, WOOD, (0, -0.05, 0), (3.4, 0.1, 3.4))
    model = content.model("explore", [floor, wall, plank])["asset"]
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


# The meadow that the board lies on, below its floors and roads, around the rooms' row and beyond the fog.
MEADOW_SIDE = 140
MEADOW_CENTRE = (19.5, -1.2, 0)


def level(content):
    """The exploration level: an empty root that the board is built under, the meadow around it, and its light."""
    meadow = Mesh("Meadow")
    meadow.add(BOX, LEAF, (0, 0, 0), (MEADOW_SIDE, 1, MEADOW_SIDE))
    model = content.model("explore_meadow", [meadow])["asset"]
    # No collider: a click on the meadow sends the trainer nowhere.
    ground = {"name": "Meadow", "position": list(MEADOW_CENTRE), "components": [
        component("MeshRenderer", mesh={"asset": f"{model}#Meadow"},
                  materials=[content.material("explore_meadow", "Nimbus/Scenery")], castShadows=False)]}
    light = [{"name": "Sun", "rotation": [50, 30, 0],
              "components": [component("Light", color=SUN, intensity=0.7, shadows=2, shadowStrength=0.8)]},
             {"name": "Air", "components": [component("LevelLighting", ambient=AMBIENT)]}]
    content.json("scene/4001_explore.json", type="Level", objects=[*light, ground, {"name": "CJ"}])
