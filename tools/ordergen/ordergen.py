#!/usr/bin/env python3
"""Writes the Veg order rows of levels 13 to 40 that data version 1.30 puts into FarmingDB.

Levels 13 and 40 are fixed by design; the rows of levels 14 to 39 are generated here from the
per-level plan below (rows, missing customers, order sizes, the level's juice) and the totals of
every item code over the whole list. The output is deterministic: running the script again gives
the same file byte for byte, so the committed file can be checked with --check.

    tools/ordergen/ordergen.py                 # rewrite data/migration/VegOrders1.30.csv
    tools/ordergen/ordergen.py --check         # exit 1 when the committed file differs
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "data", "migration", "VegOrders1.30.csv"))

JUICES = ("TJuice", "CaJuice", "CuJuice")
FOODS = ("Tomato", "Carrot", "FFries", "Cucumber", "PopCorn", "Potato", "Corn", "Brinjal", "CBowl")

# Entries of each code over all rows of levels 13 to 40.
TOTALS = {
    "Tomato": 164, "Carrot": 141, "FFries": 135, "Cucumber": 133, "PopCorn": 122, "Potato": 76,
    "Corn": 74, "Brinjal": 68, "CBowl": 54, "CaJuice": 48, "CuJuice": 39, "TJuice": 34,
}

# The first level whose orders may hold a code (the baskets open one by one).
FIRST_LEVEL = {"Cucumber": 15, "Brinjal": 18}

# level: (orders of 1, 2, 3 items, juice, juice entries, customer numbers left out)
PLAN = {
    13: (3, 8, 1, "CaJuice", 3, ()),
    14: (2, 8, 2, "CaJuice", 5, ()),
    15: (1, 10, 2, "TJuice", 2, ()),
    16: (1, 9, 3, "CuJuice", 3, ()),
    17: (2, 10, 2, "CaJuice", 2, ()),
    18: (1, 11, 2, "TJuice", 4, ()),
    19: (1, 12, 2, "CaJuice", 3, ()),
    20: (0, 12, 3, "TJuice", 3, ()),
    21: (1, 12, 3, "CaJuice", 4, ()),
    22: (1, 11, 4, "CuJuice", 4, ()),
    23: (2, 11, 4, "TJuice", 4, ()),
    24: (2, 11, 4, "TJuice", 5, ()),
    25: (1, 13, 4, "CuJuice", 5, ()),
    26: (2, 11, 5, "CaJuice", 4, ()),
    27: (3, 11, 5, "CuJuice", 4, ()),
    28: (2, 13, 4, "CaJuice", 4, ()),
    29: (2, 14, 4, "CaJuice", 4, ()),
    30: (2, 13, 5, "CuJuice", 4, ()),
    31: (3, 12, 5, "CaJuice", 4, (15,)),
    32: (0, 17, 4, "TJuice", 5, ()),
    33: (3, 13, 6, "CaJuice", 4, ()),
    34: (3, 14, 5, "CuJuice", 6, ()),
    35: (6, 9, 8, "CaJuice", 5, ()),
    36: (5, 10, 8, "TJuice", 5, ()),
    37: (4, 13, 6, "CuJuice", 7, (23,)),
    38: (5, 12, 7, "CuJuice", 6, ()),
    39: (5, 13, 7, "CaJuice", 6, ()),
    40: (3, 15, 7, "TJuice", 6, ()),
}

# The two levels fixed by design, customer by customer.
FIXED = {
    13: [
        ["CaJuice"], ["PopCorn", "Corn"], ["Tomato", "Tomato"], ["FFries", "CBowl"],
        ["Potato", "Tomato", "Carrot"], ["Corn"], ["FFries", "CaJuice"], ["PopCorn", "FFries"],
        ["FFries", "Carrot"], ["Tomato", "FFries"], ["CaJuice", "Carrot"], ["CBowl"],
    ],
    40: [
        ["FFries", "Cucumber"], ["TJuice", "Cucumber"], ["FFries", "Carrot"], ["Cucumber", "Carrot"],
        ["TJuice", "Tomato"], ["PopCorn", "Cucumber", "Potato"], ["Cucumber"],
        ["Carrot", "Corn", "Brinjal"], ["Carrot", "Carrot"], ["FFries", "Brinjal", "CBowl"],
        ["PopCorn", "Brinjal"], ["Cucumber", "Carrot"], ["FFries"], ["PopCorn"], ["Carrot", "Tomato"],
        ["FFries", "Cucumber"], ["PopCorn", "TJuice", "CBowl"], ["Carrot", "Cucumber"],
        ["Cucumber", "Potato", "Tomato"], ["FFries", "Carrot"], ["PopCorn", "Corn", "Potato"],
        ["TJuice", "Brinjal"], ["PopCorn", "TJuice"], ["Carrot", "Corn"], ["TJuice", "Tomato", "CBowl"],
    ],
}


class Rng:
    """A small fixed generator (xorshift32), so the output never depends on Python's own."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF or 1

    def next(self):
        s = self.s
        s ^= (s << 13) & 0xFFFFFFFF
        s ^= s >> 17
        s ^= (s << 5) & 0xFFFFFFFF
        self.s = s
        return s

    def below(self, n):
        return self.next() % n

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]


def highest_customer(level):
    return 12 + (level - 13) // 2


def customers(level):
    skip = PLAN[level][5]
    return [c for c in range(1, highest_customer(level) + 1) if c not in skip]


def entries(level):
    n1, n2, n3 = PLAN[level][:3]
    return n1 + 2 * n2 + 3 * n3


def available(code, level):
    return level >= FIRST_LEVEL.get(code, 13)


def food_counts():
    """Food entries per level and code for levels 14 to 39: the fixed levels' entries are taken
    off the totals, the rest is spread over the levels in proportion to each level's room and
    rounded so that both the level sums and the code sums come out exact."""
    levels = list(range(14, 40))
    room = {L: entries(L) - PLAN[L][4] for L in levels}
    left = dict(TOTALS)
    for L, rows in FIXED.items():
        for row in rows:
            for code in row:
                left[code] -= 1
    for j in JUICES:
        left[j] -= sum(PLAN[L][4] for L in levels if PLAN[L][3] == j)
        assert left[j] == 0, (j, left[j])
    assert sum(left[c] for c in FOODS) == sum(room.values())

    # Proportional fit with the codes' first levels as zeros, alternating level and code sums.
    share = {L: {c: (1.0 if available(c, L) else 0.0) for c in FOODS} for L in levels}
    for _ in range(200):
        for L in levels:
            s = sum(share[L].values())
            for c in FOODS:
                share[L][c] *= room[L] / s
        for c in FOODS:
            s = sum(share[L][c] for L in levels)
            for L in levels:
                share[L][c] *= left[c] / s

    # Exact code sums by rounding each code's running total, then level sums repaired by moving
    # single entries from levels over their room to levels under it.
    count = {L: {} for L in levels}
    for c in FOODS:
        run, given = 0.0, 0
        for L in levels:
            run += share[L][c]
            n = int(round(run)) - given
            count[L][c] = n
            given += n
    while True:
        over = [L for L in levels if sum(count[L].values()) > room[L]]
        under = [L for L in levels if sum(count[L].values()) < room[L]]
        if not over:
            break
        a, b = over[0], under[0]
        c = max((c for c in FOODS if count[a][c] > 0 and available(c, b)),
                key=lambda c: count[a][c] - share[a][c])
        count[a][c] -= 1
        count[b][c] += 1
    for L in levels:
        for c in FOODS:
            assert count[L][c] >= 0 and (available(c, L) or count[L][c] == 0), (L, c)
    assert count[15]["Cucumber"] > 0 and count[18]["Brinjal"] > 0
    return count


def deal(level, foods, rng):
    """One level's orders: the order sizes in a shuffled sequence, the entries dealt into them so
    that no order repeats a juice or holds three of one item."""
    n1, n2, n3, juice, njuice, _ = PLAN[level]
    sizes = [1] * n1 + [2] * n2 + [3] * n3
    for _ in range(100):
        rng.shuffle(sizes)
        pool = [juice] * njuice + [c for c in FOODS for _ in range(foods[c])]
        rng.shuffle(pool)
        rows = [[] for _ in sizes]
        ok = True
        for i, n in enumerate(sizes):
            for _k in range(n):
                pick = next((p for p, code in enumerate(pool) if fits(rows[i], code)), None)
                if pick is None:
                    ok = False
                    break
                rows[i].append(pool.pop(pick))
            if not ok:
                break
        if ok:
            return rows
    raise RuntimeError("no dealing found for level %d" % level)


def fits(row, code):
    if code in JUICES:
        return code not in row
    return row.count(code) < 2


def build():
    count = food_counts()
    rows = {}
    for L in range(13, 41):
        rows[L] = FIXED[L] if L in FIXED else deal(L, count[L], Rng(0x9E3779B9 ^ (L * 2654435761)))
        assert len(rows[L]) == len(customers(L))
    return rows


def render(rows):
    out = ["LevelNo,CustomerNo,Product1,Product2,Product3"]
    for L in range(13, 41):
        for c, row in zip(customers(L), rows[L]):
            out.append(",".join([str(L), str(c)] + row + ["N"] * (3 - len(row))))
    return "\n".join(out) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="compare with the committed file")
    ap.add_argument("--out", default=OUT)
    args = ap.parse_args()
    text = render(build())
    if args.check:
        try:
            with open(args.out, encoding="utf-8") as f:
                same = f.read() == text
        except OSError:
            same = False
        print("up to date" if same else "differs: run tools/ordergen/ordergen.py")
        return 0 if same else 1
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
