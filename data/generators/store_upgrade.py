#!/usr/bin/env python3
"""Writes data/tables/HouseUpgrade.tsv, the store upgrades: one row per upgrade level, 30 levels.

Each level's enemy is a hero of the store's own type. Its attack and hit points start where a
freshly opened store's heroes fight it for several days before it falls (the damage persists from
try to try) and grow by a fixed rate per level, the hit points faster than the attack, so that the
20 % HP each level gives the store keeps the heroes standing while the enemy takes ever longer to
kill. Later stores (higher hero types) open later and are stronger, so their enemies start higher
by 12 % per type. The try price and the soul stones paid per 10 % of the enemy's HP grow with the
level.

Run it from the repository's root: python3 data/generators/store_upgrade.py
"""
from pathlib import Path

LEVELS = 30
STORES = 13
BASE_PRICE = 20000
PRICE_GROWTH = 1.25
BASE_SOULS = 10
SOULS_PER_LEVEL = 5
BASE_ATT = 800
ATT_GROWTH = 1.18
BASE_HP = 400000
HP_GROWTH = 1.32
STORE_STEP = 0.12

ROOT = Path(__file__).resolve().parents[2]


def row(level):
    cells = [int(BASE_PRICE * PRICE_GROWTH**level), BASE_SOULS + SOULS_PER_LEVEL * level]
    for store in range(STORES):
        scale = 1 + STORE_STEP * store
        cells.append(int(BASE_ATT * scale * ATT_GROWTH**level))
        cells.append(int(BASE_HP * scale * HP_GROWTH**level))
    return cells


def main():
    header = ["Price", "SoulStone"]
    for store in range(STORES):
        header += [f"EnemyATT{store}", f"EnemyHP{store}"]
    lines = ["\t".join(header), "# Written by data/generators/store_upgrade.py; edit the script, not this file."]
    lines += ["\t".join(str(cell) for cell in row(level)) for level in range(LEVELS)]
    (ROOT / "data/tables/HouseUpgrade.tsv").write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
