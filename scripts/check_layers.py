#!/usr/bin/env python3
"""Fails on an include that a library's declared links do not allow, and on a cycle.

usage: check_layers.py [root of the tree]
"""
import graphlib
import re
import sys
from dataclasses import dataclass
from pathlib import Path

TOPS = ("src", "packer", "sandbox")
# A battle runs with no engine: these libraries may not reach the ones below, however indirectly.
HEADLESS = re.compile(r"battle(?!_(view|hud))|net|tables|framework_(signals|script|log_front)|story_engine")
ENGINE = re.compile(r"platform_|lua|pkg::(sdl|gles|openal|luajit)")
# The shown battle stands above the world and the UI: in the tree only its HUD, the bindings and the application reach
# it, and only the bindings and the application reach the HUD.
SHOWN_BATTLE = "battle_view"
SHOWN_BATTLE_USERS = re.compile(r"battle_(view|hud)|bindings|app")
FIGHT_HUD = "battle_hud"
FIGHT_HUD_USERS = re.compile(r"battle_hud|bindings|app")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


@dataclass
class Library:
    folder: Path
    public: list
    private: list

    @property
    def links(self):
        return self.public + self.private


def read_calls(path, command):
    """Yields each call of a CMake command as a map from keyword to words; the leading words are under ""."""
    text = re.sub(r"#.*", "", path.read_text())
    for call in re.findall(rf"^\s*{command}\(([^)]*)\)", text, re.M):
        words = {"": []}
        keyword = ""
        for word in call.split():
            if word in ("PUBLIC", "PRIVATE", "USES", "PORTABLE", "MODULES", "LINK", "HEADERS"):
                keyword = word
            else:
                words.setdefault(keyword, []).append(word)
        yield words


def read_libraries(root):
    libraries = {}
    for top in TOPS:
        for path in sorted((root / top).rglob("CMakeLists.txt")):
            folder = path.parent.relative_to(root)
            name = folder.as_posix().removeprefix("src/").replace("/", "_")
            for words in read_calls(path, "nimbus_(?:library|program)"):
                libraries[name] = Library(folder, words.get("PUBLIC", []), words.get("PRIVATE", []) + words.get("USES", []))
    return libraries


def reach(libraries, names, follow):
    found = set()
    pending = list(names)
    while pending:
        name = pending.pop()
        if name not in found:
            found.add(name)
            pending += follow(libraries[name]) if name in libraries else []
    return found


def include_errors(root, libraries):
    by_folder = {library.folder: name for name, library in libraries.items()}
    packages = {prefix: "pkg::" + words[""][0]
                for words in read_calls(root / "cmake/Packages.cmake", "nimbus_package")
                for prefix in words.get("HEADERS", [])}

    def owner(path):
        return next((by_folder[folder] for folder in path.parents if folder in by_folder), None)

    def provider(header, quoted):
        if header.startswith(("tests/", "bench/", "fuzz/")):
            return header.split("/")[0]
        # The system has a folder "net" too; ours are always included in quotes.
        ours = quoted and (owner(Path("src", header)) or owner(Path(header)))
        return ours or next((name for prefix, name in packages.items() if header.startswith(prefix)), None)

    for top in TOPS:
        for path in sorted(p.relative_to(root) for p in (root / top).rglob("*") if p.suffix in (".h", ".cpp", ".inc")):
            name = owner(path)
            if name is None:
                yield f"{path}: belongs to no library"
                continue
            allowed = {name} | reach(libraries, libraries[name].links, lambda library: library.public)
            for opening, header in INCLUDE.findall((root / path).read_text()):
                library = provider(header, opening == '"')
                if ".." in header:
                    yield f"{path}: includes {header} by a relative path"
                elif library not in allowed | {None}:
                    yield f"{path}: includes {header}, but {name} does not link {library}"


def cycle_errors(what, graph):
    try:
        graphlib.TopologicalSorter(graph).prepare()
    except graphlib.CycleError as error:
        yield f"cycle of {what}: {' -> '.join(reversed(error.args[1]))}"


def link_errors(libraries):
    def area(name):
        parts = libraries[name].folder.parts
        return parts[1] if parts[0] == "src" else parts[0]

    areas = {}
    for name, library in libraries.items():
        ours = [link for link in library.links if link in libraries]
        areas.setdefault(area(name), set()).update(area(link) for link in ours if area(link) != area(name))
        if library.folder.parts[0] == "src":
            yield from (f"{name} links {link}, which is outside src" for link in ours if area(link) in TOPS)
        if library.folder.parts[0] == "src" and SHOWN_BATTLE in library.links and not SHOWN_BATTLE_USERS.match(name):
            yield f"{name} links {SHOWN_BATTLE}, which only its HUD, the bindings and the application may use"
        if library.folder.parts[0] == "src" and FIGHT_HUD in library.links and not FIGHT_HUD_USERS.match(name):
            yield f"{name} links {FIGHT_HUD}, which only the bindings and the application may use"
        if HEADLESS.match(name):
            reached = reach(libraries, library.links, lambda other: other.links)
            yield from (f"{name} must run with no engine, but reaches {link}" for link in sorted(reached) if ENGINE.match(link))
    yield from cycle_errors("libraries", {name: library.links for name, library in libraries.items()})
    yield from cycle_errors("folders", areas)


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    libraries = read_libraries(root)
    errors = [*include_errors(root, libraries), *link_errors(libraries)]
    print("\n".join(errors) or f"{len(libraries)} libraries keep to their layers")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
