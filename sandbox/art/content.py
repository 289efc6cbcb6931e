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
        pixels = [[(255, 255, 255, round(255 * min(1, max(0, alpha(x, -y))))) for x in steps] for y in steps]
        self.json(f"art/{name}.png.meta", options={"wrap": 1, "mipmaps": True})
        return self.png(f"art/{name}.png", pixels)

    def png(self, name, pixels):
        """Rows of (r, g, b, a) bytes, the top one first."""
        rows = [[0] + [byte for pixel in row for byte in pixel] for row in pixels]
        header = struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 6, 0, 0, 0)
        chunks = [(b"IHDR", header), (b"IDAT", zlib.compress(b"".join(map(bytes, rows)))), (b"IEND", b"")]
        body = b"".join(struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
                        for kind, data in chunks)
        return self.file(name, b"\x89PNG\r\n\x1a\n" + body)
