#!/usr/bin/env python3
"""Writes data/tables/Tower.tsv and data/tables/TowerHard.tsv, the two towers' floors.

A tower floor puts up a team of enemy copies of heroes: the first n heroes of the hero table, in
hero-index order, all at the floor's ATT and HP levels and raised (or lowered) by its ATT and HP
percents. Because later hero rows are much stronger, the team's strength grows from the count
alone; the levels and percents smooth the steps in between.

Challenge tower, 900 floors:
- enemies: 1 + floor / 14 (whole division), at most 65 (the hero table's size): floor 0 has one
  enemy, floor 896 on has all 65;
- ATT and HP level: 3 x floor;
- ATT and HP percent: -60 + floor / 5, so floor 0's single enemy (the first store's tier-C hero
  at level 0) fights with 40 % of its ATT and HP, which a fresh save's captain and first hero
  beat; the percent reaches 0 at floor 300 and keeps rising;
- first-clear gems: 10 + 2 x (floor / 10); repeat soul stones: 20 + 2 x floor;
- runes per win: 1..2 below floor 50, 1..3 below floor 200, 2..4 above.

Hard tower, 300 floors, opened at challenge floor 300 and harder than its top:
- enemies: 25 + floor / 5, at most 65;
- ATT and HP level: 1000 + 5 x floor; ATT and HP percent: floor / 2;
- first-clear gems: 30 + floor / 5;
- skill-book chance 10000 (every win drops a book); books 1 .. 2 + floor / 100;
- black gold of a repeat win: 10 + floor / 2 .. 20 + floor.

Run it from the repository's root: python3 data/generators/tower_floors.py
"""
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
HEROES = 65
TOWER_FLOORS = 900
HARD_FLOORS = 300


def tower_row(floor):
    enemies = min(HEROES, 1 + floor // 14)
    level = 3 * floor
    manip = -60 + floor // 5
    clear = 10 + 2 * (floor // 10)
    battle = 20 + 2 * floor
    if floor < 50:
        runes = (1, 2)
    elif floor < 200:
        runes = (1, 3)
    else:
        runes = (2, 4)
    return [level, level, manip, manip, enemies, clear, battle, runes[0], runes[1]]


def hard_row(floor):
    enemies = min(HEROES, 25 + floor // 5)
    level = 1000 + 5 * floor
    manip = floor // 2
    clear = 30 + floor // 5
    return [level, level, manip, manip, enemies, clear, 10000, 1, 2 + floor // 100,
            10 + floor // 2, 20 + floor]


def write(name, header, comment, rows):
    out = ["\t".join(header)] + ["# " + line for line in comment]
    out += ["\t".join(str(v) for v in row) for row in rows]
    (ROOT / f"data/tables/{name}.tsv").write_text("\n".join(out) + "\n", encoding="utf-8")


def main():
    write("Tower",
          ["ATTLevel", "HPLevel", "ATTManip", "HPManip", "Enemies", "ClearGem", "BattleSoul",
           "RuneMin", "RuneMax"],
          ["The challenge tower's floors, floor 0 first; written by data/generators/tower_floors.py",
           "(the rules are described there)."],
          [tower_row(f) for f in range(TOWER_FLOORS)])
    write("TowerHard",
          ["ATTLevel", "HPLevel", "ATTManip", "HPManip", "Enemies", "ClearGem", "SkillBookRatio",
           "SkillBookMin", "SkillBookMax", "BlackGoldMin", "BlackGoldMax"],
          ["The hard tower's floors, floor 0 first; written by data/generators/tower_floors.py",
           "(the rules are described there)."],
          [hard_row(f) for f in range(HARD_FLOORS)])


if __name__ == "__main__":
    main()
