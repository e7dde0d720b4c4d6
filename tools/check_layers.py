#!/usr/bin/env python3
"""Fails when an include runs against the layers.

core/: a subsystem may include itself and the subsystems its library links in core/CMakeLists.txt
(`zel_core_module(name deps...)`), so the declared graph and the include graph cannot drift apart.
gui/: one library whose folders stand in the floors below; a folder may include itself, the core
and folders on lower floors only. Nothing in core/ includes gui/ or cli/, and gui/ never includes cli/.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Lowest floor first; folders on one floor do not include each other.
GUI_FLOORS = [
    ["common"],  # icons, modal runs, the loader of the private modules
    ["printing", "backup"],  # the painter canvas and the door to the print module; that to the backup module
    ["controls"],  # the program's own widgets, which print through the loader
    ["shell"],  # what every window shares: context, command ids, table and targets, help pages
    ["analysis", "fooddb", "document", "diary"],  # diary: the Days Report window
    ["calculators"],
    ["pyramid", "trackers"],
    ["view"],  # the diet window, which opens the feature dialogs
    ["app", "printsupport", "backupsupport"],  # the frame, the application, the ask-the-user dialogs; the modules
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"(core|gui|cli)/([^/"]+)/', re.M)
MODULE = re.compile(r"^zel_core_module\((\w+)([^)]*)\)", re.M)


def core_allowed():
    text = (ROOT / "core" / "CMakeLists.txt").read_text()
    allowed = {}
    for name, deps in MODULE.findall(text):
        allowed[name] = {name} | {d.removeprefix("zel_") for d in deps.split()}
    return allowed


def gui_allowed():
    floor = {name: i for i, names in enumerate(GUI_FLOORS) for name in names}
    return {name: {other for other, j in floor.items() if j < i} | {name} for name, i in floor.items()}


def check(top, allowed, faults):
    for path in sorted((ROOT / top).rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(ROOT)
        folder = rel.parts[1] if len(rel.parts) > 2 else ""
        if folder not in allowed:
            faults.append(f"{rel}: folder {top}/{folder} has no place in the layers")
            continue
        for area, target in INCLUDE.findall(path.read_text(errors="replace")):
            if area == top and target in allowed[folder]:
                continue
            if top == "gui" and area == "core":
                continue
            faults.append(f"{rel}: includes {area}/{target}/")


def main():
    faults = []
    check("core", core_allowed(), faults)
    check("gui", gui_allowed(), faults)
    for fault in faults:
        print(fault)
    if faults:
        print("an include runs against the layers: see tools/check_layers.py and core/CMakeLists.txt")
        return 1
    print("layers: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
