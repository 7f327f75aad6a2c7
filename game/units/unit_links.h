#pragma once
// The models beside and above the heroes that hero stats, stores and production read or tell:
// runes, equipment, pets, research, skills, the captain, the battle, the village and store
// upgrades, decorations, the town land and the walkers. The composition root installs every entry
// a landed model provides. An entry that is not installed contributes nothing: no bonus, no item,
// nothing told.

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/hooks/hook.h"
#include "framework/values/sec_value_ratio.h"
#include "game/balance/balance_types.h"
#include "game/units/equippable_item.h"
#include "game/units/hero_skill_contents.h"
#include "game/units/hero_types.h"

namespace game {

class HeroBase;

// An ATT and an HP increase; either may be absent.
struct StatIncreases {
    std::optional<framework::SecValueRatio> ATT;
    std::optional<framework::SecValueRatio> HP;
};

// The skill a hero has equipped in one battle content, with its main effect.
struct EquippedSkillEffect {
    HeroSkillType Type;
    framework::SecValueRatio MainEffect;
};

// A hero type's store-upgrade progress: its level and the HP increase it gives.
struct StoreUpgradeProgressView {
    int32_t Level = 0;
    framework::SecValueRatio CurrentIncreaseRatio = framework::SecValueRatio::Identity();
};

// The counters a paid level-up moves (achievements and guide missions).
enum class UpgradeCounter : int32_t { GoldUpgrade = 0, PieceUpgrade = 1 };

struct UnitLinks {
    // Stat bonuses.
    framework::Hook<StatIncreases(int32_t heroIndex)> RuneIncrease;
    framework::Hook<StatIncreases(int32_t heroIndex)> ResearchIncrease;
    framework::Hook<std::optional<EquippedSkillEffect>(int32_t type, int32_t tier, HeroSkillContents content)>
        EquippedSkill;
    // The captain's costume bonus to every hero's ATT, and to the captain's own ATT and HP.
    framework::Hook<std::optional<framework::SecValueRatio>()> CaptainHeroATTIncrease;
    framework::Hook<StatIncreases()> CaptainOwnIncrease;
    // Whether the captain stands in the dungeon (false until the dungeon battle tells).
    framework::Hook<bool()> IsCaptainInDungeon;
    framework::Hook<std::optional<StoreUpgradeProgressView>(int32_t type)> StoreUpgrade;
    // The current village upgrade row's ATT and HP increases.
    framework::Hook<StatIncreases()> VillageUpgrade;
    // Achievement counter and guide mission of a paid level-up.
    framework::Hook<void(UpgradeCounter counter, int32_t steps)> UpgradeCounted;
    // A hero-piece draw was made (its guide mission step).
    framework::Hook<void()> PieceGotchaMade;

    // Items.
    framework::Hook<HeroEquipmentItem*(int32_t uuid)> FindEquipment;
    framework::Hook<EquippableItem*(int32_t uuid)> FindPet;
    // Recomputes the equipment or pet marks of one hero tier (100: the captain's).
    framework::Hook<void(int32_t tier)> AnalyzeEquipment;
    framework::Hook<void(int32_t tier)> AnalyzePet;
    // Runes: open a hero's deck, re-check it, and its Visit effect (none: the hero has no deck).
    framework::Hook<void(int32_t heroIndex)> OpenRuneDeck;
    framework::Hook<void(int32_t heroIndex)> CheckRunes;
    framework::Hook<std::optional<framework::SecValueRatio>(int32_t heroIndex)> RuneVisitRatio;

    // Town.
    framework::Hook<int32_t()> DecorationPoint;
    framework::Hook<void(int32_t type)> AddTowerToLand;
    // A novice of this hero was produced and set off to its store.
    framework::Hook<void(int32_t type, int32_t tier)> NoviceProduced;

    // Makes the hero object the hero cache keeps; none (the plain hero) when not installed.
    framework::Hook<std::shared_ptr<HeroBase>(int32_t type, int32_t tier)> MakeHero;
    // Fills the view pools while the model loads (the battle presentation's figures).
    framework::Hook<void()> PrepareViews;
};

}  // namespace game
