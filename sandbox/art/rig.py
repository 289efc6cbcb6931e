"""Skeletons and their clips.

A pose maps bones, without the "Bip01 " before their names, to Euler angles; "" is the root, and "move" shifts it.
Positive pitch swings a hanging limb backwards, and positive roll swings it to the right.
"""
from math import pi, sin

from content import component
from shapes import add

ROOT = "Bip01"
ONCE, LOOP, HOLD = 1, 2, 8
KEYS_PER_SECOND = 20
SIDES = (("L", -1), ("R", 1))
REST = (0, 0, 0)


def bone(name):
    return f"{ROOT} {name}".strip()


def wave(phase, shift=0.0):
    return sin(2 * pi * (phase + shift))


def between(first, second, axis, start, end):
    """Skin weights that pass from one bone to the other along an axis."""
    def weights(point):
        share = min(1, max(0, (point[axis] - start) / (end - start)))
        return (first, 1 - share), (second, share)
    return weights


def eased(*keys):
    """A motion through (phase, pose) pairs."""
    def motion(phase):
        (start, before), (end, after) = next(pair for pair in zip(keys, keys[1:]) if phase <= pair[1][0])
        share = (phase - start) / (end - start)
        share = share * share * (3 - 2 * share)
        return {name: [a + (b - a) * share for a, b in zip(before.get(name, REST), after.get(name, REST))]
                for name in {**before, **after}}
    return motion


def path_of(bones, name):
    parent = bones[name][0]
    return f"{path_of(bones, parent)}/{name}" if parent else name


def write_clips(content, owner, bones, motions):
    """`motions` maps names to (seconds, wrap mode, motion). Every clip poses every bone that any of them moves."""
    sampled = {}
    for name, (seconds, _, motion) in motions.items():
        count = round(seconds * KEYS_PER_SECOND)
        sampled[name] = {round(seconds * i / count, 4): motion(i / count) for i in range(count + 1)}
    moved = sorted({part for poses in sampled.values() for pose in poses.values() for part in pose} - {"move"})

    def track(poses, target, property_name, part, origin):
        values = [[round(number, 3) for number in add(origin, pose.get(part, REST))] for pose in poses.values()]
        return {"path": path_of(bones, target), "property": property_name, "times": list(poses), "values": values}

    clips = []
    for name, poses in sampled.items():
        tracks = [track(poses, bone(part), "localEulerAngles", part, REST) for part in moved]
        tracks.append(track(poses, ROOT, "localPosition", "move", bones[ROOT][1]))
        clips.append(content.json(f"art/{owner}/{name}.json", type="AnimationClip", wrapMode=motions[name][1],
                                  tracks=tracks))
    return clips


def write_character(content, number, name, mesh, bones, motions, radius, height):
    """The first motion is the default clip."""
    clips = write_clips(content, name.lower(), bones, motions)
    return content.prefab(
        number, name, model=content.model(name.lower(), [mesh], bones), materials={"*": content.toon()},
        components=[component("Animation", clips=clips, clip=clips[0]),
                    component("CharacterController", center=[0, height / 2, 0], radius=radius, height=height)])
