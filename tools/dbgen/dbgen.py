#!/usr/bin/env python3
"""Writes the shipped rows of the six shop databases and the matching built-in level tables.

Outputs (committed, so the data is reviewed as text):
    data/db/rows/<file>.sql                  one INSERT per row, in stored order
    game/shell/tuning/ShopLevels.inc         level times and targets of the level data holders

The output is deterministic. The Veg order rows of levels 13 to 40 are those of data version
1.30 (data/migration/VegOrders1.30.csv); this script adds the two customers that version leaves
alone (customer 15 of level 31, customer 23 of level 37) and authors every other order row.

    tools/dbgen/dbgen.py            # rewrite the outputs
    tools/dbgen/dbgen.py --check    # exit 1 when a committed output differs
"""

import argparse
import csv
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ROWS = os.path.join(ROOT, "data", "db", "rows")
LEVELS_INC = os.path.join(ROOT, "game", "shell", "tuning", "ShopLevels.inc")
VEG_130 = os.path.join(ROOT, "data", "migration", "VegOrders1.30.csv")

LEVELS = range(1, 41)


# The order generator of data version 1.30 keeps the shared small random generator (xorshift32,
# so the output never depends on Python's own).
sys.path.insert(0, os.path.join(ROOT, "tools", "ordergen"))
from ordergen import Rng  # noqa: E402


def pick_weighted(rng, items):
    """items: list of (value, weight > 0)."""
    r = rng.below(sum(w for _, w in items))
    for v, w in items:
        if r < w:
            return v
        r -= w
    return items[-1][0]


def round5(x):
    return int(5 * round(x / 5.0))


# ---------------------------------------------------------------------------------------------
# Order codes per shop: the first level whose customers may order a code (the level after the
# one whose first clear opens its station, basket or plot) and its value at upgrade state 0,
# which sets the level's coin target.

VEG_CODES = {
    "Tomato": (1, 5), "TJuice": (2, 13), "Potato": (4, 6), "FFries": (5, 8), "Corn": (7, 6),
    "CBowl": (8, 10), "PopCorn": (10, 9), "Carrot": (12, 7), "CaJuice": (13, 13),
    "Cucumber": (15, 8), "CuJuice": (16, 13), "Brinjal": (18, 9),
}

GRAIN_CODES = {
    "WSeeds": (1, 3), "Bread": (3, 9), "SSeeds": (5, 5), "SOil": (6, 6), "SBread": (7, 12),
    "CSeeds": (9, 6), "Coffee": (10, 7), "CoSeeds": (12, 4), "Popcorn": (13, 5),
}

ANIMAL_CODES = {
    "Milk": (1, 4), "MMilk": (2, 10), "VIce": (4, 6), "SMilk": (5, 11), "POmlet": (6, 9),
    "BMilk": (7, 12), "Shirt": (9, 15), "CIce": (10, 8), "Fish": (11, 13), "CFish": (12, 13),
    "PFish": (12, 18),
}

FRUIT_CODES = {
    "Apple": (1, 10), "ABowl": (2, 15), "Mango": (4, 7), "MJuice": (5, 15), "MBowl": (7, 12),
    "Grape": (8, 6), "GJuice": (9, 14), "GBowl": (10, 11), "ABq": (11, 20), "Cake": (13, 17),
    "GCake": (13, 23), "MBq": (14, 17), "Banana": (17, 5), "BBq": (18, 15), "Berrys": (20, 8),
    "BCake": (20, 25), "GBCake": (20, 31), "BJuice": (21, 16), "WBottle": (24, 10),
}

# Flower: the raw flowers, the bouquet maker's bouquet and the greeting card; composed
# bouquets are built below from the flowers open at the level.
FLOWER_CODES = {"RFlower": (1, 3), "ABq": (1, 10), "YFlower": (5, 5), "PFlower": (8, 7),
                "GCard": (12, 4), "WFlower": (14, 6)}
FLOWER_LETTERS = [("R", "RFlower", 1, 3), ("Y", "YFlower", 5, 5), ("P", "PFlower", 8, 7),
                  ("W", "WFlower", 14, 6)]
# Bouquet styles as the order rows spell them (the shop rewrites "Bokeh" to "BO" when it reads
# them): first level, the style's own price.
FLOWER_STYLES = [("Bokeh", 3, 3), ("BBokeh", 9, 4), ("FBokeh", 16, 5)]


# The Flower level-1 lesson holds at the first seated customer for a bouquet from the maker, then
# lights the rose basket and holds the plate's step only at a first customer with a two-item
# order: that customer orders the bouquet and a rose.
FLOWER_FIRST_ORDER = {1: {"ABq", "RFlower"}}


def lead_with(rows, codes):
    """Moves the first order made of exactly these codes to the front; the rest keep their order."""
    for i, r in enumerate(rows):
        if set(r) == codes and len(r) == len(codes):
            rows.insert(0, rows.pop(i))
            return
    raise ValueError("no order of %s to lead with" % sorted(codes))


def flower_style(code):
    for style, _, _ in reversed(FLOWER_STYLES):
        if code.endswith(style):
            return style
    return None


def flower_weight(code, level):
    """A style's bouquets share one weight, so the many letter combinations do not crowd out the
    raw flowers; a style new at this level weighs more."""
    style = flower_style(code)
    if style is None:
        return 10 * age_weight(level, FLOWER_CODES[code][0])
    first = next(f for s, f, _ in FLOWER_STYLES if s == style)
    group = [c for c in flower_bouquets(level) if flower_style(c) == style]
    return max(2, 10 * age_weight(level, first) * 2 // len(group))


def flower_forced(level):
    return ["R" + style for style, first, _ in FLOWER_STYLES if first == level]


def flower_bouquets(level):
    letters = [(l, p) for l, _, first, p in FLOWER_LETTERS if first <= level]
    out = {}
    n = len(letters)
    for style, first, style_price in FLOWER_STYLES:
        if first > level:
            continue
        for mask in range(1, 1 << n):
            chosen = [letters[i] for i in range(n) if mask >> i & 1]
            if len(chosen) > 3:
                continue
            code = "".join(l for l, _ in chosen) + style
            out[code] = (first, style_price + sum(p for _, p in chosen))
    return out


# ---------------------------------------------------------------------------------------------
# Order rows.

def patience(level, n):
    return max(25, 42 + 8 * n - level // 3)


def order_sizes(level, customers, rng, start=1):
    """Orders of one, two and three items: mostly single orders in the first levels, more
    two- and three-item orders as the levels rise."""
    lv = level - start
    p3 = min(0.30, max(0.0, (lv - 4) * 0.012))
    p2 = min(0.62, 0.20 + lv * 0.025)
    n3 = int(round(customers * p3))
    n2 = int(round(customers * p2))
    n1 = max(1, customers - n2 - n3)
    n2 = customers - n1 - n3
    sizes = [1] * n1 + [2] * n2 + [3] * n3
    rng.shuffle(sizes)
    return sizes


def age_weight(level, first):
    age = level - first
    return 12 if age == 0 else (7 if age < 3 else 4)


def deal_orders(level, customers, codes, rng, start=1, forced=(), weight=None):
    """Order rows of one level. Codes first ordered at this level get extra weight and appear at
    least twice (so a station opened by the last clear is used at once); no order holds more
    than two of one code."""
    avail = {c: v for c, v in codes.items() if v[0] <= level}
    weights = []
    for c, (first, _) in sorted(avail.items()):
        weights.append((c, weight(c, level) if weight else age_weight(level, first)))
    sizes = order_sizes(level, customers, rng, start)
    rows = []
    for n in sizes:
        row = []
        while len(row) < n:
            c = pick_weighted(rng, weights)
            if row.count(c) < 2:
                row.append(c)
        rows.append(row)
    new = [c for c, (first, _) in sorted(avail.items()) if first == level] + list(forced)
    for c in new:
        have = sum(r.count(c) for r in rows)
        i = 0
        while have < min(2, customers) and i < len(rows):
            r = rows[(i * 3 + 1) % len(rows)]
            if c not in r:
                r[-1] = c
                have += 1
            i += 1
    return rows


def order_value(rows, codes):
    return sum(codes[c][1] for r in rows for c in r)


def level_figures(rows, codes, time_base):
    entries = sum(len(r) for r in rows)
    value = order_value(rows, codes)
    return {
        "customers": len(rows),
        "time": round5(time_base + 6.0 * len(rows) + 1.5 * entries),
        "target": round5(0.7 * value),
    }


def rising(figs, key):
    last = 0
    for L in LEVELS:
        v = max(figs[L][key], last + 5) if key == "target" else max(figs[L][key], last)
        figs[L][key] = v
        last = v


def customers_later(level):
    return 5 + (level - 1) // 2


def later_shop(codes, seed, time_base, extra_codes=None, forced=None, weight=None, first_order=None):
    rows, figs = {}, {}
    for L in LEVELS:
        allcodes = dict(codes)
        if extra_codes:
            allcodes.update(extra_codes(L))
        rng = Rng(seed ^ (L * 2654435761))
        rows[L] = deal_orders(L, customers_later(L), allcodes, rng,
                              forced=forced(L) if forced else (), weight=weight)
        if first_order and L in first_order:
            lead_with(rows[L], first_order[L])
        figs[L] = level_figures(rows[L], allcodes, time_base)
    rising(figs, "time")
    rising(figs, "target")
    return rows, figs


# ---------------------------------------------------------------------------------------------
# Veg.

VEG_130_LEVELS = {  # level: (time, target, juice) of data version 1.30
    1: (140, 25, "TJuice"), 2: (135, 40, "TJuice"), 3: (135, 50, "TJuice"), 4: (180, 60, "TJuice"),
    5: (135, 65, "TJuice"), 6: (180, 70, "TJuice"), 7: (180, 75, "TJuice"), 8: (180, 85, "TJuice"),
    9: (270, 100, "TJuice"), 10: (225, 150, "TJuice"), 11: (150, 180, "TJuice"),
    12: (187, 200, "TJuice"), 13: (150, 200, "CaJuice"), 14: (150, 220, "CaJuice"),
    15: (187, 240, "TJuice"), 16: (187, 250, "CuJuice"), 17: (187, 265, "CaJuice"),
    18: (187, 280, "TJuice"), 19: (225, 300, "CaJuice"), 20: (225, 315, "TJuice"),
    21: (150, 310, "CaJuice"), 22: (150, 340, "CuJuice"), 23: (150, 335, "TJuice"),
    24: (150, 350, "TJuice"), 25: (150, 380, "CuJuice"), 26: (150, 370, "CaJuice"),
    27: (150, 385, "CuJuice"), 28: (150, 370, "CaJuice"), 29: (150, 375, "CaJuice"),
    30: (150, 415, "CuJuice"), 31: (140, 300, "CaJuice"), 32: (140, 430, "TJuice"),
    33: (140, 370, "CaJuice"), 34: (140, 400, "CuJuice"), 35: (140, 385, "CaJuice"),
    36: (140, 430, "TJuice"), 37: (140, 460, "CuJuice"), 38: (140, 490, "CuJuice"),
    39: (140, 530, "CaJuice"), 40: (140, 600, "TJuice"),
}
VEG_EARLY_CUSTOMERS = [5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11]
# The two customers the 1.30 rewrite leaves alone; they order the level's own juice.
VEG_KEPT_ROWS = {(31, 15): ["CaJuice", "Carrot"], (37, 23): ["Cucumber", "CuJuice"]}
VEG_JUICES = ("TJuice", "CaJuice", "CuJuice")


def veg_customers(level):
    return VEG_EARLY_CUSTOMERS[level - 1] if level <= 12 else 12 + (level - 13) // 2


def read_veg_130():
    rows = {}
    with open(VEG_130, newline="", encoding="utf-8") as f:
        for r in csv.DictReader(f):
            codes = [r["Product1"], r["Product2"], r["Product3"]]
            rows[(int(r["LevelNo"]), int(r["CustomerNo"]))] = [c for c in codes if c != "N"]
    return rows


TIP = 4  # coins a customer adds when served with half its patience left


def enrich(rows, level, codes, target):
    """The early Veg targets are fixed (data version 1.30); grow the smallest orders by the
    level's dearest item until the orders, with tips, pay the target with a little to spare."""
    best = max((c for c, v in codes.items() if v[0] <= level), key=lambda c: (codes[c][1], c))
    i = 0
    while order_value(rows, codes) + TIP * len(rows) < 1.1 * target:
        small = min(range(len(rows)), key=lambda k: (len(rows[k]), (k * 7 + i) % len(rows)))
        if len(rows[small]) >= 3:
            break
        rows[small].append(best if rows[small].count(best) < 2 else rows[small][0])
        i += 1


def veg_orders():
    later = read_veg_130()
    later.update(VEG_KEPT_ROWS)
    early_codes = {c: v for c, v in VEG_CODES.items() if c not in ("CaJuice", "CuJuice")}
    orders = {}
    for L in LEVELS:
        n = veg_customers(L)
        if L <= 12:
            rows = deal_orders(L, n, early_codes, Rng(0x5EED ^ (L * 2654435761)))
            enrich(rows, L, early_codes, VEG_130_LEVELS[L][1])
        else:
            rows = [later[(L, c)] for c in range(1, n + 1)]
        orders[L] = rows
    return orders


# ---------------------------------------------------------------------------------------------
# SQL text.

def sql_value(v):
    if isinstance(v, int):
        return str(v)
    return "'" + str(v).replace("'", "''") + "'"


class Sql:
    def __init__(self, title):
        self.lines = ["-- " + title, "-- Written by tools/dbgen/dbgen.py; edit the script, not this file.",
                      "BEGIN;"]

    def table(self, name, rows, comment=None):
        self.lines.append("")
        if comment:
            self.lines.append("-- " + comment)
        for r in rows:
            self.lines.append("INSERT INTO %s VALUES (%s);" % (name, ",".join(sql_value(v) for v in r)))

    def text(self):
        return "\n".join(self.lines + ["", "COMMIT;", ""])


def order_row(codes):
    return [len(codes)] + codes + ["N"] * (3 - len(codes))


def level_rows(figs):
    return [[L, figs[L]["time"], figs[L]["target"], figs[L]["customers"], 0] for L in LEVELS]


def later_orders(orders):
    out = []
    for L in LEVELS:
        for codes in orders[L]:
            out.append([L, patience(L, len(codes))] + order_row(codes))
    return out


def item_details(table):
    out = []
    for name, prices, costs in table:
        for s in range(4):
            c, g = costs[s] if s < 3 else (0, 0)
            out.append([name, s, prices[s], c, g])
    return out


def plots(kinds, ids=4, open_first=()):
    out = []
    for k in kinds:
        for i in range(ids if k != "FishPond" else 1):
            out.append([k, i, 0, "", 1 if (k in open_first and i == 0) else 0])
    return out


def step(base, by):
    return [base + by * s for s in range(4)]


def farming(orders):
    sql = Sql("FarmingDB: the Veg shop, in its shape before data version 1.30.")
    sql.table("MainTable", [[1, 500, 20]], "Main level 1; the wallet copy matches the first-run grant.")
    sql.table("CurrentTable", [[1]])
    figs = {L: VEG_130_LEVELS[L] for L in LEVELS}
    sql.table("LevelTable", [[L, figs[L][0], figs[L][1], veg_customers(L), 0] for L in LEVELS],
              "Times and targets are those of data version 1.30; the 1.30 rewrite adds JuiceType.")
    rows = []
    for L in LEVELS:
        for c, codes in enumerate(orders[L], start=1):
            rows.append([L, c, patience(L, len(codes))] + order_row(codes))
    sql.table("OrderManagementTable", rows,
              "One row per customer. Levels 13 to 40 already hold the 1.30 orders, so the counts match.")
    made = ["TJuice", "CaJuice", "CuJuice", "PopCorn", "FFries", "CBowl"]
    sql.table("UpgradeItems", [[m, 0] for m in made])
    costs = {  # state 0, 1, 2: coins / gems of data version 1.30
        "TJuice": [(700, 0), (1200, 7), (1800, 12)], "CaJuice": [(700, 2), (1200, 7), (1800, 10)],
        "CuJuice": [(700, 4), (1200, 9), (1800, 15)], "PopCorn": [(700, 2), (900, 5), (1200, 10)],
        "FFries": [(500, 2), (750, 7), (1000, 14)], "TBasket": [(500, 3), (600, 5), (700, 10)],
        "TPlacing": [(100, 0), (750, 5), (1000, 10)], "BBasket": [(500, 3), (600, 5), (700, 10)],
        "Mixer": [(500, 5), (1000, 10), (2000, 15)], "CaBasket": [(500, 3), (600, 5), (700, 10)],
        "PBasket": [(500, 3), (600, 5), (700, 10)], "FMachine": [(500, 3), (1000, 9), (2000, 12)],
        "CoBasket": [(500, 3), (600, 5), (700, 10)], "PMachine": [(500, 4), (1000, 9), (2000, 12)],
        "CuBasket": [(500, 3), (600, 5), (700, 8)], "CBowl": [(500, 5), (1000, 10), (1500, 15)],
        "CPMachine": [(500, 4), (1000, 9), (2000, 13)],
    }
    prices = {"TJuice": step(13, 5), "CaJuice": step(13, 5), "CuJuice": step(13, 5),
              "PopCorn": step(9, 3), "FFries": step(8, 3), "CBowl": step(10, 3)}
    things = ["TJuice", "CaJuice", "CuJuice", "PopCorn", "FFries", "CBowl", "TBasket", "CaBasket",
              "BBasket", "CoBasket", "PBasket", "CuBasket", "TPlacing", "Mixer", "FMachine",
              "PMachine", "CPMachine"]
    sql.table("UpgradeItemsDetails", item_details([(t, prices.get(t, [0] * 4), costs[t]) for t in things]))
    sql.table("Machines", [[m, 0, 0] for m in ("JMachine", "FMachine", "CMachine", "CPMachine")],
              "Stored order matters: juice mixer, fries, popcorn, corn peeler; all locked at first.")
    sql.table("MachineDetails", [[m, s, 4 - s, min(3, s + 1)]
                                 for m in ("JMachine", "FMachine", "CMachine", "CPMachine") for s in range(4)],
              "One output slot more per upgrade, up to the three slots of each machine.")
    sql.table("Storage", [[c, 6] for c in ("Tomato", "Carrot", "Brinjal", "Corn", "Potato", "Cucumber")])
    sql.table("Unlock", [["Baskets", 1], ["Table", 2]],
              "The tomato basket and two table plates; the schedule adds the other five baskets.")
    fields = []
    for i in range(9):
        x, y = (-4 + 4 * (i % 3), 2 - 3 * (i // 3))
        fields.append(["F", i, 0, "", "", x, y, 0, 1 if i < 3 else 0])
    sql.table("Fields", fields, "Nine crop plots, three open; the others are bought for gems.")
    sql.table("Seeds", [["Tomato", 10, 5], ["Carrot", 20, 7], ["Brinjal", 30, 9], ["Corn", 20, 6],
                        ["Potato", 15, 6], ["Cucumber", 25, 8]])
    unlock_at = {"TJuice": 2, "CaJuice": 13, "CuJuice": 16, "PopCorn": 10, "FFries": 5, "CBowl": 8,
                 "TBasket": 1, "CaBasket": 12, "BBasket": 18, "CoBasket": 7, "PBasket": 4,
                 "CuBasket": 15, "TPlacing": 3, "Mixer": 2, "FMachine": 5, "PMachine": 10, "CPMachine": 8}
    sql.table("ShopUpdate", [[t, 0, unlock_at[t]] for t in things],
              "Unlock: the main level from which the upgrade is offered (the level its station first plays).")
    return sql.text()


# Later shops: item rows of data version 1.30 (prices at states 0-3, costs at states 0-2).
GRAIN_ITEMS = [
    ("WSeeds", step(3, 2), [(300, 4), (650, 6), (1000, 8)]),
    ("TPlacing", [0] * 4, [(300, 3), (600, 6), (900, 8)]),
    ("BMachine", step(3, 2), [(350, 5), (800, 7), (1000, 9)]),
    ("BreadPlate", step(3, 2), [(250, 2), (500, 5), (750, 8)]),
    ("SSeeds", step(5, 2), [(350, 4), (750, 8), (1000, 10)]),
    ("SMachine", step(3, 2), [(500, 5), (750, 8), (1000, 10)]),
    ("SOil", step(6, 2), [(300, 4), (750, 7), (900, 12)]),
    ("Sauce", step(3, 2), [(250, 3), (500, 5), (750, 7)]),
    ("CSeeds", step(6, 2), [(350, 5), (750, 9), (1000, 12)]),
    ("CMachine", step(3, 2), [(500, 6), (700, 10), (1000, 14)]),
    ("Coffee", step(7, 2), [(400, 7), (700, 11), (900, 15)]),
    ("CoSeeds", step(4, 2), [(350, 5), (600, 8), (800, 10)]),
    ("Popcorn", step(5, 2), [(300, 5), (600, 10), (1000, 15)]),
    ("PMachine", step(3, 2), [(400, 6), (750, 10), (1000, 15)]),
]
ANIMAL_ITEMS = [
    ("Mango", step(3, 2), [(500, 5), (750, 7), (1000, 10)]),
    ("Strawberry", step(4, 2), [(500, 5), (750, 7), (1000, 10)]),
    ("Blueberry", step(5, 2), [(500, 5), (750, 7), (1000, 10)]),
    ("MMilk", step(8, 2), [(600, 6), (850, 8), (1000, 10)]),
    ("SMilk", step(9, 2), [(600, 6), (850, 8), (1000, 10)]),
    ("BMilk", step(10, 2), [(650, 6), (900, 8), (1200, 10)]),
    ("Vanilla", step(4, 2), [(700, 7), (1000, 10), (1400, 12)]),
    ("Chocolate", step(6, 2), [(800, 8), (1200, 12), (1500, 15)]),
    ("Cone", step(2, 2), [(500, 5), (800, 8), (1000, 10)]),
    ("Cow", step(3, 2), [(500, 4), (750, 7), (1000, 10)]),
    ("TPlacing", [0] * 4, [(500, 5), (750, 10), (1000, 12)]),
    ("Sewing", step(3, 2), [(600, 6), (1000, 9), (1400, 12)]),
    ("Pans", step(3, 2), [(500, 5), (900, 10), (1200, 15)]),
    ("Plates", step(3, 2), [(500, 4), (750, 7), (1000, 10)]),
    ("Hen", step(3, 2), [(500, 4), (800, 8), (1000, 10)]),
    ("IceCream", step(3, 2), [(500, 5), (800, 10), (1000, 15)]),
    ("Shirt", step(15, 1), [(500, 4), (850, 8), (1200, 12)]),
    ("MilkShake", step(3, 2), [(600, 6), (900, 9), (1200, 12)]),
    ("Glass", step(3, 2), [(500, 2), (750, 5), (1000, 8)]),
    ("Sheep", step(3, 2), [(500, 5), (850, 8), (1200, 10)]),
    ("Fish", step(12, 1), [(500, 5), (750, 8), (1000, 10)]),
    ("FishFry", step(17, 2), [(500, 5), (750, 7), (1000, 10)]),
    # Price rows of the raw stock and the omelette: priced through Items, never upgraded.
    ("Milk", [4] * 4, [(0, 0)] * 3),
    ("Egg", [4] * 4, [(0, 0)] * 3),
    ("Wool", [5] * 4, [(0, 0)] * 3),
    ("Omlet", [9] * 4, [(0, 0)] * 3),
]
FLOWER_ITEMS = [
    ("RFlower", step(3, 1), [(250, 5), (500, 7), (750, 10)]),
    ("TPlacing", [0] * 4, [(300, 4), (600, 8), (1000, 12)]),
    ("YFlower", step(5, 1), [(350, 7), (650, 10), (850, 13)]),
    ("PFlower", step(7, 1), [(300, 5), (700, 10), (1000, 15)]),
    ("WFlower", step(6, 1), [(300, 7), (600, 11), (900, 15)]),
    ("Bokeh", step(3, 2), [(350, 7), (850, 10), (1200, 13)]),
    ("BasketBokeh", step(4, 2), [(300, 5), (700, 10), (1200, 15)]),
    ("GiftCard", step(4, 2), [(200, 3), (450, 7), (700, 11)]),
    ("FlowerVaseBokeh", step(5, 2), [(600, 6), (900, 9), (1200, 12)]),
    ("BokehPlace", step(1, 1), [(300, 5), (450, 7), (800, 9)]),
    ("FlowerVaseBokehPlace", step(1, 1), [(300, 5), (550, 8), (800, 12)]),
]
FRUIT_ITEMS = [
    ("AppleTree", step(10, 1), [(500, 5), (1000, 10), (1500, 13)]),
    ("TPlacing", [0] * 4, [(500, 4), (750, 8), (1000, 12)]),
    ("SaladBowls", step(3, 1), [(500, 4), (700, 7), (1000, 9)]),
    ("CuttingPlate", step(2, 1), [(500, 5), (750, 8), (1000, 10)]),
    ("MangoTree", step(7, 1), [(500, 5), (1000, 10), (1500, 15)]),
    ("JuiceMachine", step(5, 1), [(500, 7), (750, 9), (1000, 14)]),
    ("JuiceGlass", step(3, 2), [(250, 0), (500, 5), (750, 8)]),
    ("GrapesTree", step(6, 1), [(500, 5), (1000, 10), (1500, 15)]),
    ("BqSticks", step(4, 1), [(500, 5), (750, 9), (1000, 13)]),
    ("BqGrills", step(3, 1), [(500, 7), (750, 11), (1000, 15)]),
    ("BqPlates", step(3, 1), [(500, 5), (750, 7), (1000, 9)]),
    ("CakeMachine", step(7, 2), [(500, 8), (750, 12), (1000, 15)]),
    ("BananaTree", step(5, 1), [(500, 5), (1000, 10), (1500, 15)]),
    ("BerrysTree", step(8, 1), [(500, 5), (750, 7), (1500, 12)]),
    ("WaterBottle", step(10, 1), [(500, 6), (750, 8), (1000, 10)]),
]


def common_later(sql, figs):
    sql.table("CurrentTable", [[1, 1]], "Main level 1, current level 1.")
    sql.table("LevelTable", level_rows(figs),
              "LevelTime and TargetCoins equal the built-in level data holder (the shop plays those).")


def grain(rows, figs):
    sql = Sql("GrainDB: the Grain shop.")
    common_later(sql, figs)
    sql.table("ItemDetails", item_details(GRAIN_ITEMS), "Prices and costs of data version 1.30.")
    sql.table("OrderManagementTable", later_orders(rows))
    start = {  # name: (State, Unlock, Status); Unlock = main level from which it is offered
        "WSeeds": (0, 1, 1), "TPlacing": (1, 1, 1), "BMachine": (0, 3, 0), "BreadPlate": (0, 3, 0),
        "SSeeds": (0, 5, 0), "SMachine": (0, 6, 0), "SOil": (0, 6, 0), "Sauce": (0, 7, 0),
        "CSeeds": (0, 9, 0), "CMachine": (0, 10, 0), "Coffee": (0, 10, 0), "CoSeeds": (0, 12, 0),
        "Popcorn": (0, 13, 0), "PMachine": (0, 13, 0), "TableBaskets": (0, 1, 1),
    }
    names = [n for n, _, _ in GRAIN_ITEMS] + ["TableBaskets"]
    sql.table("ShopUpdate", [[n] + list(start[n]) for n in names],
              "TPlacing starts at state 1 (one table plate); TableBaskets counts the crop baskets shown.")
    sql.table("Grains", plots(["WSeeds", "SSeeds", "CSeeds", "CoSeeds"], open_first=("WSeeds",)))
    return sql.text()


def animal(rows, figs):
    sql = Sql("AnimalDB: the Animal shop.")
    common_later(sql, figs)
    sql.table("ItemDetails", item_details(ANIMAL_ITEMS),
              "Prices and costs of data version 1.30, then the price rows of milk, egg, wool and omelette.")
    sql.table("OrderManagementTable", later_orders(rows))
    start = {  # name: (State, Unlock)
        "Mango": (0, 2), "Strawberry": (0, 5), "Blueberry": (0, 7), "Vanilla": (0, 4),
        "Chocolate": (0, 10), "Cone": (0, 4), "Cow": (0, 1), "TPlacing": (0, 1), "Sewing": (0, 9),
        "Pans": (1, 6), "Plates": (1, 6), "Hen": (0, 6), "IceCream": (0, 4), "Shirt": (1, 9),
        "MilkShake": (0, 2), "Glass": (0, 2), "Sheep": (0, 9), "Fish": (0, 11), "FishFry": (1, 12),
    }
    names = [n for n, _, _ in ANIMAL_ITEMS if n in start]
    sql.table("ShopUpdate", [[n] + list(start[n]) for n in names],
              "Pans, Plates, Shirt and FishFry start at 1: the schedule opens the first of each.")
    sql.table("Animals", plots(["Cow", "Hen", "Sheep", "FishPond"], open_first=("Cow",)),
              "Four places per animal, one fish pond; the first cow is on the farm from the start.")
    sql.table("Unlock", [["Table", 1], ["Baskets", 1], ["Pans", 0], ["Plates", 0]])
    sql.table("Products", [["Milk", 10], ["Eggs", 10], ["Wool", 8], ["Fish", 6]])
    items = [("MilkShake", 0, 0), ("IceCream", 0, 0), ("Sewing", 0, 0), ("FishCutter", 0, 0),
             ("Shirt", 1, 0), ("FishFry", 1, 0), ("Glass", 0, 0), ("Cone", 0, 0), ("Mango", 0, 0),
             ("Strawberry", 0, 0), ("Blueberry", 0, 0), ("Vanilla", 0, 0), ("Chocolate", 0, 0),
             ("Fish", 1, 0), ("Milk", 0, 1), ("Egg", 0, 0), ("Wool", 0, 0), ("Omlet", 0, 0)]
    sql.table("Items", [list(i) for i in items],
              "Fish starts at 1 (one fish in the pond); Shirt and FishFry at 1 (their first place).")
    return sql.text()


def flower(figs):
    sql = Sql("FlowerDB: the Flower shop; its order rows are in NewFlowerDB.")
    common_later(sql, figs)
    sql.table("ItemDetails", item_details(FLOWER_ITEMS), "Prices and costs of data version 1.30.")
    start = {
        "RFlower": (0, 1, 1), "TPlacing": (0, 1, 1), "YFlower": (0, 5, 0), "PFlower": (0, 8, 0),
        "WFlower": (0, 14, 0), "Bokeh": (0, 3, 0), "BasketBokeh": (0, 9, 0), "GiftCard": (0, 12, 0),
        "FlowerVaseBokeh": (0, 16, 0), "BokehPlace": (0, 3, 0), "FlowerVaseBokehPlace": (0, 16, 0),
        "TableBaskets": (0, 1, 1),
    }
    names = [n for n, _, _ in FLOWER_ITEMS] + ["TableBaskets"]
    sql.table("ShopUpdate", [[n] + list(start[n]) for n in names])
    sql.table("Flowers", plots(["RFlower", "YFlower", "PFlower", "WFlower"], open_first=("RFlower",)))
    return sql.text()


def new_flower(rows):
    sql = Sql("NewFlowerDB: the Flower shop's order rows. Bouquets are spelled with \"Bokeh\", "
              "which the shop reads as \"BO\".")
    sql.table("OrderManagementTable", later_orders(rows))
    return sql.text()


def fruit(rows, figs):
    sql = Sql("FruitDB: the Fruit shop.")
    common_later(sql, figs)
    sql.table("ItemDetails", item_details(FRUIT_ITEMS), "Prices and costs of data version 1.30.")
    sql.table("OrderManagementTable", later_orders(rows))
    start = {
        "AppleTree": (0, 1, 1), "TPlacing": (0, 1, 1), "SaladBowls": (0, 2, 0), "CuttingPlate": (0, 2, 0),
        "MangoTree": (0, 4, 0), "JuiceMachine": (0, 5, 0), "JuiceGlass": (0, 5, 0), "GrapesTree": (0, 8, 0),
        "BqSticks": (0, 11, 0), "BqGrills": (0, 11, 0), "BqPlates": (0, 11, 0), "CakeMachine": (0, 13, 0),
        "BananaTree": (0, 17, 0), "BerrysTree": (0, 20, 0), "WaterBottle": (0, 24, 0),
    }
    sql.table("ShopUpdate", [[n] + list(start[n]) for n, _, _ in FRUIT_ITEMS])
    sql.table("Trees", plots(["Apple", "Mango", "Grape", "Banana", "Berrys"], open_first=("Apple",)))
    sql.table("Unlock", [["Table", 1], ["Baskets", 1]])
    sql.table("Items", [[n, 0] for n in ("SaladBowls", "CuttingPlate", "JuiceMachine", "JuiceGlass",
                                         "BqSticks", "BqGrills", "BqPlates", "CakeMachine", "WaterBottle")])
    return sql.text()


def levels_inc(shops):
    out = ["// Built-in level times (seconds) and coin targets, index = level number; element 0 is",
           "// never read. Written by tools/dbgen/dbgen.py from the figures of the shipped level rows.",
           "// Included by BuiltInTuning.cpp inside namespace orchava::builtin.", ""]
    for name, figs in shops:
        for key, label in (("time", "Time"), ("target", "Target")):
            vals = [0] + [figs[L][key] for L in LEVELS]
            out.append("constexpr LevelArray k%sLevel%s = {" % (name, label))
            for i in range(0, len(vals), 14):
                out.append("    " + ", ".join(str(v) for v in vals[i:i + 14]) + ",")
            out.append("};")
            out.append("")
    return "\n".join(out)


def build():
    veg = veg_orders()
    veg_figs = {L: {"time": VEG_130_LEVELS[L][0], "target": VEG_130_LEVELS[L][1]} for L in LEVELS}
    grain_rows, grain_figs = later_shop(GRAIN_CODES, 0x6EA1, 45)
    animal_rows, animal_figs = later_shop(ANIMAL_CODES, 0xA111, 45)
    flower_rows, flower_figs = later_shop(FLOWER_CODES, 0xF10E, 50, flower_bouquets, flower_forced,
                                         flower_weight, FLOWER_FIRST_ORDER)
    fruit_rows, fruit_figs = later_shop(FRUIT_CODES, 0xF4A1, 50)
    files = {
        os.path.join(ROWS, "FarmingDB.sql"): farming(veg),
        os.path.join(ROWS, "GrainDB.sql"): grain(grain_rows, grain_figs),
        os.path.join(ROWS, "AnimalDB.sql"): animal(animal_rows, animal_figs),
        os.path.join(ROWS, "FlowerDB.sql"): flower(flower_figs),
        os.path.join(ROWS, "NewFlowerDB.sql"): new_flower(flower_rows),
        os.path.join(ROWS, "FruitDB.sql"): fruit(fruit_rows, fruit_figs),
        LEVELS_INC: levels_inc([("Veg", veg_figs), ("Animal", animal_figs), ("Fruit", fruit_figs),
                                ("Flower", flower_figs), ("Grain", grain_figs)]),
    }
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="compare with the committed files")
    args = ap.parse_args()
    files = build()
    differs = []
    for path, text in files.items():
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        differs.append(path)
            except OSError:
                differs.append(path)
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    if args.check:
        for p in differs:
            print("differs: " + os.path.relpath(p, ROOT))
        print("up to date" if not differs else "run tools/dbgen/dbgen.py")
        return 1 if differs else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
