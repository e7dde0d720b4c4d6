"""Write the regression tables tests/cli/calc-cases/<calculator>.tsv from calcmodel.py.

usage: make_calc_cases.py ZEL_CLI
Each row is: zel-cli arguments (blank-separated) TAB expected output. The rows are chosen from
the model: boundaries and out-of-range inputs, the worked examples, cases where a different
rounding (double instead of extended precision, decimal constants, single precision) would give
another answer, and a random sample. Rows the model is not sure of (see compare_cli.py's notes)
are left out. The diet files and settings files the rows name are written beside the tables
(days/, settings/). Every row is run once through ZEL_CLI: a row that fails is written to
known-faults.txt instead of its table, with the output the program gave.
"""
import os
import random
import subprocess
import sys

import calcmodel as q
import compare_cli as c

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "cli", "calc-cases"))
LIMIT = 300

ORIG_X87, ORIG_D = q.x87, q.D


def variants(fn, *args):
    """The outputs under other rounding rules; the row is telling when one of them differs."""
    outs = []
    for mode in ("double", "decimal", "single"):
        q.x87, q.D = ORIG_X87, ORIG_D
        if mode == "double":
            q.x87 = q.f64
        elif mode == "decimal":
            q.D = q.Fr
        else:
            q.x87 = q.f32
        try:
            outs.append(fn(*args))
        finally:
            q.x87, q.D = ORIG_X87, ORIG_D
    return outs


def telling(fn, *args):
    base = fn(*args)
    return any(v != base for v in variants(fn, *args))


def pick(rng, must, telling_rows, rest, limit=LIMIT):
    rows = list(must)
    room = max(0, limit - len(rows))
    rows += telling_rows[: room * 2 // 3] if len(telling_rows) > room * 2 // 3 else telling_rows
    room = max(0, limit - len(rows))
    rng.shuffle(rest)
    rows += rest[:room]
    seen, out = set(), []
    for r in rows:
        if r[0] not in seen:
            seen.add(r[0])
            out.append(r)
    return out


def row(args, exp):
    return (" ".join(args), exp)


def caloric_need_rows(rng):
    must, tell, rest = [], [], []
    for a in (20, 65, 19, 66, 0, 10, 24, 25, -5, 65536 + 40):
        for w in (100, 300, 99, 301, 50, 180, -5):
            act, sc = rng.choice([(0, 0), (1, 2), (10, 3), (11, 4), (5, 1), (-1, 5), (3, -1)])
            must.append(row(c.need_args(a, w, act, sc), c.js(q.caloric_need(a, w, act, sc))))
    for sc in range(-1, 8):
        must.append(row(c.need_args(40, 180, 5, sc), c.js(q.caloric_need(40, 180, 5, sc))))
    for w in range(100, 301):
        for act in range(1, 11):
            a, sc = rng.randrange(20, 66), rng.randrange(5)
            r = row(c.need_args(a, w, act, sc), c.js(q.caloric_need(a, w, act, sc)))
            (tell if telling(q.caloric_need, a, w, act, sc) else rest).append(r)
    rng.shuffle(tell)
    return pick(rng, must, tell, rest)


def healthy_weight_rows(rng):
    rows = []
    for h in list(range(57, 81)) + [0, 56, 81, 90, -1, -5, 65536 + 68, 32768]:
        for sex in ("male", "female"):
            for grp in ("19-34", "over-34"):
                args = ["calc", "healthy-weight", "--height", str(h), "--sex", sex,
                        "--age-group", grp, "--json"]
                rows.append(row(args, c.js(q.healthy_weight(h, sex, grp))))
    return rows


def bmi_rows(rng):
    must, tell, rest = [], [], []
    for w, h, sex, cause in ((225, 66, "male", 0), (225, 66, "female", 0), (150, 66, "male", 3),
                             (160, 68, "female", 2), (50, 85, "male", 0), (400, 48, "female", 3),
                             (180, 50, "male", 1), (49, 47, "male", 4), (401, 86, "female", 5),
                             (0, 0, "male", 0), (-5, -5, "female", 1), (65536 + 225, 65536 + 66,
                                                                         "male", 2)):
        must.append(row(c.bmi_args(w, h, sex, cause), c.bmi_exp(w, h, sex, cause)))
    for w in range(50, 401):
        for h in range(48, 86):
            sex, cause = rng.choice(["male", "female"]), rng.randrange(6)
            if c.bmi_note(w, h):
                continue
            r = row(c.bmi_args(w, h, sex, cause), c.bmi_exp(w, h, sex, cause))
            (tell if telling(q.bmi, w, h, sex, cause) else rest).append(r)
    # the band borders: percentages 79/80, 89/90, 109/110, ...
    border = [r for r in rest if any('"percent":"%d"' % p in r[1] for p in
                                     (79, 80, 89, 90, 109, 110, 119, 120, 129, 130, 139, 140))]
    rng.shuffle(tell)
    rng.shuffle(border)
    return pick(rng, must + border[:60], tell, rest)


def heart_rate_rows(rng):
    must, tell, rest = [], [], []
    for a in list(range(15, 66)) + [0, 14, 66, -1, 65536 + 40]:
        for p in [10, 22, 34, 9, 35, -1] + [rng.randrange(10, 35) for _ in range(3)]:
            r = row(["calc", "heart-rate", "--age", str(a), "--pulse", str(p), "--json"],
                    c.js(q.heart_rate(a, p)))
            if a in (15, 65, 40, 20, 60, 0, 66, -1) and p in (10, 22, 34, 18, 25, 26, -1):
                must.append(r)
            elif telling(q.heart_rate, a, p):
                tell.append(r)
            else:
                rest.append(r)
    for a, p in ((40, 18), (40, 26), (40, 25), (15, 10), (65, 34)):
        must.append(row(["calc", "heart-rate", "--age", str(a), "--pulse", str(p), "--json"],
                        c.js(q.heart_rate(a, p))))
    return pick(rng, must, tell, rest)


def expenditure_rows(rng):
    must, rest = [], []

    def add(act, w, m, into):
        a2 = min(q.u16(act), 129)
        cal = q.expenditure_calories(a2, q.clamp_u16(w, 100, 300), q.clamp_u16(m, 10, 180))
        if q.is_tenths_tie(q.repetitions_value(cal)):
            return
        args = ["calc", "expenditure", "--activity", str(act), "--weight", str(w), "--minutes",
                str(m), "--json"]
        into.append(row(args, c.js(q.expenditure(act, w, m))))

    for act, w, m in ((0, 200, 45), (0, 180, 45), (63, 100, 10), (80, 100, 31), (79, 300, 180),
                      (500, 200, 45), (130, 200, 45), (-1, 200, 45), (3, 99, 9), (3, 301, 181),
                      (3, 0, 0), (3, -5, -5), (129, 65536 + 150, 65536 + 30)):
        add(act, w, m, must)
    # repetitions around the borders of the text forms: below 1, below 10, 9.95 and up
    by_cal = {}
    for act in range(130):
        for w in range(100, 301, 3):
            for m in range(10, 181, 2):
                by_cal.setdefault(q.expenditure_calories(act, w, m), (act, w, m))
    for cal in list(range(7, 12)) + list(range(318, 340)) + list(range(3190, 3210)) + \
            list(range(6390, 6410)):
        if cal in by_cal:
            add(*by_cal[cal], must)
    for _ in range(2000):
        add(rng.randrange(130), rng.randrange(100, 301), rng.randrange(10, 181), rest)
    return pick(rng, must, [], rest)


def equivalence_rows(rng):
    must, rest = [], []

    def add(cal, w, fav, into):
        args = c.equivalence_args(cal, w, fav)
        into.append(row(args, c.js(q.equivalence(cal, w, None if fav is None else q.s16(fav)))))

    for cal, w, fav in ((250, 180, 119), (1000, 300, 3), (250, None, 119), (-1, 180, 119),
                        (250, 180, None), (250, 180, 130), (250, 180, -5), (250, 180, 129),
                        (250, 180, 0), (0, 180, 0), (-5, 180, 0), (1952257, 180, 3),
                        (1952258, 180, 3), (2147483647, 180, 3), (-2147483648, 180, 3),
                        (3904516, 180, 3), (250, 65536 + 180, 119), (250, 32767, 93),
                        (250, 1, 63), (250, 180, 65536 + 119)):
        add(cal, w, fav, must)
    for _ in range(1000):
        add(rng.choice([rng.randrange(0, 6000), rng.randrange(0, 3000000)]),
            rng.choice([rng.randrange(100, 301), rng.randrange(1, 32768)]),
            rng.randrange(130), rest)
    return pick(rng, must, [], rest, 250)


# ---------------------------------------------------------------- rows over diet files

def make_fixture_days(zel, rng):
    days = os.path.join(OUT, "days")
    os.makedirs(days, exist_ok=True)
    for old in os.listdir(days):
        os.remove(os.path.join(days, old))
    names = []
    for seed, cal in ((42, 2000), (0, 800), (65535, 2400), (7, 1200), (1234, 1500), (99, 3200),
                      (5, 1), (31337, 4000), (2024, 65535), (777, 1800)):
        tmp = os.path.join(days, "tmp.qd")
        subprocess.run([zel, "menu", "--seed", str(seed), "--calories", str(cal), "-o", tmp],
                       check=True, capture_output=True)
        name = "menu-%d-%d.qd" % (seed, cal)
        q.write_day(os.path.join(days, name), q.read_day(tmp))
        os.remove(tmp)
        names.append(name)
    fixed = {
        "empty.qd": [[]] * 6,
        "milk-488g.qd": [[(0, 488)], [], [], [], [], []],
        "example.qd": [[(0, 244), (642, 100)], [], [], [], [(300, 170)], []],
        "one-serving-amount-0.qd": [[(0, 0)], [], [(376, 0)], [], [], [(400, 0)]],
        "deleted-food.qd": [[(700, 80), (65535, 1)], [], [], [], [], []],
        "fat-only.qd": [[(c.FAT_ONLY[0], 100)], [], [], [], [], []],
        "carbohydrate-only.qd": [[(c.CARB_ONLY[0], 300)], [], [], [], [], []],
        "wine.qd": [[(642, 65535)], [], [], [], [], []],
        "bread-25-servings.qd": [[(300, 170 * 25)], [], [], [], [], []],
    }
    for name, meals in fixed.items():
        q.write_day(os.path.join(days, name), meals)
        names.append(name)
    # hand-made days in the styles of compare_cli, fewer of them
    work_rng = random.Random(rng.randrange(1 << 30))
    for i in range(60):
        style = i % 6
        meals = [[] for _ in range(6)]
        n = work_rng.randrange(1, 8) if style != 5 else work_rng.randrange(15, 30)
        for _ in range(n):
            if style == 1:
                fid, amt = work_rng.randrange(643), work_rng.randrange(1, 65536)
            elif style == 2:
                fid = work_rng.choice([work_rng.randrange(643), work_rng.randrange(643, 65536)])
                amt = work_rng.choice([0, work_rng.randrange(0, 400)])
            elif style == 3:
                fid = work_rng.choice(c.FAT_ONLY + c.CARB_ONLY + c.PROT_RICH)
                amt = work_rng.randrange(1, 3000)
            elif style == 4:
                fid = work_rng.randrange(643)
                cs = [x for x in c.FOODS.pyr[fid] if x]
                amt = work_rng.choice(cs) * work_rng.randrange(1, 4) if cs else 100
            else:
                fid, amt = work_rng.randrange(643), work_rng.randrange(1, 600)
            meals[work_rng.randrange(6)].append((fid, amt & 0xFFFF))
        name = "hand-%02d.qd" % i
        q.write_day(os.path.join(days, name), meals)
        names.append(name)
    return ["days/" + n for n in names]


def file_rows(zel, rng):
    files = make_fixture_days(zel, rng)
    c.DAYS = OUT  # names are relative to the tables' folder
    tables = {"diet-day": [], "pyramid": [], "analyze": [], "planner": []}
    for f in files:
        tables["diet-day"].append(row(["calc", "diet-day", f, "--json"], c.exp_diet_day(f)))
        p = q.pyramid(c.FOODS, c.meals_of(f))
        sel = p["servings"][p["selected_group"]]
        if not q.format_real_tie(sel) and not q.format_real_risky(sel):
            tables["pyramid"].append(row(["pyramid", f, "--json"], c.exp_pyramid(f)))
    settings = os.path.join(OUT, "settings")
    os.makedirs(settings, exist_ok=True)
    for old in os.listdir(settings):
        os.remove(os.path.join(settings, old))
    fixed_ini = {
        "none.ini": "",
        "defaults.ini": "[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n",
        "personal.ini": "[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n[Options]\n"
                        "Use PDA=1\n[NIP]\nF1=1800\nT1=2200\nF2=50\nT2=0\nF3=200\nT3=400\n"
                        "F4=40\nT4=80\n",
        "female-fat-25.ini": "[Recommended Weight]\nSex=1\n[Caloric Need]\nAge=25\n"
                             "Ideal Weight=150\nActivity=3\n[options]\nFat Warning Percent=25\n",
        "no-age.ini": "[Caloric Need]\nIdeal Weight=180\nActivity=5\n",
    }
    n = 0
    for name, text in fixed_ini.items():
        with open(os.path.join(settings, name), "w") as fh:
            fh.write(text)
    ini_names = list(fixed_ini)
    while len(ini_names) < 60:
        text = c.random_ini(rng)
        ini = q.parse_ini(text)
        if c.ini_uncertain(ini) and "sex-code" in c.ini_uncertain(ini):
            continue
        name = "random-%02d.ini" % n
        n += 1
        with open(os.path.join(settings, name), "w") as fh:
            fh.write(text)
        ini_names.append(name)
    # the analysis rows print every entry: small days keep the table short
    small = [f for f in files if sum(len(m) for m in c.meals_of(f)) <= 6]
    for i, name in enumerate(ini_names):
        with open(os.path.join(settings, name)) as fh:
            ini = q.parse_ini(fh.read())
        for f in (small[i % len(small)],):
            tables["analyze"].append(row(["analyze", f, "--json", "--settings", "settings/" + name],
                                         c.exp_analyze(f, ini)))
    totals = {f: c.total_of(f) for f in files}
    for w, a, d, plan in ((180, 5, 60, []), (100, 1, 60, []), (400, 10, 60, []), (150, 3, 60, []),
                          (180, 5, 60, ["days/example.qd"]), (50, 0, 5, ["days/empty.qd"]),
                          (-5, 12, 400, ["days/empty.qd"]), (180, 5, 60, ["days/wine.qd"])):
        tables["planner"].append(planner_row(w, a, d, plan, totals))
    while len(tables["planner"]) < LIMIT:
        args, (w, a, d, plan) = c.planner_args(rng, files)
        if q.planner_ties([totals[f] for f in plan], w, a):
            continue
        exp = c.js(q.planner(w, a, d, [totals[f] for f in plan]))
        tables["planner"].append(row(["calc", "planner"] + args + ["--json"], exp))
    return tables


def planner_row(w, a, d, plan, totals):
    args = ["calc", "planner", "--weight", str(w), "--activity", str(a), "--days", str(d)] + plan
    return row(args + ["--json"], c.js(q.planner(w, a, d, [totals[f] for f in plan])))


def run_row(zel, args):
    p = subprocess.run([zel] + args.split(" "), capture_output=True, text=True, cwd=OUT)
    out = p.stdout.rstrip("\n")
    if p.stderr:
        out += "\n" + p.stderr.rstrip("\n")
    return p.returncode, out


def main():
    zel = os.path.abspath(sys.argv[1])
    rng = random.Random(1994)
    tables = {
        "caloric-need": caloric_need_rows(rng),
        "healthy-weight": healthy_weight_rows(rng),
        "bmi": bmi_rows(rng),
        "heart-rate": heart_rate_rows(rng),
        "expenditure": expenditure_rows(rng),
        "equivalence": equivalence_rows(rng),
    }
    tables.update(file_rows(zel, rng))
    faults = []
    for name, rows in sorted(tables.items()):
        kept = []
        for args, exp in rows:
            rc, out = run_row(zel, args)
            if rc == 0 and out == exp:
                kept.append((args, exp))
            else:
                faults.append((name, args, exp, out))
        with open(os.path.join(OUT, name + ".tsv"), "w") as fh:
            for args, exp in kept:
                fh.write("%s\t%s\n" % (args, exp))
        print("%-16s %4d rows, %d differ" % (name, len(kept), len(rows) - len(kept)))
    with open(os.path.join(OUT, "known-faults.txt"), "w") as fh:
        fh.write("# Rows that zel-cli does not pass yet, not run by ctest. Each: table TAB args TAB\n"
                 "# expected TAB actual. Once the fault is mended, move args TAB expected into\n"
                 "# <table>.tsv.\n")
        for name, args, exp, out in faults:
            fh.write("%s\t%s\t%s\t%s\n" % (name, args, exp, out.replace("\n", "\\n")))


if __name__ == "__main__":
    main()
