#!/usr/bin/env python3
"""Fails when a header of core/, gui/ or cli/ declares a class or struct against the naming rule.

A class or struct at namespace scope carries the prefix C (CDietTrackerModel); an interface starts
with I, an exception type ends in Error, a scope guard starts with Scoped (see CONTRIBUTING.md).
Types nested in a class or local to one .cpp file are not held to it.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# At the start of a line: clang-format indents nothing at namespace scope.
DECLARATION = re.compile(r"^(?:template\s*<[^>]*>\s*)?(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::[^;{]*)?\{", re.M)


def allowed(name):
    return (
        re.fullmatch(r"C[A-Z]\w*", name)
        or re.fullmatch(r"I[A-Z]\w*", name)
        or name.endswith("Error")
        or name.startswith("Scoped")
    )


def main():
    faults = []
    for top in ("core", "gui", "cli"):
        for path in sorted((ROOT / top).rglob("*.h")):
            text = path.read_text(errors="replace")
            for match in DECLARATION.finditer(text):
                name = match.group(1)
                if not allowed(name):
                    line = text.count("\n", 0, match.start()) + 1
                    faults.append(f"{path.relative_to(ROOT)}:{line}: {name} wants the C prefix (C{name})")
    for fault in faults:
        print(fault)
    if faults:
        print("type names: see Naming in CONTRIBUTING.md")
        return 1
    print("names: every declared type follows the naming rule")
    return 0


if __name__ == "__main__":
    sys.exit(main())
