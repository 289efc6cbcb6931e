"""The content folder that is being written. Each method gives back a reference to the asset it wrote."""
import json
import struct
import zlib
from pathlib import Path

import gltf

TOON = "Hidden/Toon/Variants/Mobile Specular Rim"


def component(kind, **fields):
    return {"type": kind, **fields}


class Content:
    def __init__(self, folder):
        self.folder = Path(folder) / "assets"

    def file(self, name, data):
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
        return {"asset": name}

    def json(self, name, /, **members):
        return self.file(name, json.dumps(members).encode())

    def model(self, name, meshes, bones=None):
        return self.file(f"art/{name}.glb", gltf.encode(meshes, bones))

    def material(self, name, shader, **properties):
        return self.json(f"art/materials/{name}.json", type="Material", shader=shader, properties=properties)

    def toon(self):
        return self.material("toon", TOON, _ShadeColor=[0.76, 0.7, 0.82, 1], _SpecColor=[0.06, 0.06, 0.05, 1],
                             _RimColor=[1, 0.95, 0.85, 0.22])

    def prefab(self, number, name, **members):
        return self.json(f"prefab/{number}_{name.lower()}.json", type="Template", name=name, **members)

    def picture(self, name, side, alpha):
        """White, with the alpha of a function of x and y from -1 to 1."""
        steps = [(2 * i + 1) / side - 1 for i in range(side)]
        rows = [[0] + [byte for x in steps for byte in (255, round(255 * min(1, max(0, alpha(x, -y)))))] for y in steps]
        chunks = [(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 4, 0, 0, 0)),
                  (b"IDAT", zlib.compress(b"".join(map(bytes, rows)))), (b"IEND", b"")]
        body = b"".join(struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
                        for kind, data in chunks)
        self.json(f"art/{name}.png.meta", options={"wrap": 1, "mipmaps": True})
        return self.file(f"art/{name}.png", b"\x89PNG\r\n\x1a\n" + body)
