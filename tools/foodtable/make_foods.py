#!/usr/bin/env python3
"""Build data/foods.csv, the built-in food table, from the curated mapping and USDA SR24.

Usage:
    make_foods.py [SR24_TSV] [--mapping PATH] [--out PATH]   write the tables
    make_foods.py [SR24_TSV] --check                          verify the committed tables

Beside foods.csv it writes data/food-nutrients.csv (the further SR24 nutrients of every row's
ndb, copied as SR24 prints them, empty where SR24 has no value) and copies the adult reference
intakes to data/dri-adults.tsv, and writes data/usda-catalogue.tsv (every SR24 food with its
values and household measures, which the program searches at run time), so the build never
needs the shared data folder.

The mapping (data/food-mapping.csv) names, for every food id, the SR24 food (ndb), the
display name, the serving unit with the SR24 household measure that gives its grams, the
pyramid classification and, where the default rule does not fit, a portion weight.  The
rules that turn a classification into grams are documented in data/README.md; this file
is their only implementation.  Standard library only; the output is deterministic.
"""

import argparse
import csv
import re
import sys
from decimal import ROUND_HALF_UP, Decimal, InvalidOperation
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# The shared data folder beside the checkout.
DEFAULT_TSV = ROOT.parent / "shared" / "data" / "usda-sr24-foods.tsv"
DEFAULT_MAPPING = ROOT / "data" / "food-mapping.csv"
DEFAULT_OUT = ROOT / "data" / "foods.csv"
DEFAULT_NUTRIENT_OUT = ROOT / "data" / "food-nutrients.csv"
DEFAULT_DRI_OUT = ROOT / "data" / "dri-adults.tsv"
DEFAULT_CATALOGUE_OUT = ROOT / "data" / "usda-catalogue.tsv"
NUTRIENTS_NAME = "usda-sr24-nutrients.tsv"
DRI_NAME = "dri-adults.tsv"
# The five of foods.csv come from the foods extract; these are the rest, in this order.
FIVE = ["ndb", "energy_kcal", "protein_g", "carbohydrate_g", "fat_g"]
_NUMBER = re.compile(r"\d+(?:\.\d+)?")

FOOD_COUNT = 643
MAX_TEXT = 93

HEADER = [
    "id", "ndb", "name", "unit", "serving_g", "energy10", "protein100", "carb100", "fat100",
    "pyr_fats_sweets", "pyr_milk", "pyr_meat", "pyr_vegetable", "pyr_fruit", "pyr_bread",
    "portion0", "portion1", "portion2",
]
GROUP_LETTERS = "SMPVFB"  # Fats and Sweets, Milk, Meat, Vegetable, Fruit, Bread

# (first id, count) of the 30 food-list groups; the table must fill them exactly.
FOOD_LIST_GROUPS = [
    (0, 19), (19, 26), (45, 8), (53, 11), (64, 13), (77, 10), (87, 28), (115, 6), (121, 9),
    (130, 43), (173, 16), (189, 52), (241, 36), (277, 29), (306, 13), (319, 34), (353, 12),
    (365, 27), (392, 20), (412, 15), (427, 16), (443, 43), (486, 20), (506, 53), (559, 11),
    (570, 8), (578, 15), (593, 20), (613, 20), (633, 10),
]

# Reference amounts of the 1992 Food Guide Pyramid, in grams (see data/README.md).
MEAT_SERVING_G = Decimal("70.9")        # 2.5 oz cooked lean meat, poultry or fish
MEAT_OUNCES_PER_SERVING = Decimal("2.5")
NATURAL_CHEESE_G = Decimal("42.5")      # 1.5 oz
PROCESS_CHEESE_G = Decimal("56.7")      # 2 oz
BREAD_OUNCE_G = Decimal("28.35")        # 1 oz of bread, roll, cracker or ready-to-eat cereal
BREAD_STARCH_G = Decimal("12")          # starch in one slice of bread
SWEETS_SUGAR_G = Decimal("40")          # sugars in one fats-and-sweets serving, as the analysis's fat / 40


def half_up(value):
    return int(Decimal(value).quantize(Decimal(1), rounding=ROUND_HALF_UP))


def dec(text):
    return Decimal(text) if text.strip() else Decimal(0)


class Fail(Exception):
    pass


_MEASURE_END = re.compile(r"=(\d+(?:\.\d+)?)$")


def parse_measures(text):
    """'AMOUNT NAME=GRAMS' items joined by ';'; a few SR24 names hold a ';' themselves."""
    measures, pending = [], ""
    for part in text.split(";") if text else []:
        pending = f"{pending};{part}" if pending else part
        m = _MEASURE_END.search(pending)
        if m:
            measures.append((pending[: m.start()], Decimal(m.group(1))))
            pending = ""
    return measures


def read_sr24(path):
    foods = {}
    with open(path, encoding="utf-8", newline="") as f:
        reader = csv.DictReader(f, delimiter="\t")
        for row in reader:
            row["measure_list"] = parse_measures(row["measures"])
            foods[row["ndb"]] = row
    return foods


def read_mapping(path):
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f))
    return rows


def measure_grams(food, label):
    for name, grams in food["measure_list"]:
        if name == label:
            return grams
    raise Fail(f"SR24 {food['ndb']} has no measure '{label}'")


_AMOUNT = re.compile(r"^(\d+(?:\.\d+)?) (.*)$")


def cup_grams(food, label=None):
    """Grams of one cup of the food: from the named measure (exact name first, else the first
    name it begins), or without a name from the first measure whose unit is a cup."""
    measures = [(m.group(2), name, grams / Decimal(m.group(1)))
                for name, grams in food["measure_list"] if (m := _AMOUNT.match(name))]
    if label is None:
        found = [per for unit, _, per in measures if unit.startswith("cup")]
    else:
        found = ([per for _, name, per in measures if name == label]
                 or [per for _, name, per in measures if name.startswith(label)])
    if not found:
        raise Fail(f"SR24 {food['ndb']} has no cup measure{' ' + label if label else ''}")
    return found[0]


def sugars(food):
    """SR24 sugars for the starch of sweet baked goods; where SR24 gives none, half of the
    carbohydrate counts as sugar."""
    if food["sugars"].strip():
        return dec(food["sugars"])
    return dec(food["carbs"]) / 2


def starch(food):
    return dec(food["carbs"]) - sugars(food) - dec(food["fiber"])


def rule_grams(letter, rule, food, serving_g, arg):
    """Grams of the food that make one serving of the pyramid group."""
    def cup():
        return cup_grams(food, arg)

    if letter == "S":
        # The analysis counts the day's fat itself, so this column counts only sugars: SR24's
        # value, none where SR24 has none, of the foods whose sugar the rule names.
        if rule not in ("fs", "fat", "sugar"):
            raise Fail(f"unknown fats-and-sweets rule {rule}")
        sug = dec(food["sugars"])
        if rule == "fat" or sug < 1:
            return None
        return SWEETS_SUGAR_G * 100 / sug
    table = {
        ("M", "cup"): lambda: cup(),
        ("M", "nat"): lambda: NATURAL_CHEESE_G,
        ("M", "proc"): lambda: PROCESS_CHEESE_G,
        ("P", "meat"): lambda: MEAT_SERVING_G,
        ("P", "egg"): lambda: MEAT_OUNCES_PER_SERVING * (measure_grams(food, arg) if arg else serving_g),
        ("P", "beans"): lambda: MEAT_OUNCES_PER_SERVING * cup() / 2,
        ("P", "pb"): lambda: MEAT_OUNCES_PER_SERVING * measure_grams(food, arg or "2.0 tbsp"),
        ("P", "nuts"): lambda: MEAT_OUNCES_PER_SERVING * cup() / 3,
        ("V", "half"): lambda: cup() / 2,
        ("V", "leafy"): lambda: cup(),
        ("V", "juice"): lambda: cup() * 3 / 4,
        ("V", "unit"): lambda: Decimal(serving_g),
        ("F", "unit"): lambda: Decimal(serving_g),
        ("F", "half"): lambda: cup() / 2,
        ("F", "juice"): lambda: cup() * 3 / 4,
        ("F", "dried"): lambda: cup() / 4,
        ("B", "unit"): lambda: Decimal(serving_g),
        ("B", "oz"): lambda: BREAD_OUNCE_G,
        ("B", "half"): lambda: cup() / 2,
        ("B", "starch"): lambda: None if starch(food) < 1 else BREAD_STARCH_G * 100 / starch(food),
    }
    fn = table.get((letter, rule))
    if fn is None:
        raise Fail(f"unknown pyramid rule {letter}:{rule}")
    return fn()


def pyramid_grams(text, food, serving_g):
    """The six pyramid columns from a text such as 'P:meat', 'B:half;S:fat' or 'P*1.5;B*2'."""
    grams = [0] * 6
    if text.strip() in ("", "none"):
        return grams
    for token in text.split(";"):
        token = token.strip()
        letter = token[:1]
        if letter not in GROUP_LETTERS or len(token) < 3:
            raise Fail(f"bad pyramid token '{token}'")
        op, body = token[1], token[2:]
        if op == "=":
            value = Decimal(body)
        elif op == "*":
            value = Decimal(serving_g) / Decimal(body)
        elif op == ":":
            rule, _, arg = body.partition("@")
            value = rule_grams(letter, rule, food, serving_g, arg or None)
        else:
            raise Fail(f"bad pyramid token '{token}'")
        index = GROUP_LETTERS.index(letter)
        grams[index] = 0 if value is None else max(1, half_up(value))
    return grams


def portions(text, serving_g):
    """Level 2 is an ordinary full portion, level 1 three quarters of it, level 0 half."""
    if "/" in text:
        values = [int(v) for v in text.split("/")]
        if len(values) != 3:
            raise Fail(f"bad portion '{text}'")
        return values
    full = int(text) if text.strip() else serving_g
    return [max(1, half_up(Decimal(full) / 2)), max(1, half_up(Decimal(full) * 3 / 4)), full]


# Rows SR24 has no food for, made of SR24 foods: (ndb, measure, count) each. The row's ndb names
# the ingredient that gives it its name, for tracing; its values are the ingredients' weighted
# sums, and a further nutrient is known only where every ingredient has it.
RECIPES = {
    # Two slices of white bread and two tablespoons of smooth peanut butter: 88 g.
    502: [("18069", "1.0 slice", 2), ("16098", "2.0 tbsp", 1)],
}


def _plain(value):
    """A Decimal as a plain number of at most three decimals: '12.5', '0.078', '6'."""
    text = f"{value.quantize(Decimal('0.001'), rounding=ROUND_HALF_UP):f}"
    return text.rstrip("0").rstrip(".") if "." in text else text


def recipe_food(fid, foods, columns, values_by_ndb=None):
    """The combined food of a recipe row: per 100 g values over `columns` (from values_by_ndb,
    else from foods, which give the measures), and its grams."""
    parts = []
    for ndb, label, count in RECIPES[fid]:
        food = foods.get(ndb)
        values = food if values_by_ndb is None else values_by_ndb.get(ndb)
        if food is None or values is None:
            raise Fail(f"id {fid}: recipe ndb {ndb} is not in SR24")
        parts.append((values, measure_grams(food, label) * count))
    total = sum(g for _, g in parts)
    combined = {"ndb": RECIPES[fid][0][0], "measure_list": []}
    for c in columns:
        values = [(food.get(c) or "").strip() for food, _ in parts]
        if all(values):
            combined[c] = _plain(sum(Decimal(v) * g for v, (_, g) in zip(values, parts)) / total)
        else:
            combined[c] = ""
    return combined, total


def measured_row(m, fid, food, serving_g):
    """One table row from per-100 g values and a serving in whole grams."""
    nutrients = [
        half_up(dec(food["energy_kcal"]) * 10),
        half_up(dec(food["protein"]) * 100),
        half_up(dec(food["carbs"]) * 100),
        half_up(dec(food["fat"]) * 100),
    ]
    try:
        pyramid = pyramid_grams(m["pyramid"], food, serving_g)
        portion = portions(m["portion"], serving_g)
    except Fail as e:
        raise Fail(f"id {fid}: {e}") from None
    return [fid, m["ndb"], m["name"], m["unit"], serving_g, *nutrients, *pyramid, *portion]


def build_rows(mapping, foods):
    out = []
    for m in mapping:
        fid = int(m["id"])
        food = foods.get(m["ndb"])
        if food is None:
            raise Fail(f"id {fid}: ndb {m['ndb']} is not in SR24")
        if fid in RECIPES:
            food, grams = recipe_food(fid, foods, ["energy_kcal", "protein", "carbs", "fat", "fiber", "sugars"])
            out.append(measured_row(m, fid, food, half_up(grams)))
            continue
        if m["exact"].strip():
            values = [int(v) for v in m["exact"].split()]
            if len(values) != 14:
                raise Fail(f"id {fid}: exact row needs 14 values")
            out.append([fid, m["ndb"], m["name"], m["unit"], *values])
            continue
        out.append(measured_row(m, fid, food, half_up(measure_grams(food, m["measure"]))))
    return out


def render(rows):
    """The table in the fixed format: name and unit always quoted, everything else bare."""
    lines = [",".join(HEADER)]
    for r in rows:
        fields = [str(r[0]), r[1], f'"{r[2]}"', f'"{r[3]}"'] + [str(v) for v in r[4:]]
        lines.append(",".join(fields))
    return "\n".join(lines) + "\n"


def read_nutrients(path):
    with open(path, encoding="utf-8", newline="") as f:
        reader = csv.DictReader(f, delimiter="\t")
        columns = [c for c in reader.fieldnames or [] if c not in FIVE]
        return columns, {row["ndb"]: row for row in reader}


def render_nutrients(rows, columns, by_ndb, foods):
    """One line per food id: id, ndb, then each nutrient per 100 g as SR24 prints it (a recipe
    row: its ingredients' weighted sum)."""
    lines = [",".join(["id", "ndb", *columns])]
    for r in rows:
        food = recipe_food(r[0], foods, columns, by_ndb)[0] if r[0] in RECIPES else by_ndb.get(r[1])
        if food is None:
            raise Fail(f"id {r[0]}: ndb {r[1]} has no nutrient row")
        values = []
        for c in columns:
            v = (food[c] or "").strip()
            if v and not _NUMBER.fullmatch(v):
                raise Fail(f"id {r[0]}: {c} '{v}' is not a number")
            values.append(v)
        lines.append(",".join([str(r[0]), r[1], *values]))
    return "\n".join(lines) + "\n"


# Pick lists of the menu generator: ids and a word (any case) that each food's name must hold.
# The same table as tests/core/fooddb/test_foodtable_structure.cpp.
PICK_KINDS = [
    ([76], "bacon"),
    ([320, 321], "bagel"),
    ([55, 56, 57, 58, 59, 60, 61, 62], "beef"),
    ([0, 1, 2, 3, 4, 16], "milk"),
    ([7], "yogurt, plain"),
    ([16], "chocolate"),
    ([26, 28], "cheese"),
    ([31], "cottage"),
    ([46, 47, 49, 50, 51], "egg"),
    ([48], "soup, egg drop"),
    ([173, 174, 175, 176, 177], "burger"),
    ([173], "quarter-pound cheeseburger"),
    ([121], "frankfurter, chicken"),
    ([178], "hot dog"),
    ([37, 182, 183, 184, 185, 186, 188, 189, 281, 502], "sandwich"),
    ([37], "cheese"),
    ([502], "peanut butter"),
    ([179, 181], "pizza"),
    ([343], "english muffin"),
    ([5, 6], "frozen yogurt"),
    ([19, 21, 22], "ice cream"),
    ([21], "sundae cone"),
    ([454], "grapes"),
    ([459], "orange"),
    ([469], "tangerine"),
    ([503], "peanuts"),
    ([514], "broccoli"),
    ([519], "carrots"),
    ([556], "turnip greens"),
    ([557], "water chestnuts"),
    ([622], "carbonated water"),
    ([613, 614, 615, 616, 617], "coffee"),
    ([618, 619, 620, 621], "tea"),
    ([623, 626, 627, 629, 631, 632], "soft drink"),
    ([427, 429, 431, 432, 433, 435, 438, 439, 440, 441, 442], "cereal"),
    ([418, 419, 420], "oat"),
    ([421, 422, 423], "rice"),
    ([415], "macaroni"),
    ([417], "noodles, egg"),
    ([424, 299], "spaghetti"),
    ([323, 324, 325, 326, 327, 328, 331, 332, 334, 335, 336, 337], "bread"),
    ([341, 342, 343, 344, 345, 346], "muffin"),
    ([347, 348, 350, 351], "roll"),
    ([339], "croissant"),
    ([306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 317, 318], "soup"),
    ([353, 354, 356, 357, 358, 359, 360, 361, 365, 367, 369, 370], "cake"),
    ([377, 379, 382, 386, 388], "pie"),
    ([371], "doughnut"),
    ([390], "strudel"),
    ([391], "turnover"),
    ([402, 403, 404, 405, 406], "crackers"),
    ([407], "pancake"),
    ([411], "waffle"),
    ([42], "pudding"),
    ([88, 89, 91, 92, 94, 95, 96, 98, 99, 101, 102, 103, 105], "chicken"),
    ([107, 108, 109, 110], "turkey"),
    ([112], "duck"),
    ([113], "cornish game hen"),
    ([74, 75], "ham"),
    ([64, 65, 66, 67, 68, 69, 70, 71, 72], "pork"),
    ([77, 78, 79, 217], "lamb"),
    ([80, 81, 82], "veal"),
    ([86], "venison"),
    ([115, 116, 117, 218], "liver"),
    ([133, 135, 137, 138, 140, 142, 143, 144, 146, 147, 148, 150, 151, 152, 153, 154, 157, 158, 159, 160, 161, 162, 163], "fish"),
    ([168], "crayfish"),
    ([172], "shrimp"),
    ([190, 191, 192, 193, 194, 195, 196, 197, 198, 209, 220, 221, 305], "beef"),
    ([287, 288], "lasagna"),
    ([277, 278], "burrito"),
    ([283, 284], "enchilada"),
    ([302], "taco"),
    ([216, 219, 484, 485], "salad"),
    ([239, 240], "stew"),
    ([256], "salad greens"),
    ([470, 471, 472, 473, 475, 478], "juice"),
    ([476], "nectar"),
    ([200, 202, 203, 204, 205, 207, 208, 236, 238], "chicken"),
    ([201, 206, 237], "turkey"),
    ([199, 214, 223, 224], "pork"),
    ([169, 211], "clams"),
    ([170, 212], "oysters"),
    ([171, 226], "scallops"),
    ([228, 229, 230, 231], "shrimp"),
    ([210], "fish"),
    ([285, 298], "rice"),
    ([289], "spaghetti"),
    ([290], "ravioli"),
    ([269, 270], "tomatoes"),
    ([408, 410], "popcorn"),
    ([409], "rice cake"),
    ([352], "muffin"),
    ([374], "fritter"),
    ([375], "crisp"),
]


# The rows the program's documentation prints; they must come out exactly so.
TELLING_ROWS = {
    0: ("0;Milk [1 cup]", [244, 614, 329, 466, 334], [0, 244, 0, 0, 0, 0, 195, 195, 244]),
    2: ("2;Milk, dry, reconstituted [1 cup]", [245, 333, 326, 485, 7], [0, 245, 0, 0, 0, 0, 123, 196, 245]),
    16: ("16;Milk, chocolate, whole milk-based [1 cup]", [250, 834, 317, 1034, 339],
         [0, 0, 0, 0, 0, 0, 200, 125, 250]),
    246: ("246;Broccoli casserole [1 serving]", [114, 1324, 536, 1271, 684],
          [0, 500, 0, 140, 0, 240, 57, 57, 114]),
    300: ("300;Stewed rice (arroz quisado) [1 cup]", [170, 2256, 396, 3462, 753],
          [0, 0, 0, 0, 0, 85, 85, 85, 85]),
    376: ("376;Pie, apple, one crust [1 pie]", [1203, 2468, 180, 4000, 942],
          [1621, 0, 0, 0, 405, 250, 60, 60, 120]),
    400: ("400;Cookie, sesame [1 cookie]", [5, 4570, 610, 7090, 1690], [175, 0, 0, 0, 0, 200, 10, 10, 20]),
    642: ("642;Wine, table, dry [1 wine glass]", [100, 700, 20, 140, 0], [0, 0, 0, 0, 0, 0, 50, 50, 100]),
}


def check(rows):
    problems = []
    for fid, (text, nutrients, pyramid) in TELLING_ROWS.items():
        r = rows[fid] if fid < len(rows) else None
        if r is None or f"{r[0]};{r[2]} [{r[3]}]" != text or r[4:9] != nutrients or r[9:18] != pyramid:
            problems.append(f"id {fid}: telling row differs from '{text}'")
    if [r[0] for r in rows] != list(range(FOOD_COUNT)):
        problems.append("ids must run 0..642 in order")
    names = {}
    for r in rows:
        fid, ndb, name, unit = r[0], r[1], r[2], r[3]
        text = f"{fid};{name} [{unit}]"
        for ch in '"[];\t':
            if ch in name or ch in unit:
                problems.append(f"id {fid}: forbidden character {ch!r}")
        if not name or not unit or name != name.strip() or unit != unit.strip():
            problems.append(f"id {fid}: empty or padded name/unit")
        if not text.isascii():
            problems.append(f"id {fid}: non-ASCII text")
        if len(text) > MAX_TEXT:
            problems.append(f"id {fid}: text longer than {MAX_TEXT}: {text}")
        if name.lower() in names:
            problems.append(f"id {fid}: name '{name}' repeats id {names[name.lower()]}")
        names[name.lower()] = fid
        if not re.fullmatch(r"\d{5}", ndb):
            problems.append(f"id {fid}: ndb '{ndb}' is not 5 digits")
        if any(not 0 <= v <= 65535 for v in r[4:]):
            problems.append(f"id {fid}: value outside 0..65535")
        if r[4] < 3:
            problems.append(f"id {fid}: serving below 3 g")
        if min(r[15:18]) < 1:
            problems.append(f"id {fid}: portion below 1 g")
    first = 0
    for start, count in FOOD_LIST_GROUPS:
        if start != first:
            problems.append(f"food-list group at {start} leaves a gap")
        first = start + count
    if first != FOOD_COUNT:
        problems.append("food-list groups do not cover 643 ids")
    by_id = {r[0]: r for r in rows}
    for ids, word in PICK_KINDS:
        for fid in ids:
            if word not in by_id[fid][2].lower():
                problems.append(f"id {fid}: '{by_id[fid][2]}' is not a '{word}' food")
    return problems


def render_catalogue(foods, by_ndb):
    """Every SR24 food in ndb order: ndb, SR group, name, every value per 100 g as SR24 prints it
    (empty where unknown), then one LABEL=GRAMS column per household measure."""
    first = next(iter(by_ndb.values()))
    columns = [c for c in first if c != "ndb"]
    lines = ["\t".join(["ndb", "sr_group", "name", *columns, "measures"])]
    for ndb in sorted(foods):
        food, values = foods[ndb], by_ndb.get(ndb)
        if values is None:
            raise Fail(f"ndb {ndb} has no nutrient row")
        if not re.fullmatch(r"\d{5}", ndb) or not re.fullmatch(r"\d{2}", food["sr_group"]):
            raise Fail(f"ndb {ndb}: bad ndb or group")
        cells = [ndb, food["sr_group"], food["name"].strip()]
        for c in columns:
            v = (values[c] or "").strip()
            if v and not _NUMBER.fullmatch(v):
                raise Fail(f"ndb {ndb}: {c} is not a number: {v!r}")
            cells.append(v)
        cells += [f"{label.strip()}={grams}" for label, grams in food["measure_list"]]
        if any("\t" in c or "\n" in c for c in cells):
            raise Fail(f"ndb {ndb}: a field holds a tab or line break")
        lines.append("\t".join(cells))
    return "\n".join(lines) + "\n"


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tsv", nargs="?", type=Path, default=DEFAULT_TSV, help="the SR24 extract")
    parser.add_argument("--mapping", type=Path, default=DEFAULT_MAPPING)
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT)
    parser.add_argument("--nutrients-out", type=Path, default=DEFAULT_NUTRIENT_OUT)
    parser.add_argument("--dri-out", type=Path, default=DEFAULT_DRI_OUT)
    parser.add_argument("--catalogue-out", type=Path, default=DEFAULT_CATALOGUE_OUT)
    parser.add_argument("--check", action="store_true", help="verify the committed table instead of writing it")
    args = parser.parse_args(argv)
    try:
        foods = read_sr24(args.tsv)
        mapping = read_mapping(args.mapping)
        rows = build_rows(mapping, foods)
        columns, by_ndb = read_nutrients(args.tsv.parent / NUTRIENTS_NAME)
        outputs = {
            args.out: render(rows),
            args.nutrients_out: render_nutrients(rows, columns, by_ndb, foods),
            args.dri_out: (args.tsv.parent / DRI_NAME).read_text(encoding="utf-8"),
            args.catalogue_out: render_catalogue(foods, by_ndb),
        }
    except (Fail, OSError, KeyError, ValueError, InvalidOperation) as e:
        print(f"make_foods: {e}", file=sys.stderr)
        return 1
    problems = check(rows)
    if args.check:
        for path, text in outputs.items():
            try:
                committed = path.read_text(encoding="utf-8")
            except OSError as e:
                problems.append(f"cannot read {path}: {e}")
                continue
            if committed != text:
                problems.append(f"{path} differs from what the mapping and SR24 give; rerun make_foods.py")
    for p in problems:
        print(f"make_foods: {p}", file=sys.stderr)
    if problems:
        return 1
    if not args.check:
        for path, text in outputs.items():
            path.write_text(text, encoding="utf-8", newline="\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
