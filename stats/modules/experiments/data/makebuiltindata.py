#!/usr/bin/env python3
"""Writes the built-in data of two experiment windows, once; the outputs are committed.

- lifetable.cpp: survivors out of 10 000 000 births at the ages 15 to 110, men and women. The
  figures at the anchor ages below are fixed; between them -ln(survivors) follows a natural cubic
  spline, so the columns are smooth and strictly decreasing until they reach 0.
- countydata.cpp: 3143 counties (the 50 states and the District of Columbia) with populations,
  ascending. The smallest three and the largest four are fixed; every other county has a name
  made up here and a population drawn from a log-normal spread with a fixed seed.

Run from the tree's root: python3 stats/modules/experiments/data/makebuiltindata.py
"""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)

# ---------------------------------------------------------------------------- life table

ANCHORS = {
    # age: (men, women)
    15: (9961392, 9971608),
    40: (9728299, 9838176),
    65: (7673360, 8861301),
    80: (3384880, 5689663),
    90: (680916, 1795482),
    100: (13919, 46383),
    107: (48, 60),
    108: (0, 14),
    109: (0, 3),
    110: (0, 0),
}


def natural_spline(xs, ys):
    """The natural cubic spline through (xs, ys), as a function."""
    n = len(xs)
    h = [xs[i + 1] - xs[i] for i in range(n - 1)]
    a, b, c, d = [0.0] * n, [1.0] * n, [0.0] * n, [0.0] * n
    for i in range(1, n - 1):
        a[i], b[i], c[i] = h[i - 1], 2 * (h[i - 1] + h[i]), h[i]
        d[i] = 6 * ((ys[i + 1] - ys[i]) / h[i] - (ys[i] - ys[i - 1]) / h[i - 1])
    cp, dp = [0.0] * n, [0.0] * n
    cp[0], dp[0] = c[0] / b[0], d[0] / b[0]
    for i in range(1, n):
        m = b[i] - a[i] * cp[i - 1]
        cp[i] = c[i] / m if i < n - 1 else 0.0
        dp[i] = (d[i] - a[i] * dp[i - 1]) / m
    M = [0.0] * n
    M[-1] = dp[-1]
    for i in range(n - 2, -1, -1):
        M[i] = dp[i] - cp[i] * M[i + 1]

    def f(x):
        for i in range(n - 1):
            if xs[i] <= x <= xs[i + 1]:
                A, B = (xs[i + 1] - x) / h[i], (x - xs[i]) / h[i]
                return A * ys[i] + B * ys[i + 1] + ((A**3 - A) * M[i] + (B**3 - B) * M[i + 1]) * h[i] ** 2 / 6
        raise ValueError(x)

    return f


def column(sex):
    # The cumulative hazard -ln l(x) through the anchors as a natural cubic spline: the yearly
    # death rate then rises smoothly with age, with no bend at an anchor.
    ages = [a for a in sorted(ANCHORS) if ANCHORS[a][sex] > 0]
    hazard = natural_spline(ages, [-math.log(ANCHORS[a][sex]) for a in ages])
    out = []
    for age in range(15, 111):
        if age in ANCHORS:
            out.append(ANCHORS[age][sex])
        elif age > ages[-1]:
            out.append(0)
        else:
            out.append(int(round(math.exp(-hazard(age)))))
    for a in range(1, len(out)):
        assert out[a] < out[a - 1] or out[a - 1] == 0, (sex, a + 15)
    return out


def write_lifetable():
    men, women = column(0), column(1)
    lines = [
        "// Survivors out of 10 000 000 births at the ages 15 to 110 (a life table's l(x) column), men",
        "// and women: our own figures, written by data/makebuiltindata.py from ten anchor ages with a",
        "// smooth, strictly decreasing course between them. Do not edit by hand.",
        '#include "stats/modules/experiments/smoking.h"',
        "",
        "namespace stats {",
        "",
        "const double SurvivalTable[2][SmokingAges] = {",
    ]
    for col in (men, women):
        lines.append("    {")
        for i in range(0, len(col), 8):
            lines.append("        " + ", ".join("%d" % v for v in col[i:i + 8]) + ",")
        lines.append("    },")
    lines += ["};", "", "}  // namespace stats", ""]
    with open(os.path.join(OUT, "lifetable.cpp"), "w") as f:
        f.write("\n".join(lines))


# ---------------------------------------------------------------------------- counties

STATES = [
    ("Alabama", 67), ("Alaska", 29), ("Arizona", 15), ("Arkansas", 75), ("California", 58),
    ("Colorado", 64), ("Connecticut", 8), ("Delaware", 3), ("District of Columbia", 1),
    ("Florida", 67), ("Georgia", 159), ("Hawaii", 5), ("Idaho", 44), ("Illinois", 102),
    ("Indiana", 92), ("Iowa", 99), ("Kansas", 105), ("Kentucky", 120), ("Louisiana", 64),
    ("Maine", 16), ("Maryland", 24), ("Massachusetts", 14), ("Michigan", 83), ("Minnesota", 87),
    ("Mississippi", 82), ("Missouri", 115), ("Montana", 56), ("Nebraska", 93), ("Nevada", 17),
    ("New Hampshire", 10), ("New Jersey", 21), ("New Mexico", 33), ("New York", 62),
    ("North Carolina", 100), ("North Dakota", 53), ("Ohio", 88), ("Oklahoma", 77), ("Oregon", 36),
    ("Pennsylvania", 67), ("Rhode Island", 5), ("South Carolina", 46), ("South Dakota", 66),
    ("Tennessee", 95), ("Texas", 254), ("Utah", 29), ("Vermont", 14), ("Virginia", 134),
    ("Washington", 39), ("West Virginia", 55), ("Wisconsin", 72), ("Wyoming", 23),
]

FIRST = [("Texas", "Loving County", 45), ("Hawaii", "Kalawao County", 83), ("Texas", "King County", 286)]
LAST = [("Arizona", "Maricopa County", 4023132), ("Texas", "Harris County", 4070989),
        ("Illinois", "Cook County", 5287037), ("California", "Los Angeles County", 9848011)]

START = ["Ash", "Bel", "Bram", "Cal", "Cedar", "Clay", "Cor", "Dal", "Elm", "Fair", "Fern", "Glen",
         "Gran", "Hale", "Hart", "Hol", "Iron", "Kel", "Lark", "Lin", "Mar", "Mead", "Mill", "Nor",
         "Oak", "Pell", "Pine", "Quar", "Red", "Ros", "Sal", "Stone", "Sun", "Tal", "Thorn", "Vale",
         "Wal", "West", "Wil", "Wren", "Yar", "Brook", "Crest", "Dun", "Ever", "Frost", "Gold",
         "High", "Lake", "Moss"]
END = ["ford", "field", "ton", "wood", "ville", "dale", "more", "bury", "worth", "land", "ridge",
       "brook", "stead", "mont", "wick", "haven", "port", "view", "ley", "croft"]


def county_names(rng, count, taken):
    names = []
    while len(names) < count:
        name = rng.choice(START) + rng.choice(END) + " County"
        if name not in taken:
            taken.add(name)
            names.append(name)
    return names


def write_counties():
    rng = random.Random(5021)
    total = sum(c for _, c in STATES)
    assert total == 3143, total
    left = {s: c for s, c in STATES}
    for s, _, _ in FIRST + LAST:
        left[s] -= 1
    middle = 3143 - len(FIRST) - len(LAST)
    pops = set()
    while len(pops) < middle:
        p = int(round(math.exp(rng.gauss(math.log(26000), 1.3))))
        if 300 <= p <= 3900000:
            pops.add(p)
    pops = sorted(pops)
    states = [s for s, c in STATES for _ in range(left[s])]
    rng.shuffle(states)
    taken = {s: {n for st, n, _ in FIRST + LAST if st == s} for s, _ in STATES}
    names = {s: county_names(rng, left[s], taken[s]) for s, _ in STATES}
    rows = list(FIRST)
    for s, p in zip(states, pops):
        rows.append((s, names[s].pop(), p))
    rows += LAST
    assert len(rows) == 3143 and all(rows[i][2] <= rows[i + 1][2] for i in range(3142))
    assert len({s for s, _, _ in rows}) == 51 and max(len(n) for _, n, _ in rows) <= 33
    lines = [
        "// The county table of the law of small numbers: 3143 counties of the 50 states and the",
        "// District of Columbia with their populations, ascending. The smallest three and the largest",
        "// four are real; the other names and populations are our own, written by",
        "// data/makebuiltindata.py with a realistic spread. Do not edit by hand.",
        '#include "stats/modules/experiments/counties.h"',
        "",
        "namespace stats {",
        "",
        "const tcountyrow BuiltInCounties[CountyCount] = {",
    ]
    for s, n, p in rows:
        lines.append('    {"%s", "%s", %d},' % (s, n, p))
    lines += ["};", "", "}  // namespace stats", ""]
    with open(os.path.join(OUT, "countydata.cpp"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    write_lifetable()
    write_counties()
