#!/usr/bin/env python3
"""Writes data/tables/WarTowerC.tsv .. WarTowerSS.tsv, the war tower's floors of each hero tier.

A war-tower floor puts up zombies in five monster slots against the captain and the opened heroes
of one tier. Each slot names a monster of data/tables/Monsters.tsv and the ATT and HP percents of
its base values; the percents are worked out here so that a slot fights with the strength the
rules below ask for, whichever monster it shows.

50 floors a tier, tiers C, B, A, S, SS (t = 0..4):
- strength of a floor: 1.08 ^ floor, times the tier's factor 2.2 ^ t (the heroes of each tier are
  about 2.2 times as strong as the tier below);
- slot s's zombie: ATT 5 x strength x (1 + s / 5), HP 60 x strength x (1 + s / 5); slot 4 holds
  one large zombie with four times that HP. Tier C's floor 0 is a single zombie of 5 ATT and
  60 HP, which a fresh save's captain and first hero beat;
- slot s shows monster (floor / 2 + 20 x s + 5 x t) mod 99 at 100 + 5 x s percent size (slot 4:
  140);
- counts: slot 0 1 + floor / 8; slot 1 from floor 3 on 1 + (floor - 3) / 10; slot 2 from floor 10
  on 1 + (floor - 10) / 12; slot 3 from floor 20 on 1 + (floor - 20) / 15; slot 4 one from floor
  40 on (whole divisions);
- red-stone powder: a first clear 100 + 10 x floor + 100 x t, a replay 30 + 2 x floor + 30 x t.

Run it from the repository's root: python3 data/generators/war_tower_floors.py
"""
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TIERS = ["C", "B", "A", "S", "SS"]
FLOORS = 50
SLOTS = 5


def monsters():
    """The base ATT and HP of every monster id."""
    rows = {}
    lines = (ROOT / "data/tables/Monsters.tsv").read_text(encoding="utf-8").splitlines()
    for line in lines[1:]:
        if not line or line.startswith("#"):
            continue
        cells = line.split("\t")
        rows[int(cells[0])] = (int(cells[1]), int(cells[2]))
    return rows


def count(slot, floor):
    if slot == 0:
        return 1 + floor // 8
    starts = {1: (3, 10), 2: (10, 12), 3: (20, 15)}
    if slot in starts:
        start, step = starts[slot]
        return 1 + (floor - start) // step if floor >= start else 0
    return 1 if floor >= 40 else 0


def row(tier, floor, base):
    strength = 1.08 ** floor * 2.2 ** tier
    ids, att, hp, size, counts = [], [], [], [], []
    for slot in range(SLOTS):
        monster = (floor // 2 + 20 * slot + 5 * tier) % 99
        matt, mhp = base[monster]
        want_att = 5 * strength * (1 + slot / 5)
        want_hp = 60 * strength * (1 + slot / 5) * (4 if slot == 4 else 1)
        ids.append(monster)
        att.append(max(1, round(100 * want_att / matt)))
        hp.append(max(1, round(100 * want_hp / mhp)))
        size.append(140 if slot == 4 else 100 + 5 * slot)
        counts.append(count(slot, floor))
    clear = 100 + 10 * floor + 100 * tier
    retry = 30 + 2 * floor + 30 * tier
    return [",".join(map(str, v)) for v in (ids, att, hp, size, counts)] + [str(clear), str(retry)]


def main():
    base = monsters()
    header = ["Monster", "ATT", "HP", "Size", "Count", "ClearReward", "TryReward"]
    for tier, name in enumerate(TIERS):
        out = ["\t".join(header),
               f"# The war tower's tier-{name} floors, floor 0 first; written by",
               "# data/generators/war_tower_floors.py (the rules are described there)."]
        out += ["\t".join(row(tier, floor, base)) for floor in range(FLOORS)]
        (ROOT / f"data/tables/WarTower{name}.tsv").write_text("\n".join(out) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
