#!/usr/bin/env python3
"""Writes data/tables/World.tsv and data/tables/Hell.tsv, the stages of the two world maps.

First world: 50 stages. Stage 0 is one monster 0 at half its ATT and full HP, a fight that the
captain and the first store's tier-C hero win from a fresh save; every stage after it adds
strength: more monsters (up to five entries), then higher ATT and HP percents, and monsters
further up the table. Each first win adds to the daily idle rewards: hero pieces and fame coins
on every stage, tower keys on every second, raid tickets on every third.

Second world: 20 villages, each led by a boss (the first entry, one monster) and its escort. A
win pays pet pieces of the four kinds in turn and the village then waits from 10 minutes (the
first) to a few hours.

Every monster keeps at least 5 HP, so that a fifth of its maximum HP (the most one hit takes)
is at least 1. Run it from the repository's root: python3 data/generators/world_stages.py
"""
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TABLES = ROOT / "data" / "tables"

ENTRY_COLUMNS = ["MonsterIdx", "ATT", "HP", "Size", "Count"]


def cell(values):
    return ",".join(str(v) for v in values)


def first_world_stage(stage):
    entries = min(5, 1 + stage // 10)
    idx, att, hp, size, count = [], [], [], [], []
    for e in range(5):
        if e < entries:
            idx.append(min(98, stage + e * 3))
            att.append(50 + stage * 20)
            hp.append(100 + stage * 30)
            size.append(100)
            count.append(1 + (stage + e) % 2 if stage > 0 else 1)
        else:
            idx.append(0)
            att.append(0)
            hp.append(0)
            size.append(100)
            count.append(0)
    rewards = [100, 5000, 500 if stage % 2 == 0 else 0, 500 if stage % 3 == 0 else 0]
    return [stage, cell(idx), cell(att), cell(hp), cell(size), cell(count), cell(rewards)]


def second_world_stage(stage):
    idx = [min(98, stage * 4)] + [min(98, stage * 3 + e - 1) for e in range(1, 5)]
    att = [50 + stage * 25] + [40 + stage * 20] * 4
    hp = [150 + stage * 60] + [60 + stage * 30] * 4
    size = [100] * 5
    count = [1, 1 + stage % 2, 1 if stage >= 5 else 0, 1 if stage >= 10 else 0, 1 if stage >= 15 else 0]
    reward_type = stage % 4
    reward_amount = 2 + stage // 4
    waiting = 600 + stage * 600
    return [stage, cell(idx), cell(att), cell(hp), cell(size), cell(count), reward_type, reward_amount,
            waiting, stage % 6]


def write(name, header, rows, comment):
    with open(TABLES / f"{name}.tsv", "w", encoding="utf-8", newline="\n") as out:
        out.write("\t".join(header) + "\n")
        for line in comment:
            out.write(f"# {line}\n")
        for row in rows:
            out.write("\t".join(str(v) for v in row) + "\n")


def main():
    write("World", ["Stage"] + ENTRY_COLUMNS + ["Rewards"], [first_world_stage(s) for s in range(50)],
          ["The first world's stages; written by data/generators/world_stages.py (the rules are",
           "described there)."])
    write("Hell", ["Stage"] + ENTRY_COLUMNS + ["RewardType", "RewardAmount", "WaitingTime", "VillageImage"],
          [second_world_stage(s) for s in range(20)],
          ["The second world's villages; written by data/generators/world_stages.py (the rules are",
           "described there)."])


if __name__ == "__main__":
    main()
