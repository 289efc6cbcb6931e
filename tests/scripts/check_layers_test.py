"""The layer check passes a sound tree, and names each kind of breach."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "scripts/check_layers.py"
SOUND = {
    "cmake/Packages.cmake": "nimbus_package(sdl HEADERS SDL)",
    "src/base/CMakeLists.txt": "nimbus_library()",
    "src/platform/core/CMakeLists.txt": "nimbus_library(PUBLIC base PRIVATE pkg::sdl)",
    "src/ui/CMakeLists.txt": "nimbus_library(PUBLIC platform_core)",
    "src/ui/Window.cpp": '#include "base/Value.h"',
}
BREACHES = {
    "base does not link ui": {"src/base/Value.h": '#include "ui/Window.h"'},
    "ui does not link pkg::sdl": {"src/ui/Window.h": "#include <SDL.h>"},
    "cycle of libraries": {"src/base/CMakeLists.txt": "nimbus_library(PRIVATE ui)"},
    "cycle of folders": {"src/platform/host/CMakeLists.txt": "nimbus_library(PRIVATE ui)"},
    "battle must run with no engine": {"src/battle/CMakeLists.txt": "nimbus_library(PRIVATE ui)"},
}


def check(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            Path(root, name).parent.mkdir(parents=True, exist_ok=True)
            Path(root, name).write_text(text)
        return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


class LayerCheck(unittest.TestCase):
    def test_passes_a_sound_tree(self):
        self.assertEqual(check(SOUND).returncode, 0)

    def test_names_each_breach(self):
        for message, change in BREACHES.items():
            with self.subTest(message):
                result = check(SOUND | change)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stdout)


if __name__ == "__main__":
    unittest.main()
