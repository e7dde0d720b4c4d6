"""Run zel-cli against the independent model (calcmodel.py), thousands of cases per command.

usage: compare_cli.py ZEL_CLI WORK_DIR [COMMAND...]
  commands: analyze pyramid diet-day planner caloric-need healthy-weight bmi heart-rate
            expenditure equivalence personal (default: all; personal = the first three over
            days of personal foods)
Diet files and settings files are made in WORK_DIR/days; WORK_DIR/results/<command>.tsv gets
one row per case (arguments, expected, actual, ok or MISMATCH, note) and a summary is printed.
A note marks cases whose expected text rests on a reading the model is not sure of:
  tie              a value exactly half-way between two printed roundings
  exponent         a serving count of 10,000 or more, printed with an exponent
  sex-code         a program-wide sex other than 0 or 1 stored by hand
  unclamped-input  caloric-need inputs outside the dialog's ranges, read by the analysis
"""
import concurrent.futures as cf
import json
import os
import random
import subprocess
import sys

import calcmodel as q
import nutrientmodel as nm

HERE = os.path.dirname(os.path.abspath(__file__))
FOODS = q.Foods(os.path.join(HERE, "..", "..", "data", "foods.csv"))
DAYS = None
RESULTS = None


def set_work_dir(work):
    global DAYS, RESULTS
    DAYS = os.path.join(work, "days")
    RESULTS = os.path.join(work, "results")
MEAL_NAMES = ["BREAKFAST", "SNACK - Morning", "LUNCH", "SNACK - Afternoon", "DINNER",
              "SNACK - Evening"]


def js(v):
    """Compact JSON the way the program writes it: floats with 9 significant digits."""
    if v is None:
        return "null"
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, int):
        return str(v)
    if isinstance(v, str):
        return json.dumps(v, ensure_ascii=False)
    if isinstance(v, (list, tuple)):
        return "[" + ",".join(js(x) for x in v) + "]"
    if isinstance(v, dict):
        return "{" + ",".join(js(k) + ":" + js(x) for k, x in v.items()) + "}"
    return "%.9g" % float(v)


# ---------------------------------------------------------------- diet files

def make_days(zel, rng, count_menu=1500, count_hand=1500):
    os.makedirs(DAYS, exist_ok=True)
    files = []
    for i in range(count_menu):
        seed = rng.randrange(65536)
        cal = rng.choice([0, 1, 800, 1200, 1500, 1800, 2000, 2400, 2800, 3200, 4000, 65535,
                          rng.randrange(0, 6000)])
        name = "menu_%d_%d.qd" % (seed, cal)
        path = os.path.join(DAYS, name)
        if not os.path.exists(path):
            subprocess.run([zel, "menu", "--seed", str(seed), "--calories", str(cal), "-o", path],
                           check=True, capture_output=True)
        files.append(name)
    for i in range(count_hand):
        style = i % 6
        meals = [[] for _ in range(6)]
        n = rng.randrange(0, 12) if style != 5 else rng.randrange(20, 60)
        for _ in range(n):
            if style == 0:  # ordinary amounts
                fid, amt = rng.randrange(643), rng.randrange(1, 600)
            elif style == 1:  # huge amounts: 16-bit wrap of the recorded energies
                fid, amt = rng.randrange(643), rng.choice([rng.randrange(1, 65536), 65535])
            elif style == 2:  # amount 0 = one serving, and deleted foods
                fid = rng.choice([rng.randrange(643), rng.randrange(643, 65536)])
                amt = rng.choice([0, rng.randrange(0, 400)])
            elif style == 3:  # fat-only, carbohydrate-only, protein-heavy foods
                fid = rng.choice(FAT_ONLY + CARB_ONLY + PROT_RICH)
                amt = rng.randrange(1, 3000)
            elif style == 4:  # pyramid range borders: whole servings of few foods
                fid = rng.randrange(643)
                c = [x for x in FOODS.pyr[fid] if x]
                amt = rng.choice(c) * rng.randrange(1, 4) if c else rng.randrange(1, 300)
            else:
                fid, amt = rng.randrange(643), rng.randrange(1, 2000)
            meals[rng.randrange(6)].append((fid, u16(amt)))
        name = "hand_%03d.qd" % i
        q.write_day(os.path.join(DAYS, name), meals)
        files.append(name)
    # fixed small days
    fixed = {
        "empty.qd": [[]] * 6,
        "milk488.qd": [[(0, 488)], [], [], [], [], []],
        "oil.qd": [[(FAT_ONLY[0], 100)], [], [], [], [], []],
        "deleted.qd": [[(700, 80)], [], [], [], [], []],
    }
    for name, meals in fixed.items():
        q.write_day(os.path.join(DAYS, name), meals)
        files.append(name)
    return files


def u16(x):
    return x & 0xFFFF


FAT_ONLY = [i for i in range(643) if FOODS.nut[i][4] and not FOODS.nut[i][2] and not FOODS.nut[i][3]]
CARB_ONLY = [i for i in range(643) if FOODS.nut[i][3] and not FOODS.nut[i][2] and not FOODS.nut[i][4]]
PROT_RICH = [i for i in range(643) if FOODS.nut[i][2] > 2000]
if not FAT_ONLY:
    FAT_ONLY = [max(range(643), key=lambda i: FOODS.nut[i][4])]
if not CARB_ONLY:
    CARB_ONLY = [max(range(643), key=lambda i: FOODS.nut[i][3])]


def meals_of(name):
    return q.read_day(os.path.join(DAYS, name))


def total_of(name):
    return q.day_total(FOODS, meals_of(name))


# ---------------------------------------------------------------- expected outputs per command

def exp_analyze(name, ini=None):
    ini = {} if ini is None else ini
    meals = meals_of(name)
    out_meals = []
    for mi, entries in enumerate(meals):
        ents = []
        mt = [0] * 5
        for fid, amt in entries:
            v = FOODS.nutrients(fid, amt)
            q.vec_add(mt, v)
            ents.append({"id": fid, "text": FOODS.text_of(fid), "amount": amt,
                         "servings": FOODS.serving_count(fid, amt), "nutrients": v})
        out_meals.append({"name": MEAL_NAMES[mi], "entries": ents, "total": mt,
                          "shares": q.shares(mt), "fat_warning": q.fat_warning(mt, ini)})
    day = q.day_total(FOODS, meals)
    for mi, entries in enumerate(meals):
        for e, (fid, amt) in zip(out_meals[mi]["entries"], entries):
            e["more_nutrients"] = nm.more_nutrients([(fid, amt)], FOODS, ini, day[1], False)
        out_meals[mi]["more_nutrients"] = nm.more_nutrients(entries, FOODS, ini, day[1], False)
    everything = [e for entries in meals for e in entries]
    return js({"file": name, "meals": out_meals,
               "day": {"total": day, "shares": q.shares(day), "fat_warning": q.fat_warning(day, ini),
                       "goals": q.goals(day, ini),
                       "more_nutrients": nm.more_nutrients(everything, FOODS, ini, day[1], True)}})


def random_ini(rng):
    lines = []

    def pick(*choices):
        return rng.choice(choices)

    cn = []
    for key, vals in (("Age", [None, 0, 20, 40, 65, 10, 70, -5, rng.randrange(20, 66),
                               rng.randrange(20, 66)]),
                      ("Ideal Weight", [None, 0, 100, 180, 300, 50, 400, rng.randrange(100, 301),
                                        rng.randrange(100, 301)]),
                      ("Activity", [None, 0, 1, 5, 10, 11, -1, rng.randrange(1, 11)])):
        v = rng.choice(vals)
        if v is not None:
            cn.append("%s=%d" % (key, v))
    if cn or rng.random() < 0.5:
        lines += ["[Caloric Need]"] + cn
    sex = pick(None, 0, 1, 1, 0, 2, 3, 7, -1)
    if sex is not None:
        lines += ["[Recommended Weight]", "Sex=%d" % sex]
    opts = []
    pda = pick(None, 0, 1, 1, 5)
    if pda is not None:
        opts.append("Use PDA=%d" % pda)
    fw = pick(None, 0, 30, 25, 35, 40, 100, 99, -1, rng.randrange(0, 101))
    if fw is not None:
        opts.append("Fat Warning Percent=%d" % fw)
    if opts:
        lines += ["[" + pick("Options", "options", "OPTIONS") + "]"] + opts
    style = rng.randrange(4)
    if style:
        nip = []
        for i in range(1, 5):
            base = [2000, 60, 300, 70][i - 1]
            f = rng.choice([rng.randrange(0, base * 2), 0, 1, base, "abc", "12abc", -5, None])
            t = rng.choice([rng.randrange(0, base * 3), 0, 9999, base * 2, "x", None])
            if style == 3 and f is not None and t is not None and not isinstance(f, str) and \
                    not isinstance(t, str) and f > t:
                f, t = t, f
            if f is not None:
                nip.append("F%d=%s" % (i, f))
            if t is not None:
                nip.append("T%d=%s" % (i, t))
        lines += ["[NIP]"] + nip
    return "\n".join(lines) + "\n"


def ini_uncertain(ini):
    """Inputs the analysis reads without any stated limit: outside the dialog's ranges."""
    age = q.get_int(ini, "Caloric Need", "Age", 0)
    w = q.get_int(ini, "Caloric Need", "Ideal Weight", 0)
    a = q.get_int(ini, "Caloric Need", "Activity", 0)
    sex = q.get_int(ini, "Recommended Weight", "Sex", 0)
    notes = []
    if age and w:
        if not 20 <= age <= 65 or not 100 <= w <= 300 or not 0 <= a <= 10:
            notes.append("unclamped-input")
        if sex not in (0, 1):
            notes.append("sex-code")
    return ",".join(notes)


def exp_pyramid(name):
    return js(q.pyramid(FOODS, meals_of(name)))


def exp_diet_day(name):
    return js(q.diet_day(total_of(name)))


def planner_args(rng, files):
    args = []
    w = rng.choice([None, 100, 180, 400, 99, 401, 0, -5, 70000, rng.randrange(100, 401),
                    rng.randrange(-40000, 70000)])
    a = rng.choice([None, 0, 1, 5, 10, 11, -1, rng.randrange(1, 11), rng.randrange(1, 11)])
    d = rng.choice([None, 7, 60, 365, 6, 366, 0, -1, rng.randrange(7, 366)])
    for opt, val in (("--weight", w), ("--activity", a), ("--days", d)):
        if val is not None:
            args += [opt, str(val)]
    k = rng.choice([0, 1, 1, 2, 3, 5, 10])
    plan = [rng.choice(files) for _ in range(k)]
    return args + plan, (180 if w is None else w, 5 if a is None else a, 60 if d is None else d,
                         plan)


# ---------------------------------------------------------------- running

def run(zel, args):
    p = subprocess.run([zel] + args, capture_output=True, text=True, cwd=DAYS)
    return p.returncode, p.stdout.rstrip("\n") + (("\n" + p.stderr.rstrip("\n")) if p.stderr else "")


def compare(zel, cases, label):
    """cases: list of (args, expected_json, note)."""
    os.makedirs(RESULTS, exist_ok=True)
    results = []
    with cf.ThreadPoolExecutor(16) as ex:
        outs = list(ex.map(lambda c: run(zel, c[0]), cases))
    ok = 0
    with open(os.path.join(RESULTS, label + ".tsv"), "w") as fh:
        for (args, exp, note), (rc, out) in zip(cases, outs):
            good = rc == 0 and out == exp
            ok += good
            fh.write("%s\t%s\t%s\t%s\t%s\n" % (" ".join(args), exp, out.replace("\n", "\\n"),
                                               "ok" if good else "MISMATCH", note))
            results.append((args, exp, rc, out, good, note))
    print("%-16s %5d cases, %5d match, %5d differ" % (label, len(cases), ok, len(cases) - ok))
    return results


def equivalence_args(cal, w, fav):
    """The arguments of one equivalence case; None leaves an option out."""
    args = ["calc", "equivalence", "--calories", str(cal)]
    if w is not None:
        args += ["--weight", str(w)]
    if fav is not None:
        args += ["--favorite", str(fav)]
    return args + ["--json"]


def cases_for(command, rng, files):
    cases = []
    if command == "analyze":
        sdir = os.path.join(DAYS, "settings")
        os.makedirs(sdir, exist_ok=True)
        for f in files:
            cases.append((["analyze", f, "--json", "--settings", "settings/none.ini"],
                          exp_analyze(f), ""))
        for i in range(3000):
            text = random_ini(rng)
            name = "settings/s%04d.ini" % i
            with open(os.path.join(DAYS, name), "w") as fh:
                fh.write(text)
            ini = q.parse_ini(text)
            f = rng.choice(files)
            cases.append((["analyze", f, "--json", "--settings", name], exp_analyze(f, ini),
                           ini_uncertain(ini)))
    elif command == "pyramid":
        for f in files:
            p = q.pyramid(FOODS, meals_of(f))
            sel = p["servings"][p["selected_group"]]
            note = "tie" if q.format_real_tie(sel) else "exponent" if q.format_real_risky(sel) else ""
            cases.append((["pyramid", f, "--json"], exp_pyramid(f), note))
    elif command == "diet-day":
        for f in files:
            cases.append((["calc", "diet-day", f, "--json"], exp_diet_day(f), ""))
    elif command == "planner":
        totals = {f: total_of(f) for f in files}
        for w in range(100, 401):  # maintenance Calories of every weight and activity
            for a in range(1, 11):
                args = ["calc", "planner", "--weight", str(w), "--activity", str(a), "--json"]
                cases.append((args, js(q.planner(w, a, 60, [])), ""))
        for _ in range(4000):
            args, (w, a, d, plan) = planner_args(rng, files)
            exp = q.planner(w, a, d, [totals[f] for f in plan])
            tie = q.planner_ties([totals[f] for f in plan], w, a)
            cases.append((["calc", "planner"] + args + ["--json"], js(exp), "tie" if tie else ""))
    elif command == "caloric-need":
        seen = set()
        # every weight with every activity: all products of weight and Calories per pound
        for w in range(100, 301):
            for act in range(1, 11):
                a, sc = rng.randrange(20, 66), rng.randrange(5)
                seen.add((a, w, act, sc))
                cases.append((need_args(a, w, act, sc), js(q.caloric_need(a, w, act, sc)), ""))
        while len(cases) < 8000:
            def val(lo, hi, extra):
                return rng.choice([rng.randrange(lo, hi + 1)] * 6 + extra)
            a = val(20, 65, [20, 65, 19, 66, 0, 10, -5, 65536 + 40, 24, 25])
            w = val(100, 300, [100, 300, 99, 301, 50, 0, -5, 65536 + 180])
            act = val(1, 10, [0, 1, 10, 11, -1, 65536 + 5])
            sc = val(0, 4, [5, 7, -1, 65536 + 2, 32767, -32768])
            key = (a, w, act, sc)
            if key in seen:
                continue
            seen.add(key)
            cases.append((need_args(a, w, act, sc), js(q.caloric_need(a, w, act, sc)), ""))
    elif command == "healthy-weight":
        heights = list(range(-60, 200)) + [rng.randrange(-70000, 140000) for _ in range(740)]
        for h in heights:
            for sex in ("male", "female"):
                for grp in ("19-34", "over-34"):
                    args = ["calc", "healthy-weight", "--height", str(h), "--sex", sex,
                            "--age-group", grp, "--json"]
                    cases.append((args, js(q.healthy_weight(h, sex, grp)), ""))
    elif command == "bmi":
        for w in range(50, 401):
            for h in range(48, 86):
                for sex in ("male", "female"):
                    if True:
                        c = rng.randrange(6)
                        cases.append((bmi_args(w, h, sex, c), bmi_exp(w, h, sex, c), bmi_note(w, h)))
        for _ in range(1500):
            w = rng.choice([0, 49, 401, -5, 65536 + 60, rng.randrange(-70000, 70000)])
            h = rng.choice([0, 47, 86, -1, 65536 + 70, rng.randrange(-70000, 70000)])
            sex, c = rng.choice(["male", "female"]), rng.randrange(6)
            cases.append((bmi_args(w, h, sex, c), bmi_exp(w, h, sex, c), bmi_note(w, h)))
    elif command == "heart-rate":
        for a in list(range(0, 80)) + [-1, -5, 65536 + 40, 70000]:
            for p in list(range(0, 40)) + [-1, 65536 + 22, 99999]:
                args = ["calc", "heart-rate", "--age", str(a), "--pulse", str(p), "--json"]
                cases.append((args, js(q.heart_rate(a, p)), ""))
    elif command == "expenditure":
        # every reachable calorie figure at least once, then random combinations
        by_cal = {}
        for act in range(130):
            for w in range(100, 301, 7):
                for m in range(10, 181, 3):
                    by_cal.setdefault(q.expenditure_calories(act, w, m), (act, w, m))
        picks = list(by_cal.values()) + [
            (rng.choice([rng.randrange(130), 129, 130, 500, -1, 65536 + 3]),
             rng.choice([rng.randrange(100, 301), 99, 301, 0, -5]),
             rng.choice([rng.randrange(10, 181), 9, 181, 0, -1])) for _ in range(2500)]
        for act, w, m in picks:
            args = ["calc", "expenditure", "--activity", str(act), "--weight", str(w),
                    "--minutes", str(m), "--json"]
            exp = q.expenditure(act, w, m)
            a2 = min(q.u16(act), 129)
            cal = q.expenditure_calories(a2, q.clamp_u16(w, 100, 300), q.clamp_u16(m, 10, 180))
            note = "tie" if q.is_tenths_tie(q.repetitions_value(cal)) else ""
            cases.append((args, js(exp), note))
    elif command == "equivalence":
        for _ in range(5000):
            cal = rng.choice([-1, 0, 1, 250, 1000, rng.randrange(0, 5000), rng.randrange(0, 5000),
                              rng.randrange(-100000, 2000000), 1952257, 1952258, 2147483647,
                              -2147483648])
            w = rng.choice([None, 180, 300, 100, 0, -5, 1, 32767, 32768, 65536 + 150,
                            rng.randrange(100, 301), rng.randrange(100, 301),
                            rng.randrange(-70000, 70000)])
            fav = rng.choice([None, -5, -1, 130, 65536 + 3, rng.randrange(130), rng.randrange(130),
                              rng.randrange(130)])
            args = equivalence_args(cal, w, fav)
            favv = None if fav is None else q.s16(fav)
            cases.append((args, js(q.equivalence(cal, w, favv)), ""))
    return cases


def need_args(a, w, act, sc):
    return ["calc", "caloric-need", "--age", str(a), "--weight", str(w), "--activity", str(act),
            "--sex-code", str(sc), "--json"]


def bmi_note(w, h):
    b = q.bmi_value(q.clamp_u16(w, 50, 400), q.clamp_u16(h, 48, 85))
    return "tie" if q.format_real_tie(b) else ""


def bmi_args(w, h, sex, c):
    return ["calc", "bmi", "--weight", str(w), "--height", str(h), "--sex", sex, "--cause",
            str(c), "--json"]


def bmi_exp(w, h, sex, c):
    return js(q.bmi(w, h, sex, c))


def personal_cases(zel, rng, work):
    """analyze, pyramid and diet-day over days of personal foods (./userfood.txt)."""
    pdir = os.path.join(work, "personal")
    os.makedirs(pdir, exist_ok=True)
    lines = []
    for i in range(40):
        name = "Dish %d" % i
        unit = rng.choice(["1 bowl", "1 plate", "1 serving", "2 pieces"])
        nums = [rng.choice([0, -5, 1, 3, 100, 250, 300, rng.randrange(1, 1000)])]
        nums += [rng.choice([0, -3, rng.randrange(0, 1000), rng.randrange(0, 50)]) for _ in range(4)]
        group = rng.choice(["0", "1", "2", "3", "4", "5", "6", "7", "-1", "NA "])
        lines.append('"%s [%s]", %s, %s\n' % (name, unit, ", ".join(map(str, nums)), group))
    with open(os.path.join(pdir, "userfood.txt"), "w") as fh:
        fh.write("".join(lines))
    FOODS.load_personal(os.path.join(pdir, "userfood.txt"))
    global DAYS
    saved, DAYS = DAYS, pdir
    cases = {"analyze": [], "pyramid": [], "diet-day": []}
    try:
        for i in range(400):
            meals = [[] for _ in range(6)]
            for _ in range(rng.randrange(1, 8)):
                fid = rng.choice([rng.randrange(643, 643 + 45), rng.randrange(643)])
                meals[rng.randrange(6)].append((fid, rng.choice([0, rng.randrange(1, 2000)])))
            name = "p%03d.qd" % i
            q.write_day(os.path.join(pdir, name), meals)
            cases["analyze"].append((["analyze", name, "--json", "--settings", "none.ini"],
                                     exp_analyze(name), ""))
            p = q.pyramid(FOODS, meals)
            sel = p["servings"][p["selected_group"]]
            note = "tie" if q.format_real_tie(sel) else ""
            cases["pyramid"].append((["pyramid", name, "--json"], exp_pyramid(name), note))
            cases["diet-day"].append((["calc", "diet-day", name, "--json"], exp_diet_day(name), ""))
        for k, v in cases.items():
            compare_in(zel, v, "personal-" + k, pdir)
    finally:
        DAYS = saved
        FOODS.personal = []


def compare_in(zel, cases, label, cwd):
    global DAYS
    saved, DAYS = DAYS, cwd
    try:
        return compare(zel, cases, label)
    finally:
        DAYS = saved


ALL = ["analyze", "pyramid", "diet-day", "planner", "caloric-need", "healthy-weight", "bmi",
       "heart-rate", "expenditure", "equivalence", "personal"]


def main():
    zel = os.path.abspath(sys.argv[1])
    set_work_dir(os.path.abspath(sys.argv[2]))
    commands = sys.argv[3:] or ALL
    rng = random.Random(20240611)
    files = make_days(zel, rng)
    for c in commands:
        if c == "personal":
            personal_cases(zel, rng, os.path.abspath(sys.argv[2]))
        else:
            compare(zel, cases_for(c, rng, files), c)


if __name__ == "__main__":
    main()
