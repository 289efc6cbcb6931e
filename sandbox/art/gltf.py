"""Binary glTF, which is right-handed: everything is mirrored along x on the way out."""
import json
import struct

from shapes import subtract

FORMATS = {"B": 5121, "I": 5125, "f": 5126}
TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def mirror(vector):
    return [-vector[0], vector[1], vector[2]]


class Writer:
    def __init__(self, bones):
        self.bones = bones
        self.data = bytearray()
        self.file = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}],
                     "nodes": [], "meshes": [], "accessors": [], "bufferViews": []}

    def append(self, kind, item):
        self.file.setdefault(kind, []).append(item)
        return len(self.file[kind]) - 1

    def accessor(self, rows, code, **more):
        numbers = [number for row in rows for number in row]
        packed = struct.pack(f"<{len(numbers)}{code}", *numbers)
        view = self.append("bufferViews", {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(packed)})
        self.data += packed
        return self.append("accessors", {"bufferView": view, "componentType": FORMATS[code], "count": len(rows),
                                         "type": TYPES[len(rows[0])], **more})

    def add_skeleton(self):
        names = list(self.bones)
        for name, (parent, place) in self.bones.items():
            origin = self.bones[parent][1] if parent else (0, 0, 0)
            node = self.append("nodes", {"name": name, "translation": mirror(subtract(place, origin))})
            if parent:
                self.file["nodes"][names.index(parent)].setdefault("children", []).append(node)
            else:
                self.file["scenes"][0]["nodes"].append(node)
        inverses = [[1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, -y, -z, 1] for _, (x, y, z) in self.bones.values()]
        self.append("skins", {"joints": list(range(len(names))), "inverseBindMatrices": self.accessor(inverses, "f")})

    def add_mesh(self, mesh):
        places, normals, colors, weights = zip(*mesh.vertices)
        texture = [mesh.uv(place) for place in places] if mesh.uv else None
        places = [mirror(place) for place in places]
        box = {"min": [min(axis) for axis in zip(*places)], "max": [max(axis) for axis in zip(*places)]}
        attributes = {
            "POSITION": self.accessor(places, "f", **box),
            "NORMAL": self.accessor([mirror(normal) for normal in normals], "f"),
            "COLOR_0": self.accessor([[round(255 * part) for part in (*color, 1)] for color in colors], "B",
                                     normalized=True),
        }
        if texture:
            attributes["TEXCOORD_0"] = self.accessor(texture, "f")
        node = {"name": mesh.name}
        if self.bones:
            names = list(self.bones)
            padded = [(*pairs, *[(names[0], 0)] * (4 - len(pairs))) for pairs in weights]
            attributes["JOINTS_0"] = self.accessor([[names.index(bone) for bone, _ in row] for row in padded], "B")
            attributes["WEIGHTS_0"] = self.accessor([[weight for _, weight in row] for row in padded], "f")
            node["skin"] = 0
        indices = self.accessor([[index] for index in reversed(mesh.indices)], "I")
        node["mesh"] = self.append("meshes", {"name": mesh.name,
                                              "primitives": [{"attributes": attributes, "indices": indices}]})
        self.file["scenes"][0]["nodes"].append(self.append("nodes", node))


def encode(meshes, bones=None):
    """`bones` maps each name to its parent's name and its place in the model."""
    writer = Writer(bones)
    if bones:
        writer.add_skeleton()
    for mesh in meshes:
        writer.add_mesh(mesh)
    writer.append("buffers", {"byteLength": len(writer.data)})
    text = json.dumps(writer.file).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text
    chunks += struct.pack("<I4s", len(writer.data), b"BIN") + writer.data
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
