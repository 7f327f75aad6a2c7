#!/usr/bin/env python3
"""Writes data/tables/Dungeon1.tsv, the dungeon's floors, from the monster table.

Each floor has a target strength: the hit points its monster fights with and the damage it deals
per second. Both grow polynomially at first, so that early floors fall quickly to a few upgrades,
and with a small compound rate on top, so that late floors ask for ever more heroes and levels.
Every tenth shown floor is a guardian with half as many hit points again. The floor's monster
comes from a window of 20 monsters that slides up the monster table as floors rise, so the looks
change from floor to floor and late floors show the table's stronger monsters. The row's ATT and
HP percents turn the chosen monster's base values into the target, whatever the monster, so the
strength grows smoothly; ATT allows for the monster's attack delay, so that its damage per second
follows the target.

Floor 0 is monster 0 at 150 % HP and 100 % ATT: 150 hit points against the 10 damage a fresh
tier-C hero of the first store deals every 1.1 s, cleared by that hero alone in about 17 s of the
30 s the floor gives.

Run it from the repository's root: python3 data/generators/dungeon_floors.py
"""
from pathlib import Path

FLOORS = 3000
WINDOW = 20
LAST_WINDOW_START = 80
# Floors over which the monster window slides from the table's start to its last place.
SLIDE_FLOORS = 2000

ROOT = Path(__file__).resolve().parents[2]


def read_monsters():
    monsters = {}
    lines = (ROOT / "data/tables/Monsters.tsv").read_text(encoding="utf-8").splitlines()
    header = None
    for line in lines:
        if not line or line.startswith("#"):
            continue
        cells = line.split("\t")
        if header is None:
            header = cells
            continue
        row = dict(zip(header, cells))
        monsters[int(row["UUID"])] = (int(row["ATT"]), int(row["HP"]), int(row["AttackDelay"]) / 1000.0)
    return monsters


def target_hp(floor):
    guardian = 1.5 if (floor + 1) % 10 == 0 else 1.0
    return 150.0 * (1.0 + floor / 10.0) ** 2 * 1.0022**floor * guardian


def target_damage_per_second(floor):
    return 10.0 / 1.2 * (1.0 + floor / 10.0) ** 1.7 * 1.002**floor


def monster_of(floor):
    start = min(LAST_WINDOW_START, floor * LAST_WINDOW_START // SLIDE_FLOORS)
    return start + (floor * 7) % WINDOW


def percent(target, base):
    return max(1, round(100.0 * target / base))


def main():
    monsters = read_monsters()
    out = [
        "ATT\tHP\tMonsterIndex",
        "# The dungeon's floors, floor 0 first; written by data/generators/dungeon_floors.py (the",
        "# rules are described there). ATT and HP are percents of the monster's base values in",
        "# Monsters; MonsterIndex is the monster's id.",
    ]
    for floor in range(FLOORS):
        index = monster_of(floor)
        att, hp, delay = monsters[index]
        att_percent = percent(target_damage_per_second(floor) * delay, att)
        hp_percent = percent(target_hp(floor), hp)
        out.append(f"{att_percent}\t{hp_percent}\t{index}")
    (ROOT / "data/tables/Dungeon1.tsv").write_text("\n".join(out) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
