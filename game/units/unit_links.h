#pragma once
// The models beside and above the heroes that hero stats, stores and production read or tell:
// runes, equipment, pets, research, skills, the captain, the battle, the village and store
// upgrades, decorations, the town land and the village view. Each owning model installs its
// entry when it is set up. An entry that is not installed contributes nothing: no bonus, no
// item, nothing told.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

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
    std::function<StatIncreases(int32_t heroIndex)> RuneIncrease;
    std::function<StatIncreases(int32_t heroIndex)> ResearchIncrease;
    std::function<std::optional<EquippedSkillEffect>(int32_t type, int32_t tier, HeroSkillContents content)>
        EquippedSkill;
    // The captain's costume bonus to every hero's ATT, and to the captain's own ATT and HP.
    std::function<std::optional<framework::SecValueRatio>()> CaptainHeroATTIncrease;
    std::function<StatIncreases()> CaptainOwnIncrease;
    std::function<bool()> IsCaptainInDungeon;
    std::function<std::optional<StoreUpgradeProgressView>(int32_t type)> StoreUpgrade;
    // The current village upgrade row's ATT and HP increases.
    std::function<StatIncreases()> VillageUpgrade;
    // Achievement counter and guide mission of a paid level-up.
    std::function<void(UpgradeCounter counter, int32_t steps)> UpgradeCounted;
    // A hero-piece draw was made (its guide mission step).
    std::function<void()> PieceGotchaMade;

    // Items.
    std::function<HeroEquipmentItem*(int32_t uuid)> FindEquipment;
    std::function<EquippableItem*(int32_t uuid)> FindPet;
    std::function<void(int32_t tier)> AnalyzeEquipment;
    std::function<void(int32_t tier)> AnalyzePet;
    // Runes: open a hero's deck, re-check it, and its Visit effect (none: the hero has no deck).
    std::function<void(int32_t heroIndex)> OpenRuneDeck;
    std::function<void(int32_t heroIndex)> CheckRunes;
    std::function<std::optional<framework::SecValueRatio>(int32_t heroIndex)> RuneVisitRatio;

    // Town.
    std::function<int32_t()> DecorationPoint;
    std::function<void(int32_t type)> AddTowerToLand;
    // A novice of this hero was produced and set off to its store.
    std::function<void(int32_t type, int32_t tier)> NoviceProduced;

    // Makes the hero object the hero cache keeps; the plain hero when not installed.
    std::function<std::shared_ptr<HeroBase>(int32_t type, int32_t tier)> MakeHero;
    // Fills the view pools while the model loads (the battle presentation's figures).
    std::function<void()> PrepareViews;
};

}  // namespace game
