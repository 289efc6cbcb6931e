"""The clips that bring the exploration board's pieces into view and out of it. Each is played where the piece stands,
so it moves the piece relative to that place and ends on its last frame: a show ends in place, a hide below it."""

FRAME_RATE = 30
# Whole frames, so that a show ends exactly in place.
PLANK_SECONDS = 0.4
WALL_SECONDS = 0.5
# Planks come up from under the board, small, and grow into place; walls rise out of the floor.
PLANK_DEPTH = 1.5
PLANK_SMALL = 0.2
WALL_DEPTH = 1.2


def clip(content, name, seconds, positions, scales=None):
    tracks = [{"property": "localPosition", "times": [0, seconds], "values": positions}]
    if scales:
        tracks.append({"property": "localScale", "times": [0, seconds], "values": scales})
    return content.json(f"art/{name}.json", type="AnimationClip", frameRate=FRAME_RATE, tracks=tracks)


def road_clips(content):
    """The show and hide clips of a road's planks."""
    low, small, whole = [0, -PLANK_DEPTH, 0], [PLANK_SMALL] * 3, [1, 1, 1]
    return (clip(content, "plank_rise", PLANK_SECONDS, [low, [0, 0, 0]], [small, whole]),
            clip(content, "plank_sink", PLANK_SECONDS, [[0, 0, 0], low], [whole, small]))


def room_clips(content):
    """The show and hide clips of a room's walls."""
    low = [0, -WALL_DEPTH, 0]
    return (clip(content, "wall_rise", WALL_SECONDS, [low, [0, 0, 0]]),
            clip(content, "wall_sink", WALL_SECONDS, [[0, 0, 0], low]))
