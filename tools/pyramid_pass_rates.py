#!/usr/bin/env python3
"""Pass rates of generated menus against the pyramid, per group.

usage: pyramid_pass_rates.py ZEL_CLI [--seeds N]

For each calorie target (1,500, 2,000, 2,400, 3,000 kcal) and seeds 1..N (default 100) it makes a
day with `zel-cli menu` and reads `zel-cli pyramid --json`; a day passes a group when the group
is not out of range. Prints a Markdown table: percent of days that pass, per group and target.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

TARGETS = [1500, 2000, 2400, 3000]
GROUPS = ["Fats and Sweets", "Milk", "Meat", "Vegetable", "Fruit", "Bread"]


def passes(zel, seed, calories, path):
    subprocess.run([zel, "menu", "--seed", str(seed), "--calories", str(calories), "-o", path],
                   check=True, capture_output=True)
    out = subprocess.run([zel, "pyramid", path, "--json"], check=True, capture_output=True, text=True)
    return [not bad for bad in json.loads(out.stdout)["out_of_range"]]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("zel_cli")
    parser.add_argument("--seeds", type=int, default=100)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "day.qd")
        rows = {}
        for calories in TARGETS:
            counts = [0] * len(GROUPS)
            for seed in range(1, args.seeds + 1):
                for g, ok in enumerate(passes(args.zel_cli, seed, calories, path)):
                    counts[g] += ok
            rows[calories] = [100 * c / args.seeds for c in counts]
    print("| group | " + " | ".join(f"{t:,} kcal" for t in TARGETS) + " |")
    print("|---|" + "---:|" * len(TARGETS))
    for g, name in enumerate(GROUPS):
        print(f"| {name} | " + " | ".join(f"{rows[t][g]:.0f} %" for t in TARGETS) + " |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
