#!/usr/bin/env python3
"""Checks that no source includes from a layer above its own: tools/check_layers.py [ROOT]

The layers, lowest first: core, i18n, ui/foundation, ui/controls, ui/description, ui/forms,
app. A C++ source in a layer's folder may include from its own layer and the layers below;
tools/, tests/ and bench/ stand outside the layers and may include anything; any other C++
source (a file directly in ui/, or in a folder that is no layer's) is reported, as its includes
would go unchecked. Build folders (build/) and hidden folders are not looked into. An include is
placed by the file it names: a quoted include relative to the including file where that file
exists, else (and for <...>) relative to the project's root; one that names no layer's folder
(Qt, the C++ library, the generated version header) is left alone.

Prints each upward include as "path:line: includes NAME: LAYER is above LAYER", then each
source outside every layer as "path: in no layer's folder", and exits 1 when there is one;
changes nothing. ROOT is the project's root (the folder above tools/ by
default). Run as a test (check_layers).
"""

import os
import re
import sys
from pathlib import Path

LAYERS = ("core", "i18n", "ui/foundation", "ui/controls", "ui/description", "ui/forms", "app")
SOURCE_SUFFIXES = {".c", ".cc", ".cpp", ".cxx", ".h", ".hh", ".hpp", ".hxx"}
OUTSIDE = ("tests", "bench", "tools")
NOT_LOOKED_INTO = ("build",)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def layer_of(relative):
    """The layer whose folder holds the root-relative path, or None."""
    parts = Path(relative).parts
    for layer in LAYERS:
        layer_parts = Path(layer).parts
        if parts[:len(layer_parts)] == layer_parts:
            return layer
    return None


def included_path(root, source, bracket, name):
    """The root-relative path an include names, as the compiler would look for it first."""
    if bracket == '"':
        beside = os.path.normpath(source.parent / name)
        if Path(beside).is_file():
            return os.path.relpath(beside, root)
    return os.path.normpath(name)


def upward_includes(root):
    """The number of sources checked, and (source, line number, included name, its layer, the
    source's layer) of every upward include below `root`."""
    root = Path(root).resolve()
    checked = 0
    found = []
    for layer in LAYERS:
        folder = root / layer
        if not folder.is_dir():
            continue
        for source in sorted(folder.rglob("*")):
            if source.suffix not in SOURCE_SUFFIXES or not source.is_file():
                continue
            checked += 1
            relative = source.relative_to(root).as_posix()
            own = layer_of(relative)
            text = source.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = layer_of(included_path(root, source, *match.groups()))
                if target is not None and LAYERS.index(target) > LAYERS.index(own):
                    found.append((relative, number, match.group(2), target, own))
    return checked, sorted(found)


def unplaced_sources(root):
    """The root-relative paths of the C++ sources below `root` that stand in no layer's folder
    and outside the folders the layers leave alone."""
    root = Path(root).resolve()
    found = []
    for top in sorted(root.iterdir()):
        if (not top.is_dir() or top.name.startswith(".")
                or top.name in OUTSIDE + NOT_LOOKED_INTO):
            continue
        for source in top.rglob("*"):
            if source.suffix in SOURCE_SUFFIXES and source.is_file():
                relative = source.relative_to(root).as_posix()
                if layer_of(relative) is None:
                    found.append(relative)
    return sorted(found)


def main(argv):
    root = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parents[1]
    if not any((root / layer).is_dir() for layer in LAYERS):
        print(f"{argv[0]}: no layer folders in {root}", file=sys.stderr)
        return 2
    checked, found = upward_includes(root)
    unplaced = unplaced_sources(root)
    for relative, number, name, target, own in found:
        print(f"{relative}:{number}: includes {name}: {target} is above {own}")
    for relative in unplaced:
        print(f"{relative}: in no layer's folder")
    if found or unplaced:
        print(f"upward includes: {len(found)}, sources in no layer: {len(unplaced)}; the layers, "
              f"lowest first: {', '.join(LAYERS)}; outside them: {', '.join(OUTSIDE)}",
              file=sys.stderr)
        return 1
    print(f"{checked} sources include from their own layer or below")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
