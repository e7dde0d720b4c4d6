"""Independent re-computation of the health calculators and the day analysis of zel-cli.

Standard library only. Numbers are exact fractions; every rounding step of the program is
made explicit:
  x87(v)   round to a 64-bit mantissa, nearest even (the calculators' extended precision)
  f32(v)   round to IEEE single precision, nearest even
  f64(v)   round to IEEE double precision, nearest even
  D(c)     the exact value of the double nearest to a decimal constant
  trunc(v) toward zero
"""
import csv
import re
import math
import os
import struct
from fractions import Fraction as Fr

# ---------------------------------------------------------------- rounding primitives


def round_sig(v, bits):
    v = Fr(v)
    if v == 0:
        return Fr(0)
    sign = -1 if v < 0 else 1
    a = abs(v)
    n, d = a.numerator, a.denominator
    e = n.bit_length() - d.bit_length()
    # make 2**e <= a < 2**(e+1)
    if Fr(2) ** e > a:
        e -= 1
    shift = e - (bits - 1)
    scaled = a / (Fr(2) ** shift)
    q, r = divmod(scaled.numerator, scaled.denominator)
    twice = 2 * r
    if twice > scaled.denominator or (twice == scaled.denominator and q % 2 == 1):
        q += 1
    return sign * q * (Fr(2) ** shift)


def x87(v):
    return round_sig(v, 64)


def f32(v):
    return round_sig(v, 24)


def f64(v):
    return round_sig(v, 53)


def D(text):
    """Exact value of the double nearest to the decimal text."""
    return Fr(float(text))


def F(text):
    """Exact value of the single-precision float nearest to the decimal text."""
    return f32(Fr(text))


def trunc(v):
    return int(v)  # Fraction.__int__ truncates toward zero


def u16(x):
    return x & 0xFFFF


def s16(x):
    x &= 0xFFFF
    return x - 0x10000 if x >= 0x8000 else x


def s32(x):
    x &= 0xFFFFFFFF
    return x - 0x100000000 if x >= 0x80000000 else x


def cdiv(a, b):
    """C integer division, truncating toward zero."""
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


def clamp_u16(v, lo, hi):
    """A value read from the settings (16 bits), clamped with unsigned comparisons."""
    v = u16(v)
    return lo if v < lo else hi if v > hi else v


# ---------------------------------------------------------------- formatters


def format_unsigned(v):
    return str(u16(v))


def format_signed(v):
    v = s16(v)
    return "NA " if v < 0 else str(v)


def format_long(v):
    v = s32(v)
    return "NA " if v < 0 else str(v)


def round_tenths_half_up(x):
    """x rounded to a whole number of tenths, halves away from zero (x >= 0)."""
    return Fr(math.floor(Fr(x) * 10 + Fr(1, 2)), 10)


def is_tenths_tie(x):
    return (Fr(x) * 10 - Fr(1, 2)).denominator == 1


def format_tenths(x):
    x = Fr(x)
    r = round_tenths_half_up(x)
    if r < Fr(1, 10):
        return ".0"
    if r < 1:
        return "0." + str(int(r * 10) % 10)
    if r < 10:
        t = int(r * 10)
        return "%d.%d" % (t // 10, t % 10)
    return str(trunc(x))


def format_real(x, decimals, max_int_digits):
    x = Fr(x)
    if x < Fr(5, 100):
        x = Fr(0)
    elif x < Fr(1, 10):
        x = F("0.1")
    text = "%.4g" % float(x)
    if decimals > 0 and "." in text:
        p = text.index(".")
        text = text[: p + 1 + decimals]
    if max_int_digits > 0 and "." in text and text.index(".") >= max_int_digits:
        text = text[: text.index(".")]
    if text.endswith("."):
        text = text[:-1]
    return text


def format_real_tie(x):
    """True when x lies exactly half-way between two 4-significant-digit decimals."""
    x = Fr(x)
    if x <= 0:
        return False
    e = math.floor(math.log10(float(x)))
    for ee in (e - 1, e, e + 1):
        scaled = x / Fr(10) ** (ee - 3)
        if 1000 <= scaled < 10000:
            return (scaled - Fr(1, 2)).denominator == 1
    return False


def format_real_risky(x):
    """True when %.4g would use an exponent (cutting rules then read oddly)."""
    return "e" in "%.4g" % float(x)


def format_feet_inches(h):
    h = u16(h)
    feet = h // 12
    return "%d'%d\"" % (feet, h - 12 * feet)


def pounds_to_kilograms(p):
    """Single-precision kilograms of p pounds."""
    return f32(x87(x87(u16(p) * D("453.592")) / 1000))


def inches_to_meters(h):
    return f32(x87(x87(u16(h) * D("2.54")) / 100))


def xmul(i, const_text):
    """trunc of an integer times a decimal constant in extended precision."""
    return trunc(x87(i * D(const_text)))


# ---------------------------------------------------------------- healthy weight


def healthy_range_line(height, young, female):
    if young:
        base, slope, factor = 86, "3.722", "1.31"
    else:
        base, slope, factor = 96, "4.111", "1.28"
    d = height - 57
    lower_raw = base + xmul(d, slope)
    upper_raw = xmul(lower_raw, factor)
    if not female:
        lower, upper = xmul(lower_raw, "1.05"), upper_raw
    else:
        lower, upper = lower_raw, xmul(upper_raw, "0.95")
    lkg = trunc(pounds_to_kilograms(lower))
    ukg = trunc(pounds_to_kilograms(upper))
    return "%s - %s lbs.    or    %s - %s kg." % (
        format_unsigned(lower), format_unsigned(upper), format_unsigned(lkg), format_unsigned(ukg))


def healthy_weight(height, sex, age_group):
    h = clamp_u16(height, 57, 80)
    female = sex == "female"
    young = age_group == "19-34"
    cm = xmul(h, "2.54")
    return {
        "height": "%s   or   %s cm." % (format_feet_inches(h), format_unsigned(cm)),
        "line_1989": healthy_range_line(h, young, female),
        "line_1996": healthy_range_line(h, True, female),
    }


# ---------------------------------------------------------------- caloric need


def calories_per_pound(activity):
    return f32(x87(x87(Fr((activity - 1) * 8)) / 9) + 12)


def compute_caloric_need(age, weight, activity, sex_code):
    """All four inputs as 16-bit values already clamped by the caller."""
    f = calories_per_pound(activity)
    energy = u16(trunc(x87(x87(weight * f) - 10 * (age - 25))))
    code = s16(sex_code)
    if code == 2:
        energy = u16(energy + 300)
    if code == 2:
        protein = 60
    elif code == 3:
        protein = 65
    elif code == 4:
        protein = 62
    else:
        protein = u16(trunc(x87(pounds_to_kilograms(weight) * D("0.8"))))
    return [1, energy, protein, energy // 8, energy // 30]


def caloric_need(age, weight, activity, sex_code):
    a = clamp_u16(age, 20, 65)
    w = clamp_u16(weight, 100, 300)
    act = u16(activity)
    act = 1 if act == 0 else 10 if act > 10 else act
    v = compute_caloric_need(a, w, act, sex_code)
    return {"energy": v[1], "protein": v[2], "carbohydrate": v[3], "fat": v[4]}


# ---------------------------------------------------------------- body mass index

AVG_INDEX = [F("22.7"), F("22.1")]
MORTALITY = [
    [125, 105, 100, 115, 127, 146, 187], [119, 96, 100, 117, 129, 146, 189],
    [88, 90, 100, 123, 132, 155, 195], [101, 89, 100, 123, 139, 154, 207],
    [133, 113, 100, 102, 109, 114, 133], [96, 92, 100, 110, 119, 123, 155],
    [88, 84, 100, 165, 256, 351, 519], [65, 61, 100, 192, 334, 378, 790],
    [139, 128, 100, 145, 188, 289, 399], [158, 92, 100, 166, 161, 219, 229],
    [121, 109, 100, 115, 117, 154, 227], [133, 98, 100, 109, 116, 140, 152],
]


def weight_band(p):
    for band, upper in enumerate((80, 90, 110, 120, 130, 140)):
        if p < upper:
            return band
    return 6


def bmi_value(weight, height):
    kg = pounds_to_kilograms(weight)
    m = inches_to_meters(height)
    return f32(x87(kg / x87(m * m)))


def bmi(weight, height, sex, cause):
    w = clamp_u16(weight, 50, 400)
    h = clamp_u16(height, 48, 85)
    s = 0 if sex == "male" else 1
    b = bmi_value(w, h)
    p = u16(trunc(x87(x87(b * 100) / AVG_INDEX[s])))
    return {
        "weight_kg": format_unsigned(trunc(pounds_to_kilograms(w))),
        "height": format_feet_inches(h),
        "height_cm": format_unsigned(trunc(x87(100 * inches_to_meters(h)))) + " cm",
        "bmi": format_real(b, 0, 0),
        "percent": format_unsigned(p),
        "mortality": str(MORTALITY[s + 2 * cause][weight_band(p)]),
    }


# ---------------------------------------------------------------- target heart rate


def heart_rate(age, pulse):
    a = clamp_u16(age, 15, 65)
    p = clamp_u16(pulse, 10, 34)
    mx = s16(220 - a)
    lo, hi = x87(mx * D("0.65")), x87(mx * D("0.85"))
    percent = u16(p * 600) // u16(mx)
    colour = "yellow" if percent < 65 else "green" if percent <= 85 else "red"
    return {
        "per_minute": "%s - %s" % (format_signed(trunc(lo)), format_signed(trunc(hi))),
        "per_10_seconds": "%s - %s" % (format_signed(trunc(x87(lo / 6))),
                                       format_signed(trunc(x87(hi / 6)))),
        "exercise": format_unsigned(p * 6),
        "percent": percent,
        "colour": colour,
    }


# ---------------------------------------------------------------- caloric expenditure

ACTIVITY_RATES = [
    67, 51, 32, 148, 48, 36, 69, 21, 19, 40, 111, 69, 30, 22, 12, 26, 93, 20, 29, 64, 70, 73, 60,
    19, 24, 41, 45, 29, 50, 32, 84, 25, 63, 72, 18, 12, 18, 11, 66, 30, 67, 31, 17, 31, 66, 69,
    21, 42, 33, 45, 14, 68, 55, 20, 38, 18, 97, 81, 82, 88, 98, 11, 56, 8, 71, 27, 11, 31, 26, 20,
    54, 39, 33, 89, 27, 35, 30, 72, 84, 126, 114, 104, 96, 67, 61, 37, 31, 54, 16, 22, 18, 54,
    42, 10, 59, 137, 71, 49, 138, 83, 35, 106, 44, 13, 84, 81, 78, 64, 61, 34, 54, 85, 31, 15,
    13, 15, 12, 22, 25, 40, 41, 40, 24, 48, 36, 46, 26, 29, 16, 14,
]
assert len(ACTIVITY_RATES) == 130

ACTIVITY_NAMES = [
    "Aerobic dance, intense", "Aerobic dance, medium", "Archery", "Ax chopping, fast", "Badminton",
    "Baseball pitching", "Basketball", "Billiards", "Bookbinding", "Bowling, continuous", "Boxing",
    "Boxing, sparring", "Calisthenics", "Canoeing", "Card playing", "Carpentry", "Carrying logs",
    "Cello playing, sitting", "Cleaning", "Climbing hills with 10 lb. load",
    "Climbing hills with 20 lb. load", "Climbing hills with 40 lb. load",
    "Climbing hills with no load", "Conducting music", "Cooking", "Cricket, batting",
    "Cricket, bowling", "Croquet", "Cycling, 10 mph", "Cycling, 5 mph", "Cycling, racing",
    "Dancing, ballroom", "Digging", "Digging trenches", "Drawing, standing", "Driving car",
    "Driving tractor", "Eating, sitting", "Felling trees", "Fencing", "Field hockey", "Fishing",
    "Flute playing, sitting", "Food shopping", "Football", "Forking straw bales", "Gardening",
    "Golf", "Gymnastics", "Hoeing", "Horn playing, sitting", "Horseback riding, galloping",
    "Horseback riding, trotting", "Horseback riding, walking", "House painting, exteriors",
    "Housework", "Judo", "Jumping rope,  70 jumps per minute", "Jumping rope,  80 jumps per minute",
    "Jumping rope, 125 jumps per minute", "Jumping rope, 145 jumps per minute", "Knitting",
    "Lawn mowing", "Lying still", "Marching, rapid", "Milking cows by hand",
    "Milking cows by machine", "Mopping floors", "Organ playing, sitting",
    "Piano playing, sitting", "Planting by hand", "Plastering", "Playing drums, sitting",
    "Racquetball", "Raking", "Roller skating", "Rowing boat, 2.5 mph", "Rowing, machine",
    "Rowing, scull racing", "Running,  6 min mile", "Running,  7 min mile", "Running,  8 min mile",
    "Running,  9 min mile", "Running, 12 min mile", "Sawing, hand", "Sawing, power",
    "Scraping paint", "Scrubbing floors", "Sewing by hand", "Sewing by machine", "Shining shoes",
    "Shoveling coal", "Shoveling grain", "Sitting still", "Skiing, cross-country, moderate speed",
    "Skiing, cross-country, uphill", "Skiing, cross-country, walking", "Skiing, soft snow",
    "Skin diving, considerable motion", "Snowshoeing, soft snow", "Square dancing", "Squash",
    "Stacking firewood", "Standing still", "Swimming, backstroke", "Swimming, breaststroke, fast",
    "Swimming, crawl, fast", "Swimming, crawl, slow", "Swimming, sidestroke", "Table tennis",
    "Tennis", "Treading water, fast", "Treading water, normal", "Trumpet playing, standing",
    "Typing, electric", "Typing, manual", "Using computer", "Violin playing, sitting",
    "Volleyball", "Walking, normal pace, asphalt road", "Walking, normal pace, fields and hills",
    "Walking, normal pace, grass", "Wallpapering", "Water skiing", "Weeding", "Weight training",
    "Welding", "Window cleaning", "Woodwind playing, sitting", "Writing, sitting",
]
assert len(ACTIVITY_NAMES) == 130


def expenditure_calories(activity, weight, minutes):
    return s32(ACTIVITY_RATES[activity] * weight * minutes) // 1100


def repetitions_value(calories):
    return f64(x87(Fr(3200) / calories))


def expenditure(activity, weight, minutes):
    act = u16(activity)
    act = 129 if act > 129 else act
    w = clamp_u16(weight, 100, 300)
    m = clamp_u16(minutes, 10, 180)
    cal = expenditure_calories(act, w, m)
    return {"calories": format_long(cal),
            "repetitions": format_tenths(repetitions_value(cal)) + " times."}


def minutes_to_burn(calories, weight, activity):
    if weight <= 0:
        return -1  # a hand-edited weight of 0 or below: the program shows "NA "
    divisor = s32(weight * ACTIVITY_RATES[activity])
    return cdiv(s32(calories * 1100), divisor)


def equivalence(calories, weight, favorite):
    """weight: the stored 16-bit value (signed), None when absent; favorite likewise."""
    if weight is not None:
        weight = s16(weight)
    if calories == -1 or weight is None:
        return {"text": ""}
    if favorite is None or not 0 <= favorite <= 129:
        return {"text": "Please select your favorite exercise from Caloric Expenditure Dialog."}
    return {"text": "Caloric equivalence: %s minutes of %s" % (
        format_long(minutes_to_burn(calories, weight, favorite)), ACTIVITY_NAMES[favorite])}


# ---------------------------------------------------------------- analysis shares


def fat_calorie_percent(v):
    if v[4] == 0:
        return 0
    if v[2] == 0 and v[3] == 0:
        return 100
    if v[1] == 0:
        return 99
    q = cdiv(s32(v[4] * 930), v[1])
    return 99 if q >= 100 else u16(q)


def protein_calorie_percent(v):
    f = fat_calorie_percent(v)
    rest = 100 - f
    if v[2] == 0:
        return 0
    if v[3] == 0:
        return rest
    return u16(cdiv(s32(v[2] * rest), s32(v[3] + v[2])))


def carbohydrate_calorie_percent(v):
    if v[3] == 0:
        return 0
    return u16(100 - fat_calorie_percent(v) - protein_calorie_percent(v))


def percent_of_goal(t, r):
    if r == 0:
        return None
    return cdiv(s32(t * 100), r)


def goal_colour(t, lo, hi):
    if t < lo:
        return "yellow"
    if t < hi:
        return "green"
    if t < hi + cdiv(hi - lo, 2):
        return "magenta"
    return "red"


# ---------------------------------------------------------------- weight control planner


def maintenance_calories(activity, weight):
    k = f32(x87(x87(Fr((activity - 1) * 6)) / 9) + 9)
    return s16(trunc(x87(x87(x87(12 * k) * weight) / 10)))


def vec_add(total, v):
    for i in range(5):
        if v[i] > 0:
            total[i] = s32(total[i] + v[i])


def vec_div(v, n):
    return [cdiv(x, n) for x in v]


def planner(weight, activity, days, day_totals):
    w = clamp_u16(weight, 100, 400)
    act = u16(activity)
    act = 1 if act == 0 else 10 if act > 10 else act
    dd = clamp_u16(days, 7, 365)
    maintain = maintenance_calories(act, w)
    out = {"maintain": format_signed(maintain), "plan_days": str(len(day_totals)),
           "average_energy": "", "fat_percent": "", "direction": "", "per_week": "",
           "per_month": "", "per_quarter": "", "target_weight": ""}
    if not day_totals:
        return out
    total = [0] * 5
    for t in day_totals:
        vec_add(total, t)
    avg = vec_div(total, len(day_totals))
    balance = s16(maintain - avg[1])
    b = abs(balance)
    loss = cdiv(s32(balance * dd), 3200)
    target = w - loss
    out.update({
        "average_energy": format_long(avg[1]),
        "fat_percent": format_unsigned(fat_calorie_percent(avg)),
        "direction": "GAIN" if balance < 0 else "LOSE",
        "per_week": format_tenths(planner_rate(b, 7)),
        "per_month": format_tenths(planner_rate(b, 30)),
        "per_quarter": format_tenths(planner_rate(b, 90)),
        "target_weight": "NA " if target < 0 else format_tenths(Fr(target)),
    })
    return out


def planner_rate(b, days):
    return f64(x87(Fr(b * days) / 3200))


def planner_ties(day_totals, weight, activity):
    """True when a projected rate is an exact tie between two tenths."""
    if not day_totals:
        return False
    w = clamp_u16(weight, 100, 400)
    act = u16(activity)
    act = 1 if act == 0 else 10 if act > 10 else act
    total = [0] * 5
    for t in day_totals:
        vec_add(total, t)
    avg = vec_div(total, len(day_totals))
    b = abs(s16(maintenance_calories(act, w) - avg[1]))
    return any(is_tenths_tie(planner_rate(b, k)) for k in (7, 30, 90))


# ---------------------------------------------------------------- diet tracker day values


def diet_day(v):
    p = u16(trunc(v[2] * D("4.1")))
    c = u16(trunc(v[3] * D("4.1")))
    f = u16(trunc(v[4] * D("9.3")))
    t = u16(v[1])
    if t < u16(p + c + f):
        if p == 0 and c == 0:
            f = t
        elif f == 0 and c == 0:
            p = t
        elif u16(f + p) < t:
            c = u16(t - f - p)
    return {"protein": p, "carbohydrate": c, "fat": f, "total": t}


# ---------------------------------------------------------------- foods and diet files


class Foods:
    def __init__(self, csv_path):
        self.nut = []
        self.pyr = []
        self.text = []
        with open(csv_path, newline="") as fh:
            for row in csv.DictReader(fh):
                self.nut.append([int(row[k]) for k in
                                 ("serving_g", "energy10", "protein100", "carb100", "fat100")])
                self.pyr.append([int(row[k]) for k in
                                 ("pyr_fats_sweets", "pyr_milk", "pyr_meat", "pyr_vegetable",
                                  "pyr_fruit", "pyr_bread")])
                self.text.append("%s;%s [%s]" % (row["id"], row["name"], row["unit"]))
        assert len(self.nut) == 643
        self.personal = []

    def load_personal(self, path):
        """Personal foods: one line each, '"Name [unit]", w, kcal, p, c, f, group'."""
        self.personal = []
        if not os.path.exists(path):
            return
        with open(path, "rb") as fh:
            lines = fh.read().split(b"\n")[:-1]
        for raw in lines:
            line = raw.decode("latin-1")[:298].rstrip("\r")
            close = line.find('"', 1)
            name = line[1:close] if close >= 0 else line[1:]
            fields = line[close + 1:].split(",")[1:] if close >= 0 else []
            nums = [leading_number(f) if re.match(r"[ \t]*[+-]?\d", f) else 0 for f in fields]
            nums += [0] * (6 - len(nums))
            p = [max(0, s32(x)) for x in nums[:5]]
            if p[0] == 0:
                p[0] = 100
            self.personal.append((name, p, s16(nums[5])))

    def is_personal(self, fid):
        return 643 <= fid < 643 + len(self.personal)

    def text_of(self, fid):
        if fid < 643:
            return self.text[fid]
        if self.is_personal(fid):
            return "%d;%s" % (fid, self.personal[fid - 643][0])
        return "9999;Food has been deleted from personal database!"

    def serving_count(self, fid, amount):
        if fid < 643:
            return f64(Fr(amount, self.nut[fid][0]))
        if self.is_personal(fid):
            return f64(Fr(amount, self.personal[fid - 643][1][0]))
        return Fr(1)

    def nutrients(self, fid, amount):
        if fid < 643:
            r = self.nut[fid]
            g = amount if amount else r[0]
            scale = (1, 10, 100, 100, 100)
            return [g] + [s32(r[i] * g) // (100 * scale[i]) for i in range(1, 5)]
        if self.is_personal(fid):
            p = self.personal[fid - 643][1]
            g = amount if amount else p[0]
            return [g] + [cdiv(s32(p[i] * g), p[0]) for i in range(1, 5)]
        return [1, 0, 0, 0, 0]

    def pyramid(self, fid, amount):
        out = [Fr(0)] * 6
        if fid < 643:
            for i, c in enumerate(self.pyr[fid]):
                if c:
                    out[i] = f32(f64(Fr(amount, c)))
        elif self.is_personal(fid):
            _, p, group = self.personal[fid - 643]
            if 1 <= group <= 6:
                out[group - 1] = f32(f64(Fr(amount, p[0])))
        return out


def read_day(path):
    data = open(path, "rb").read()
    pos = 0

    def word():
        nonlocal pos
        if pos + 2 > len(data):
            raise ValueError("end of file")
        w = data[pos] | (data[pos + 1] << 8)
        pos += 2
        return w

    meals = []
    have_class = False
    for _ in range(6):
        n = word()
        entries = []
        for _ in range(n):
            tag = word()
            if tag == 0xFFFF:
                word()
                ln = word()
                pos += ln
                have_class = True
            elif tag != 0x8001 or not have_class:
                raise ValueError("bad tag")
            entries.append((word(), word()))
        meals.append(entries)
    return meals


def write_day(path, meals):
    out = bytearray()
    first = True
    for entries in meals:
        out += struct.pack("<H", len(entries))
        for fid, amount in entries:
            if first:
                out += struct.pack("<HHH", 0xFFFF, 0, 5) + b"CFood"
                first = False
            else:
                out += struct.pack("<H", 0x8001)
            out += struct.pack("<HH", fid, amount)
    tmp = path + ".tmp"
    with open(tmp, "wb") as fh:
        fh.write(out)
    os.replace(tmp, path)


def day_total(foods, meals):
    total = [0] * 5
    for entries in meals:
        mt = [0] * 5
        for fid, amount in entries:
            vec_add(mt, foods.nutrients(fid, amount))
        vec_add(total, mt)
    return total


def servings_add(acc, v):
    return [f32(a + max(b, Fr(0))) for a, b in zip(acc, v)]


PYRAMID_RANGES = [(0, Fr(5, 2)), (2, 3), (2, 3), (3, 5), (2, 4), (6, 11)]
PYRAMID_SUGGESTIONS = ["Eat sparingly.", "2 - 3 servings", "2 - 3 servings", "3 - 5 servings",
                       "2 - 4 servings", "6 - 11 servings"]


def day_servings(foods, meals):
    day = [Fr(0)] * 6
    for entries in meals:
        ms = [Fr(0)] * 6
        for fid, amount in entries:
            ms = servings_add(ms, foods.pyramid(fid, amount))
        day = servings_add(day, ms)
    fat = day_total(foods, meals)[4]
    day[0] = f32(f64(day[0] + f64(Fr(fat, 40))))
    return day


def pyramid(foods, meals):
    s = day_servings(foods, meals)
    out_of_range = [not (lo <= s[i] <= hi) for i, (lo, hi) in enumerate(PYRAMID_RANGES)]
    h = [trunc(f32(x * 100)) for x in s]
    fats = min(100, h[0] // 20)
    bread = min(100, trunc(f32(s[5] * 100) / 20))
    mids = [min(100, trunc(f32(s[i] * 100) / 10)) for i in range(1, 5)]
    sel = out_of_range.index(True) if any(out_of_range) else 0
    return {
        "servings": s,
        "out_of_range": out_of_range,
        "selected_group": sel,
        "flood_percent": [fats, fats] + mids + [bread, bread],
        "suggestion": PYRAMID_SUGGESTIONS[sel],
        "you_eat": format_real(s[sel], 2, 0) + " servings",
    }


# ---------------------------------------------------------------- analysis with settings


def parse_ini(text):
    data = {}
    sec = None
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("[") and line.endswith("]"):
            sec = line[1:-1].lower()
            data.setdefault(sec, {})
        elif "=" in line and sec is not None:
            k, v = line.split("=", 1)
            data[sec].setdefault(k.strip().lower(), v)
    return data


def leading_number(text):
    m = re.match(r"\s*([+-]?\d+)", text)
    return int(m.group(1)) if m else 0


def get_int(ini, sec, key, default):
    v = ini.get(sec.lower(), {}).get(key.lower())
    return default if v is None else s16(leading_number(v))


def get_text(ini, sec, key, default):
    v = ini.get(sec.lower(), {}).get(key.lower())
    return default if v is None else v


def requirements(ini):
    age = get_int(ini, "Caloric Need", "Age", 0)
    weight = get_int(ini, "Caloric Need", "Ideal Weight", 0)
    activity = get_int(ini, "Caloric Need", "Activity", 0)
    if age == 0 or weight == 0:
        return None
    if activity == 0:
        activity = 1
    # The program-wide sex only tells male from female; pregnancy and lactation codes belong
    # to the caloric-need dialog alone and never reach the analysis goals.
    sex = 1 if get_int(ini, "Recommended Weight", "Sex", 0) == 1 else 0
    return compute_caloric_need(u16(age), u16(weight), u16(activity), sex)


def preferences(ini):
    if get_text(ini, "NIP", "F1", "") == "":
        return [0, 1, 1, 1, 1], [0, 9999, 9999, 9999, 9999]
    lo, hi = [0], [0]
    for i in range(1, 5):
        lo.append(s32(leading_number(get_text(ini, "NIP", "F%d" % i, "1"))))
        hi.append(s32(leading_number(get_text(ini, "NIP", "T%d" % i, "9999"))))
    return lo, hi


def shares(v):
    return [protein_calorie_percent(v), carbohydrate_calorie_percent(v), fat_calorie_percent(v)]


def fat_warning(v, ini):
    return fat_calorie_percent(v) >= u16(get_int(ini, "Options", "Fat Warning Percent", 30))


def goals(day, ini):
    r = requirements(ini)
    if r is None:
        return None
    lo, hi = preferences(ini)
    personal = get_int(ini, "Options", "Use PDA", 0) != 0
    ref = hi if personal else r
    return {"reference": "Personal" if personal else "RDA", "requirement": r,
            "percent": [percent_of_goal(day[i], ref[i]) for i in range(1, 5)],
            "colour": [goal_colour(day[i], lo[i], hi[i]) for i in range(1, 5)]}
