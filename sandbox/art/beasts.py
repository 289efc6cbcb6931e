"""The creature and the mount, which share one four-legged skeleton and its motions."""
from palette import CREAM, EMBER, GOLD, INK, RED, SAND, TEAL, TIMBER, WHITE, WOOD, mix, shade
from rig import HOLD, LOOP, ONCE, ROOT, SIDES, between, bone, eased, wave, write_character
from shapes import BALL, BEAD, CONE, Mesh, add, lathe


class Beast:
    """`height` is that of the body's middle; the legs stand `reach` before and behind it, `stance` to each side."""

    def __init__(self, height, reach, stance, head):
        self.mesh = Mesh("Obj_Skin", smooth=True)
        self.height = height
        self.head = head
        self.bones = {
            ROOT: (None, (0, height, 0)),
            bone("Spine"): (ROOT, (0, height, 0)),
            bone("Spine1"): (bone("Spine"), (0, height, reach)),
            bone("Head"): (bone("Spine1"), head),
            "Bone_Mouth": (bone("Head"), add(head, (0, -0.08, 0.3))),
            "Bone_Top": (bone("Head"), add(head, (0, 0.5, 0))),
            bone("Tail"): (ROOT, (0, height * 1.1, -reach * 1.5)),
        }
        self.hips = {}
        for side, x in SIDES:
            for hip, foot, z in (("UpperArm", "Finger0", reach), ("Thigh", "Foot", -reach)):
                name = bone(f"{side} {hip}")
                self.hips[name] = (stance * x, 0, z)
                self.bones[name] = (ROOT, (stance * x, height * 0.85, z))
                self.bones[bone(f"{side} {foot}")] = (name, self.hips[name])

    def on_head(self, solid, color, offset, size, turn=(0, 0, 0)):
        self.mesh.add(solid, color, add(self.head, offset), size, turn, bone("Head"))

    def add_eyes(self, x, y, z, size):
        for _, side in SIDES:
            self.on_head(BEAD, INK, (x * side, y, z), (0.7 * size, size, 0.4 * size), (0, 30 * side, 0))
            self.on_head(BEAD, WHITE, (x * side + 0.1 * size, y + 0.22 * size, z + 0.17 * size), 0.28 * size)

    def add_legs(self, color, paw, radius):
        leg = lathe([(radius * 0.8, 0.05), (radius, self.height * 0.5), (radius * 1.3, self.height * 0.85),
                     (0, self.height)], 8)
        for name, place in self.hips.items():
            self.mesh.add(leg, color, place, bone=name)
            self.mesh.add(BEAD, paw, add(place, (0, radius * 0.7, 0.015)), (radius * 2.2, radius * 1.7, radius * 2.6),
                          bone=name)

    def motions(self):
        height = self.height

        def idle(phase):
            return {"move": (0, 0.02 * height * (wave(phase) - 1), 0), "Tail": (0, 22 * wave(2 * phase), 0),
                    "Head": (3 * wave(phase, 0.2), 0, 5 * wave(phase))}

        def run(phase):
            pose = {"move": (0, 0.1 * height * (1 + wave(phase, 0.25)), 0), "": (7 * wave(phase), 0, 0),
                    "Head": (-7 * wave(phase, -0.05), 0, 0), "Tail": (-25 + 15 * wave(phase, -0.2), 0, 0)}
            for side, x in SIDES:
                pose[f"{side} UpperArm"] = (-42 * wave(phase, 0.15 + 0.04 * x), 0, 0)
                pose[f"{side} Thigh"] = (42 * wave(phase, 0.3 + 0.04 * x), 0, 0)
            return pose

        def legs(front, back):
            return {f"{side} {hip}": (angle, 0, 0) for side, _ in SIDES
                    for hip, angle in (("UpperArm", front), ("Thigh", back))}

        ready = {"move": (0, -0.08 * height, 0), "": (10, 0, 0), "Head": (-10, 0, 0)} | legs(-35, 5)
        coiled = ready | {"move": (0, -0.2 * height, -0.4 * height), "Tail": (25, 0, 0)}
        leaping = {"move": (0, 0.6 * height, 1.8 * height), "": (-18, 0, 0), "Head": (25, 0, 0)} | legs(-65, 60)
        reeling = {"move": (0, 0.1 * height, -0.5 * height), "": (-22, 0, 0), "Head": (-15, 20, 0)} | legs(-20, 22)
        fallen = {"move": (0, -0.4 * height, 0), "": (0, 0, 84), "Head": (15, 0, -10)} | legs(-20, 20)
        return {
            "Idle": (2.0, LOOP, idle),
            "Run": (0.5, LOOP, run),
            "Fight": (0.8, LOOP, lambda phase: ready | {"Tail": (15, 28 * wave(phase), 0),
                                                        "Head": (-10 + 4 * wave(phase), 0, 0)}),
            "Attack1": (0.8, ONCE, eased((0, ready), (0.3, coiled), (0.5, leaping), (1, ready))),
            "Wound": (0.5, ONCE, eased((0, ready), (0.2, reeling), (1, ready))),
            "Dead": (1.0, HOLD, eased((0, ready), (0.25, reeling), (0.7, fallen), (1, fallen))),
        }


def ember_fox():
    fox = Beast(height=0.34, reach=0.16, stance=0.11, head=(0, 0.62, 0.24))
    fox.mesh.add(BALL, EMBER, (0, 0.35, 0), (0.38, 0.36, 0.6), bone=ROOT)
    fox.mesh.add(BALL, CREAM, (0, 0.38, 0.2), (0.33, 0.33, 0.28), bone=bone("Spine1"))
    fox.add_legs(EMBER, TIMBER, 0.055)
    fox.on_head(BALL, EMBER, (0, 0.03, 0), (0.52, 0.43, 0.44))
    fox.on_head(BALL, CREAM, (0, -0.06, 0.07), (0.46, 0.25, 0.36))
    fox.on_head(BEAD, CREAM, (0, -0.045, 0.22), (0.17, 0.12, 0.18))
    fox.on_head(BEAD, INK, (0, -0.015, 0.305), (0.06, 0.04, 0.04))
    fox.on_head(BEAD, GOLD, (0, 0.17, 0.155), (0.06, 0.11, 0.04), (-40, 0, 0))
    fox.add_eyes(0.115, 0.06, 0.19, 0.11)
    for _, x in SIDES:
        fox.on_head(CONE, EMBER, (0.19 * x, 0.32, -0.02), (0.25, 0.36, 0.14), (0, 0, -22 * x))
        fox.on_head(CONE, TIMBER, (0.185 * x, 0.3, 0.025), (0.15, 0.25, 0.07), (-6, 0, -22 * x))
        fox.on_head(CONE, CREAM, (0.27 * x, -0.07, 0.02), (0.15, 0.16, 0.15), (0, 0, -105 * x))
    flame = lathe([(0, 0), (0.07, 0.06), (0.16, 0.24), (0.165, 0.36), (0.1, 0.52), (0, 0.72)], 10)
    fox.mesh.add(flame, lambda point: mix(RED, GOLD, min(1, max(0, (point[1] - 0.4) / 0.4))), (0, 0.36, -0.24),
                 turn=(-42, 0, 0), bone=between(ROOT, bone("Tail"), 2, -0.24, -0.36))
    return fox


def cloud_ram():
    ram = Beast(height=0.8, reach=0.38, stance=0.22, head=(0, 1.22, 0.68))
    ram.bones["Bone_Mount"] = (bone("Spine"), (0, 1.24, -0.08))
    ram.mesh.add(BALL, CREAM, (0, 0.82, 0), (0.74, 0.72, 1.3), bone=ROOT)
    for z in (-0.42, 0.4):
        for x, y in ((-0.2, 0.72), (0.2, 0.72), (-0.13, 0.95), (0.13, 0.95)):
            ram.mesh.add(BALL, CREAM, (x, y, z), 0.48, bone=ROOT)
    ram.mesh.add(BALL, CREAM, (0, 1.0, 0.56), (0.52, 0.6, 0.48), bone=bone("Spine1"))
    ram.mesh.add(BEAD, CREAM, (0, 0.98, -0.72), 0.26, bone=bone("Tail"))
    ram.mesh.add(BALL, TEAL, (0, 0.93, -0.05), (0.82, 0.58, 0.62), bone=ROOT)
    ram.mesh.add(BALL, RED, (0, 1.16, -0.08), (0.44, 0.18, 0.48), bone=ROOT)
    ram.mesh.add(BEAD, GOLD, (0, 0.88, 0.82), 0.13, bone=bone("Spine1"))
    ram.add_legs(WOOD, TIMBER, 0.085)
    ram.on_head(BALL, WOOD, (0, 0, 0.08), (0.44, 0.44, 0.5))
    ram.on_head(BALL, SAND, (0, -0.08, 0.26), (0.28, 0.24, 0.26))
    ram.on_head(BEAD, TIMBER, (0, -0.03, 0.38), (0.08, 0.045, 0.04))
    ram.on_head(BALL, CREAM, (0, 0.19, 0.04), (0.38, 0.24, 0.38))
    ram.add_eyes(0.13, 0.06, 0.265, 0.095)
    for _, x in SIDES:
        for step in range(9):
            turn = step / 9
            curl = 0.19 - 0.09 * turn
            place = ((0.17 + 0.2 * turn) * x, 0.04 + curl * wave(turn, 0.2), -0.06 - curl * wave(turn, -0.05))
            ram.on_head(BEAD, shade(GOLD, 1 - 0.1 * (step % 2)), place, 0.21 - 0.11 * turn)
    return ram


def generate(content):
    for number, name, beast, radius, height in ((220001, "EmberFox", ember_fox(), 0.4, 1.0),
                                                (230001, "CloudRam", cloud_ram(), 0.6, 1.5)):
        write_character(content, number, name, beast.mesh, beast.bones, beast.motions(), radius, height)
