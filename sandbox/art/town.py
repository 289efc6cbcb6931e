"""The town: a level with its light, colliders and navigation mesh, and a camera flight over it."""
import random
from math import atan2, cos, degrees, hypot, radians, sin

import camera
import effects
import land
import props
from content import component
from palette import (AMBIENT, AUTUMN, BLOSSOM, GOLD, LEAF, RED, SAND, SKY, SLATE, STONE, SUN, TEAL, TERRACOTTA, WATER,
                     WHITE, mix)
from rig import LOOP
from shapes import BOX, CYLINDER, Mesh

GROUND_LAYER = 11
SCENERY_LAYER = 14
UNWALKABLE = 1
# Lower than a walker, so that the ground inside a block is not walkable either.
BLOCK_HEIGHT = 1.5
# The gate's pillars stand this far either side of its lane's middle; the pad under it is as wide as a field's.
GATE_HALF_WIDTH = 2
PAD_SIZE = 3.6
# A fence across a lane's end is as wide as the lane.
FENCE_SCALE = 1.45

# Name, roof, shutters, width, depth and floors; then where each stands.
HOUSES = (
    (("Cottage", TERRACOTTA, TEAL, 4.4, 4.6, 1), ((-6.4, 12.4), (14.5, 5.6), (-15, -6.4))),
    (("Inn", SLATE, RED, 5.4, 5.4, 2), ((7, 13),)),
    (("Shop", TEAL, TERRACOTTA, 4.8, 4.4, 1), ((-13.4, 6.6),)),
    (("Tower", RED, SLATE, 4.2, 4.2, 2), ((-13.5, 14.5),)),
)
TREES = (("Blossom", -9.4, -5.2), ("Blossom", 8.2, -14.8), ("Blossom", 11.2, 9.6), ("Oak", -19, 4.6),
         ("Maple", -3.8, 18.5),
         ("Oak", 19.5, -5.5), ("Maple", -12, -14), ("Oak", -6.5, -18), ("Pine", 19.5, 9), ("Oak", 4.2, 20))


class Town:
    def __init__(self, content):
        self.content = content
        self.chance = random.Random(4)
        self.material = content.material("scenery", "Nimbus/Scenery")
        self.meshes = {}
        self.objects = []
        self.blocks = Mesh("Blocks")
        self.taken = []

    def shown(self, mesh, material=None, **fields):
        self.meshes[mesh.name] = mesh
        return component("MeshRenderer", mesh={"asset": f"art/town.glb#{mesh.name}"},
                         materials=[material or self.material], **fields)

    def put(self, mesh, x, z, yaw=None, scale=1, footprint=None, children=(), **fields):
        """It faces the square unless a yaw is given. A footprint of width, height and depth is in a walker's way."""
        yaw = degrees(atan2(-x, -z)) if yaw is None else yaw
        components = [self.shown(mesh, **fields)]
        if footprint:
            components.append(component("BoxCollider", center=[0, footprint[1] / 2, 0], size=footprint))
            self.blocks.add(BOX, WHITE, (x, BLOCK_HEIGHT / 2, z), (footprint[0], BLOCK_HEIGHT, footprint[2]),
                            (0, yaw, 0))
            self.taken.append((x, z, max(footprint[0], footprint[2]) * 0.7))
        self.objects.append({"name": mesh.name, "layer": SCENERY_LAYER, "position": [x, land.height(x, z), z],
                             "rotation": [0, yaw, 0], "scale": [scale] * 3, "components": components,
                             "children": children})

    def add_ground(self):
        ground = land.ground()
        renderer = self.shown(ground, castShadows=False)
        self.objects.append({"name": "Ground", "layer": GROUND_LAYER,
                             "components": [renderer, component("MeshCollider", mesh=renderer["mesh"])]})
        for mesh in (land.paving(), land.flowers()):
            self.objects.append({"name": mesh.name, "layer": GROUND_LAYER,
                                 "components": [self.shown(mesh, castShadows=False)]})
        return ground

    def add_water(self):
        material = self.content.material("water", "Nimbus/05.Water Carton", _Color=[*WATER, 0.85], _WaveScale=2.5,
                                         _FoamDepth=0.15)
        pond_x, pond_z = land.POND
        for position, radius in (((pond_x, land.WATER_LEVEL, pond_z), land.POND_RADIUS + 1), ((0, 0.48, 0), 1.9)):
            self.objects.append({"name": "Water", "layer": SCENERY_LAYER, "position": position,
                                 "scale": [radius, 1, radius],
                                 "components": [self.shown(land.water(), material, castShadows=False)]})
        spray = effects.emitter(self.content, "Spray", "puff", effects.fading(WHITE, SKY), position=(0, 2.25, 0),
                                rate=90,
                                angle=22, startLifetime=1.05, startSpeed=3, startSize=0.13, variation=0.2, gravity=9)
        self.put(props.fountain(), 0, 0, children=[spray])
        for x, z, radius in ((0, 0, 2.2), (pond_x, pond_z, land.POND_RADIUS - 0.4)):
            self.blocks.add(CYLINDER, WHITE, (x, 0, z), (2 * radius, BLOCK_HEIGHT, 2 * radius))
            self.taken.append((x, z, radius))

    def add_buildings(self):
        barrel = props.barrel()
        for design, places in HOUSES:
            mesh, chimney = props.house(*design)
            width, depth, floors = design[3:]
            smoke = effects.emitter(self.content, "Smoke", "puff", effects.fading(WHITE, WHITE, 0.55),
                                    position=chimney, rate=2,
                                    angle=10, startLifetime=4, startSpeed=0.7, startSize=0.5, endSize=3, variation=0.3)
            for x, z in places:
                self.put(mesh, x, z, footprint=(width + 0.4, 2.5 * floors, depth + 0.8), children=[smoke])
        turning = self.content.json("art/sails.json", type="AnimationClip", wrapMode=LOOP, tracks=[
            {"property": "localEulerAngles", "times": [0, 14], "values": [[0, 0, 20], [0, 0, 380]]}])
        sails = {"name": "Sails", "layer": SCENERY_LAYER, "position": [0, 6, 2.35],
                 "components": [self.shown(props.sails()), component("Animation", clip=turning)]}
        self.put(props.windmill(), 15, 16.5, 200, footprint=(4.4, 7, 4.4), children=[sails])
        self.put(props.stall("Fruit", RED, (RED, GOLD, LEAF)), -5.3, 5.3, footprint=(2.6, 2, 1.6))
        self.put(props.stall("Sweets", TEAL, (BLOSSOM, WATER, AUTUMN)), 5.5, 5.1, footprint=(2.6, 2, 1.6))
        for x, z in ((-3.9, 7.3), (7.4, 4), (8, 4.7), (-10, 8.2), (3.3, 11.6)):
            self.put(barrel, x, z, footprint=(0.8, 0.9, 0.8))

    def add_furniture(self):
        lamp, fence = props.lamp(), props.fence()
        for angle in (18, 72, 108, 252, 288, 342):
            self.put(lamp, 7.9 * sin(radians(angle)), 7.9 * cos(radians(angle)), footprint=(0.3, 2.5, 0.3))
        for angle in (125, 138, 151, 209, 222, 235):
            self.put(fence, 8.8 * sin(radians(angle)), 8.8 * cos(radians(angle)), footprint=(2, 0.8, 0.2))

    def add_ways(self):
        """The gate that the way out stands under, on a pad where its rings show, and a fence across the end of each
        other lane."""
        x, z, yaw = land.lane_end(land.WAY_OUT, land.GATE_ALONG)
        pad = Mesh("GatePad")
        pad.add(CYLINDER, mix(STONE, SAND, 0.45), (0, 0.03, 0), (PAD_SIZE, 0.06, PAD_SIZE))
        self.objects.append({"name": "GatePad", "layer": GROUND_LAYER, "position": [x, land.height(x, z), z],
                             "components": [self.shown(pad, castShadows=False)]})
        self.put(props.gate(), x, z, yaw)
        # The gate's x runs across the lane.
        across = cos(radians(yaw)), -sin(radians(yaw))
        for side in (-GATE_HALF_WIDTH, GATE_HALF_WIDTH):
            post = (x + side * across[0], BLOCK_HEIGHT / 2, z + side * across[1])
            self.blocks.add(BOX, WHITE, post, (0.7, BLOCK_HEIGHT, 0.7), (0, yaw, 0))
        self.taken.append((x, z, GATE_HALF_WIDTH + 0.6))
        fence = props.fence()
        for lane in land.LANES:
            if lane != land.WAY_OUT:
                end_x, end_z, end_yaw = land.lane_end(lane, land.LANE_REACH)
                self.put(fence, end_x, end_z, end_yaw, FENCE_SCALE, footprint=(2 * FENCE_SCALE, 0.8, 0.2))

    def scatter(self, meshes, count, nearest, farthest, room, footprint, **fields):
        while count:
            x, z = self.chance.uniform(-farthest, farthest), self.chance.uniform(-farthest, farthest)
            free = all(hypot(x - a, z - b) > radius + room for a, b, radius in self.taken)
            if nearest < hypot(x, z) < farthest and free and land.from_paving(x, z) > room:
                near = hypot(x, z) < land.GREEN_RADIUS + 2
                self.put(self.chance.choice(meshes), x, z, self.chance.uniform(0, 360), self.chance.uniform(0.8, 1.3),
                         footprint if near else None, **fields)
                self.taken.append((x, z, room))
                count -= 1

    def add_plants(self):
        trees = {"Oak": props.tree("Oak", LEAF), "Blossom": props.tree("Blossom", BLOSSOM),
                 "Maple": props.tree("Maple", AUTUMN), "Pine": props.pine()}
        trunk = (0.6, 2, 0.6)
        for name, x, z in TREES:
            self.put(trees[name], x, z, footprint=trunk)
        # Bushes and rocks are too low for their shadows to be missed.
        self.scatter([props.bush()] * 3 + [props.rock()], 40, 9, 24, 0.8, (1.2, 0.8, 1.1), castShadows=False)
        # The wood on the hills is only ever seen from the green, so its trees are the coarser ones, and their shadows,
        # which fall on the far slopes, are left out.
        far_pine = props.pine("FarPine", far=True)
        far_oak = props.tree("FarOak", LEAF, far=True)
        far_maple = props.tree("FarMaple", AUTUMN, far=True)
        self.scatter([far_pine] * 5 + [far_oak] * 4 + [far_maple], 200, 23, 56, 1.4, trunk, castShadows=False)


def lighting():
    return [
        {"name": "Sun", "rotation": [40, 26, 0],
         "components": [component("Light", color=SUN, intensity=0.62, shadows=2, shadowStrength=0.95,
                                  cullingMask=camera.NOT_PORTRAITS)]},
        {"name": "Air", "components": [
            component("LevelLighting", ambient=AMBIENT, fog=True, fogColor=SKY, fogStart=34, fogEnd=105),
            component("PostProcessVolume", bloomIntensity=0.2, bloomThreshold=0.92, saturation=1.06, vignette=0.18)]},
    ]


# The light that the server's day part adds over the sun: none by day, a warm glow at dusk, a blue one at night.
DAY_PARTS = (("Day", 0), ("Dusk", 0.55), ("Night", 0.4))


def day_light():
    return {"name": "DayLight", "rotation": [20, -60, 0],
            "components": [component("Light", color=[1, 0.55, 0.3, 1], intensity=0, shadows=0)]}


def day_parts(content):
    """The state of the level's animator is the day part, which the game sets as its integer "gameTime"."""
    states = []
    for name, intensity in DAY_PARTS:
        clip = content.json(f"art/daypart_{name.lower()}.json", type="AnimationClip", tracks=[
            {"path": "DayLight", "component": "Light", "property": "intensity", "times": [0], "values": [intensity]}])
        states.append({"name": name, "clip": clip})
    transitions = [{"to": name, "integer": "gameTime", "equals": part, "duration": 0}
                   for part, (name, _) in enumerate(DAY_PARTS)]
    return content.json("art/dayparts.json", type="AnimatorController", states=states, transitions=transitions)


def generate(content):
    town = Town(content)
    ground = town.add_ground()
    town.add_water()
    town.add_buildings()
    town.add_furniture()
    town.add_ways()
    town.add_plants()
    content.model("town", town.meshes.values())

    side = 2 * land.GREEN_RADIUS
    content.json("art/town.navmesh.json", box={"center": [0, 1, 0], "size": [side, 8, side]}, sources=[
        {"model": content.model("town_ground", [ground])["asset"]},
        {"model": content.model("town_blocks", [town.blocks])["asset"], "area": UNWALKABLE}])
    scenery = {"name": "CJ", "children": [*town.objects, day_light()],
               "components": [component("NavSurface", mesh={"asset": "art/town.navmesh"}),
                              component("Animator", controller=day_parts(content))]}
    content.json("scene/1001_town.json", type="Level", objects=[*lighting(), scenery])

    # The x scale of a camera clip is the field of view.
    flight = {"localPosition": [[14, 20, -32], [0, 8, -15]], "localEulerAngles": [[28, -22, 0], [34, 0, 0]],
              "localScale": [[48, 1, 1], [40, 1, 1]]}
    content.json("animation/1_arrival.json", type="AnimationClip",
                 tracks=[{"property": name, "times": [0, 3], "values": values} for name, values in flight.items()])
