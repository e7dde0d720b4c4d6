"""The further nutrients of zel-cli analyze --json, modelled from data/food-nutrients.csv and
data/dri-adults.tsv on their own (not from the program's code): per entry, meal and day the sum
over the entries whose value is known, the adult reference for the settings' age and life stage,
the percent of it and, for the day, the class."""
import csv
import math
import os

import calcmodel as q

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
RAE = "vitamin_a_rae_ug"
CAROTENOIDS = ("beta_carotene_ug", "alpha_carotene_ug", "beta_cryptoxanthin_ug")

with open(os.path.join(DATA, "food-nutrients.csv"), newline="") as fh:
    _rows = list(csv.DictReader(fh))
KEYS = [k for k in _rows[0] if k not in ("id", "ndb")] + [RAE]
UNITS = {k: k.rsplit("_", 1)[1].replace("iu", "IU") for k in KEYS}


def _per100(row):
    v = {k: float(row[k]) if row[k] else None for k in KEYS[:-1]}
    parts = [v["retinol_ug"]] + [v[c] for c in CAROTENOIDS]
    v[RAE] = None if None in parts else (v["retinol_ug"] + v["beta_carotene_ug"] / 12
                                         + (v["alpha_carotene_ug"] + v["beta_cryptoxanthin_ug"]) / 24)
    return v


PER100 = [_per100(r) for r in _rows]

with open(os.path.join(DATA, "dri-adults.tsv"), newline="") as fh:
    DRI = list(csv.DictReader(fh, delimiter="\t"))
STAGES = list(DRI[0].keys())[3:]


def stage(ini):
    age = q.get_int(ini, "Caloric Need", "Age", 0)
    if age <= 0:
        return None
    sex = q.get_int(ini, "Recommended Weight", "Sex", 0)
    band = 0 if age < 31 else 1 if age < 51 else 2 if age < 71 else 3
    if sex == 1:
        return STAGES[4 + band]
    if sex == 2:
        return STAGES[8 + min(band, 1)]
    if sex in (3, 4):
        return STAGES[10 + min(band, 1)]
    return STAGES[band]


def reference(key, st, energy):
    rows = {r["kind"]: float(r[st]) for r in DRI if r["nutrient"] == key}
    target = next(((k, rows[k]) for k in ("RDA", "AI", "DV") if k in rows), None)
    uppers = [(k, rows[k]) for k in ("UL", "CDRR", "LIMIT") if k in rows]
    if "ENERGY_SHARE_MAX" in rows:
        uppers.append(("ENERGY_SHARE_MAX", energy * rows["ENERGY_SHARE_MAX"] / 100 / 9))
    upper = min(uppers, key=lambda u: u[1]) if uppers else None
    return target, upper


def entry_nano(fid, amt, key, foods):
    """An entry's amount in billionths of the unit, rounded half away from zero."""
    if fid >= len(PER100) or PER100[fid][key] is None:
        return None
    grams = amt if amt else foods.nut[fid][0]
    return math.floor(PER100[fid][key] * grams / 100 * 1e9 + 0.5)


def more_nutrients(entries, foods, ini, energy, with_class):
    st = stage(ini)
    out = {}
    for key in KEYS:
        values = [a for a in (entry_nano(f, g, key, foods) for f, g in entries) if a is not None]
        amount = sum(values) / 1e9 if values else None
        ref = reference(key, st, energy) if st else (None, None)
        target, upper = ref
        j = {"amount": amount, "unit": UNITS[key], "known": len(values), "entries": len(entries)}
        j["reference"] = None if not target and not upper else {
            "kind": target[0] if target else None, "value": target[1] if target else None,
            "upper_kind": upper[0] if upper else None, "upper": upper[1] if upper else None}
        basis = target[1] if target else upper[1] if upper else None
        j["percent"] = amount * 100 / basis if amount is not None and basis else None
        if with_class:
            cls = None
            if amount is not None and (target or upper):
                if upper and amount > upper[1]:
                    cls = "over limit"
                elif not target:
                    cls = "within"
                elif target[0] == "DV":
                    cls = "above" if amount > target[1] else "within"
                else:
                    cls = "below" if amount < target[1] else "within"
            j["class"] = cls
        out[key] = j
    return out
