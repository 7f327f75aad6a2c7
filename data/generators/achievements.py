#!/usr/bin/env python3
"""Writes data/tables/Achievement01.tsv to Achievement13.tsv, the levels of the thirteen achievements.

Each achievement has a list of targets, one per level, that grow from a first step a new player
reaches in minutes to a last one that takes months. The rewards go round gems, soul stones and
gold from level to level, each growing with the level: gems 10 + 5 x level, soul stones
5 + 5 x level, gold 1000 x (level + 1)^2. Every level's title is the achievement's text key
"AchievementTitle<NN>", formatted with the level number. The platform achievements follow the
first five levels of each achievement (ids "herotown.<name>.<level>"); later levels have none ("-").

Run it from the repository's root: python3 data/generators/achievements.py
"""
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PLATFORM_LEVELS = 5

# In achievement type order: the name in platform ids and the targets of the levels.
ACHIEVEMENTS = [
    ("hero_stores", list(range(1, 14))),
    ("play_time", [600, 1800, 3600, 10800, 21600, 43200, 86400, 172800, 345600, 604800, 1209600]),
    ("piece_upgrade", [5, 10, 20, 50, 100, 200, 500, 1000, 2000]),
    ("gold_upgrade", [10, 50, 100, 300, 1000, 3000, 10000, 30000]),
    ("equipment_combine", [1, 5, 10, 30, 100, 300, 1000]),
    ("rune_combine", [1, 5, 10, 30, 100, 300, 1000]),
    ("touch_gold", [100, 1000, 5000, 20000, 100000, 500000, 1000000]),
    ("monster_kill", [10, 100, 500, 1000, 5000, 20000, 100000, 500000]),
    ("boss_kill", [1, 5, 10, 30, 100, 300, 1000]),
    ("dungeon_floor", [10, 30, 50, 100, 200, 300, 500, 1000, 2000, 3000]),
    ("tower_floor", [5, 10, 20, 50, 100, 200, 300]),
    ("raid_try", [1, 5, 10, 30, 100, 300]),
    ("deco_point", [10, 50, 100, 300, 1000, 3000, 10000]),
]


def reward(level):
    kind = level % 3
    if kind == 0:
        return 0, 10 + 5 * level
    if kind == 1:
        return 1, 5 + 5 * level
    return 2, 1000 * (level + 1) ** 2


def main():
    for number, (name, targets) in enumerate(ACHIEVEMENTS, start=1):
        lines = ["RewardType\tRewardAmount\tName\tCondition\tPlatformID"]
        for level, target in enumerate(targets):
            kind, amount = reward(level)
            platform = f"herotown.{name}.{level + 1}" if level < PLATFORM_LEVELS else "-"
            lines.append(f"{kind}\t{amount}\tAchievementTitle{number:02d}\t{target}\t{platform}")
        path = ROOT / f"data/tables/Achievement{number:02d}.tsv"
        path.write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
