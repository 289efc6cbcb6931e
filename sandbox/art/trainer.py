"""The trainer, and the hat, pack and staff that hang on the trainer's points."""
from palette import CREAM, GOLD, HAIR, INK, NAVY, RED, SKIN, TEAL, TIMBER, WATER, WHITE, WOOD, mix
from rig import HOLD, LOOP, ONCE, ROOT, SIDES, between, bone, eased, wave, write_character
from shapes import BALL, BEAD, BOX, CONE, CYLINDER, Mesh, lathe, taper


def skeleton():
    bones = {
        ROOT: (None, (0, 0.62, 0)),
        "Bone_Zuoqi": (ROOT, (0, 0.52, 0)),
        bone("Spine"): (ROOT, (0, 0.68, 0)),
        bone("Spine1"): (bone("Spine"), (0, 0.82, 0)),
        bone("Spine2"): (bone("Spine1"), (0, 0.96, 0)),
        "Bone_Back": (bone("Spine2"), (0, 0.9, -0.15)),
        bone("Head"): (bone("Spine2"), (0, 1.12, 0)),
        "Point_Head": (bone("Head"), (0, 1.56, 0)),
        "Bone_Mouth": (bone("Head"), (0, 1.24, 0.27)),
        "Bone_Top": (bone("Head"), (0, 1.8, 0)),
    }
    for side, x in SIDES:
        bones |= {
            bone(f"{side} UpperArm"): (bone("Spine2"), (0.22 * x, 1.02, 0)),
            bone(f"{side} Forearm"): (bone(f"{side} UpperArm"), (0.22 * x, 0.84, 0)),
            bone(f"{side} Hand"): (bone(f"{side} Forearm"), (0.22 * x, 0.66, 0)),
            f"Point_Hand_{side}": (bone(f"{side} Hand"), (0.22 * x, 0.63, 0)),
            bone(f"{side} Thigh"): (ROOT, (0.1 * x, 0.58, 0)),
            bone(f"{side} Calf"): (bone(f"{side} Thigh"), (0.1 * x, 0.33, 0)),
            bone(f"{side} Foot"): (bone(f"{side} Calf"), (0.1 * x, 0.09, 0)),
        }
    return bones | {"Bone_Staff": (bone("R Hand"), (0.22, 0.63, 0))}


def add_head(mesh):
    head = bone("Head")
    mesh.add(BALL, SKIN, (0, 1.37, 0.01), (0.6, 0.54, 0.55), bone=head)
    mesh.add(BALL, HAIR, (0, 1.44, -0.05), (0.66, 0.54, 0.6), bone=head)
    for x, roll in ((-0.17, -28), (-0.04, -8), (0.1, 14), (0.2, 32)):
        mesh.add(BEAD, HAIR, (x, 1.52, 0.23 - abs(x) * 0.3), (0.17, 0.24, 0.13), (-28, 0, roll), head)
    mesh.add(BEAD, mix(SKIN, RED, 0.7), (0, 1.245, 0.25), (0.07, 0.035, 0.03), (25, 0, 0), head)
    for _, x in SIDES:
        mesh.add(BEAD, SKIN, (0.3 * x, 1.33, 0.02), (0.08, 0.12, 0.09), bone=head)
        mesh.add(BEAD, INK, (0.115 * x, 1.345, 0.25), (0.075, 0.115, 0.04), (0, 22 * x, 0), head)
        mesh.add(BEAD, WHITE, (0.115 * x + 0.012, 1.37, 0.268), 0.028, bone=head)
        mesh.add(BEAD, mix(SKIN, RED, 0.3), (0.18 * x, 1.275, 0.197), (0.08, 0.045, 0.03), (20, 38 * x, 0), head)


def add_limbs(mesh, side, x):
    upper, lower, hand, thigh, calf, foot = (
        bone(f"{side} {part}") for part in ("UpperArm", "Forearm", "Hand", "Thigh", "Calf", "Foot"))
    sleeve = [(0, 0.7), (0.07, 0.7), (0.062, 0.8), (0.062, 0.88), (0.072, 1.01), (0.05, 1.07), (0, 1.08)]
    mesh.add(lathe(sleeve, 8), TEAL, (0.22 * x, 0, 0), bone=between(lower, upper, 1, 0.8, 0.88))
    mesh.add(CYLINDER, CREAM, (0.22 * x, 0.71, 0), (0.155, 0.05, 0.155), bone=lower)
    mesh.add(BEAD, SKIN, (0.22 * x, 0.64, 0), 0.135, bone=hand)
    leg = [(0.065, 0.18), (0.072, 0.28), (0.08, 0.38), (0.092, 0.6), (0, 0.66)]
    mesh.add(lathe(leg, 8), NAVY, (0.1 * x, 0, 0), bone=between(calf, thigh, 1, 0.28, 0.38))
    mesh.add(taper(1.2, 8), TIMBER, (0.1 * x, 0.15, 0), (0.145, 0.17, 0.145), bone=calf)
    mesh.add(BEAD, TIMBER, (0.1 * x, 0.06, 0.045), (0.17, 0.14, 0.28), bone=foot)


def body():
    mesh = Mesh("Obj_Skin", smooth=True)
    chest = bone("Spine2")
    torso = between(ROOT, chest, 1, 0.66, 0.96)
    coat = [(0, 0.52), (0.235, 0.5), (0.19, 0.7), (0.195, 0.85), (0.19, 1.0), (0.12, 1.09), (0, 1.12)]
    mesh.add(lathe(coat, 12), TEAL, size=(1, 1, 0.85), bone=torso)
    mesh.add(CYLINDER, TIMBER, (0, 0.69, 0), (0.41, 0.06, 0.36), bone=torso)
    mesh.add(BOX, GOLD, (0, 0.69, 0.17), (0.08, 0.075, 0.03), bone=torso)
    for y in (0.8, 0.9):
        mesh.add(BEAD, GOLD, (0, y, 0.162), 0.04, bone=torso)
    mesh.add(BALL, RED, (0, 1.09, 0.01), (0.38, 0.15, 0.35), bone=chest)
    mesh.add(BEAD, RED, (0.09, 0.98, 0.16), (0.1, 0.22, 0.05), (-8, 0, 14), chest)
    add_head(mesh)
    for side, x in SIDES:
        add_limbs(mesh, side, x)
    return mesh


def hat():
    mesh = Mesh("Hat", smooth=True)
    tilt = (-14, 0, 4)
    mesh.add(lathe([(0, 0.02), (0.43, -0.01), (0.44, 0.02), (0.29, 0.07), (0.27, 0.19), (0.17, 0.26), (0, 0.27)], 14),
             CREAM, (0, 0.02, -0.03), turn=tilt)
    mesh.add(lathe([(0.305, 0.06), (0.29, 0.13), (0, 0.13)], 14), RED, (0, 0.02, -0.03), turn=tilt)
    mesh.add(BEAD, GOLD, (0.28, 0.25, -0.14), (0.04, 0.34, 0.12), (-35, 0, -18))
    return mesh


def pack():
    mesh = Mesh("Pack", smooth=True)
    mesh.add(BALL, WOOD, (0, -0.06, -0.08), (0.36, 0.4, 0.27))
    mesh.add(BEAD, TIMBER, (0, -0.1, -0.2), (0.2, 0.16, 0.08))
    mesh.add(CYLINDER, GOLD, (0, 0.15, -0.13), (0.14, 0.42, 0.14), (0, 0, 90))
    return mesh


def staff():
    """It stands upright when the forearm is held forward."""
    mesh = Mesh("Staff", smooth=True)
    mesh.add(CYLINDER, WOOD, (0, 0, 0.05), (0.045, 1.15, 0.045), (90, 0, 0))
    mesh.add(CONE, GOLD, (0, 0, 0.6), (0.15, 0.14, 0.15), (-90, 0, 0))
    mesh.add(BALL, WATER, (0, 0, 0.72), 0.17)
    return mesh


# The wrist tips the staff away from the face.
GRIP = {"R Hand": (0, 28, 0)}
STAND = GRIP | {"L UpperArm": (0, 0, -14), "L Forearm": (-15, 0, 0), "R UpperArm": (0, 25, 18),
                "R Forearm": (-78, 0, 0)}
GUARD = {"move": (0, -0.04, 0), "": (0, -20, 0), "Spine": (8, 0, 0), "Head": (-6, 18, 0),
         "L UpperArm": (-25, 0, -25), "L Forearm": (-75, 0, 0), "R UpperArm": (-15, 0, 22), "R Forearm": (-55, 0, 0),
         "L Thigh": (-5, 0, -10), "L Calf": (28, 0, 0), "L Foot": (-23, 0, 0),
         "R Thigh": (-30, 0, 10), "R Calf": (32, 0, 0)} | GRIP
# A rider's origin is put on the saddle, so the pose lowers the seat to it.
SEATED = STAND | {"move": (0, -0.52, 0), "L UpperArm": (-35, 0, -5), "L Forearm": (-45, 0, 0),
                  "L Thigh": (-55, 0, -48), "L Calf": (60, 0, 0), "R Thigh": (-55, 0, 48), "R Calf": (60, 0, 0)}
RAISED = GUARD | {"": (0, 25, 0), "Spine": (-12, 0, 0), "Head": (0, -20, 0), "R UpperArm": (-130, 0, 30)}
STRUCK = GUARD | {"move": (0, -0.08, 0.25), "": (0, -40, 0), "Spine": (22, 0, 0), "Head": (-15, 35, 0),
                  "R UpperArm": (-65, 30, 10), "R Forearm": (-5, 0, 0), "R Hand": (60, 0, 0),
                  "L UpperArm": (35, 0, -30)}
REELING = GUARD | {"move": (0, -0.03, -0.16), "Spine": (-24, 0, 0), "Head": (-18, 0, 0),
                   "L UpperArm": (-30, 0, -60), "R UpperArm": (-30, 0, 60)}
FALLEN = {"move": (0, -0.42, -0.35), "": (-84, 0, 0), "Head": (10, 30, 0), "L UpperArm": (0, 0, -70),
          "R UpperArm": (0, 0, 65), "R Hand": (0, 90, 0), "L Thigh": (0, 0, -14), "R Thigh": (-15, 0, 12)}


def breathing(pose, depth):
    def motion(phase):
        x, y, z = pose.get("move", (0, 0, 0))
        return pose | {"move": (x, y + depth * (wave(phase) - 1) / 2, z), "Spine1": (2 * wave(phase, 0.1), 0, 0),
                       "Spine2": (0, 0, 1.5 * wave(phase, 0.3))}
    return motion


def run(phase):
    pose = {"move": (0, 0.035 * wave(2 * phase, -0.15), 0), "Spine": (12, 10 * wave(phase), 0),
            "Head": (-9, -8 * wave(phase), 0)}
    for side, x in SIDES:
        swing = x * wave(phase)
        pose |= {f"{side} Thigh": (-12 - 46 * swing, 0, 0), f"{side} Calf": (48 + 42 * x * wave(phase, 0.35), 0, 0),
                 f"{side} UpperArm": (5 + 38 * swing, 0, 18 * x), f"{side} Forearm": (-72, 0, 0)}
    return pose | GRIP


MOTIONS = {
    "Idle": (2.4, LOOP, breathing(STAND, 0.015)),
    "Run": (0.6, LOOP, run),
    "RideIdle": (1.6, LOOP, breathing(SEATED, 0)),
    "Fight": (0.9, LOOP, breathing(GUARD, 0.035)),
    "Attack1": (0.8, ONCE, eased((0, GUARD), (0.35, RAISED), (0.5, STRUCK), (0.65, STRUCK), (1, GUARD))),
    "Wound": (0.5, ONCE, eased((0, GUARD), (0.2, REELING), (1, GUARD))),
    "Dead": (1.0, HOLD, eased((0, GUARD), (0.25, REELING), (0.7, FALLEN), (1, FALLEN))),
}


def generate(content):
    content.prefab(2000, "Empty")
    write_character(content, 210000, "Trainer", body(), skeleton(), MOTIONS, radius=0.35, height=1.7)
    for number, mesh in enumerate((hat(), pack(), staff()), 210001):
        content.prefab(number, mesh.name, model=content.model(mesh.name.lower(), [mesh]),
                       materials={"*": content.toon()})
