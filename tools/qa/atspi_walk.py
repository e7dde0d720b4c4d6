#!/usr/bin/python3
"""Walks the desktop program's windows on the accessibility bus as a screen reader would and
prints each object's role, name, value and description; exits 1 when a focusable object or one of
the program's painted controls has no name.

Run the program with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 inside the same D-Bus session, e.g.
    dbus-run-session -- sh -c 'QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 zel & sleep 3; tools/qa/atspi_walk.py'
Options: --app NAME (default zel), --quiet (only the faults), --timeout SECONDS.
"""
import argparse
import sys
import time

import pyatspi

PAINTED = {pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_IMAGE, pyatspi.ROLE_TABLE}


def value_of(obj):
    try:
        v = obj.queryValue()
        return v.currentValue
    except NotImplementedError:
        return None


def text_of(obj):
    try:
        t = obj.queryText()
        return t.getText(0, min(t.characterCount, 60))
    except NotImplementedError:
        return None


def walk(obj, depth, out, faults):
    try:
        role = obj.getRole()
        states = obj.getState()
    except Exception:  # the object went away while we looked
        return
    if states.contains(pyatspi.STATE_SHOWING) or depth < 2:
        name = obj.name or ""
        line = f"{'  ' * depth}{obj.getRoleName()} \"{name}\""
        value = value_of(obj)
        if value is not None:
            line += f" value={value:g}"
        text = text_of(obj)
        if text:
            line += f" text=\"{text}\""
        if obj.description:
            line += f" description=\"{obj.description[:80]}\""
        if role == pyatspi.ROLE_TABLE:
            try:
                table = obj.queryTable()
                cells = [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)] for r in range(table.nRows)]
                heads = [table.getColumnDescription(c) for c in range(table.nColumns)]
                line += f" table {table.nRows}x{table.nColumns} columns={heads} rows={cells}"
            except NotImplementedError:
                pass
        out.append(line)
        focusable = states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SENSITIVE)
        if (focusable or role in PAINTED) and not name.strip() and role not in (pyatspi.ROLE_FRAME,):
            faults.append(line.strip())
    if role == pyatspi.ROLE_TABLE or role == pyatspi.ROLE_LIST:
        # Cells are read through the table above; list rows are named by their text.
        return
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out, faults)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", default="zel")
    parser.add_argument("--quiet", action="store_true")
    parser.add_argument("--timeout", type=float, default=20)
    args = parser.parse_args()
    deadline = time.time() + args.timeout
    app = None
    while app is None and time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            candidate = desktop.getChildAtIndex(i)
            if candidate is not None and candidate.name == args.app:
                app = candidate
        if app is None:
            time.sleep(0.5)
    if app is None:
        print(f"atspi_walk: no application \"{args.app}\" on the accessibility bus", file=sys.stderr)
        return 2
    out, faults = [], []
    walk(app, 0, out, faults)
    if not args.quiet:
        print("\n".join(out))
    for fault in faults:
        print(f"UNNAMED: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
