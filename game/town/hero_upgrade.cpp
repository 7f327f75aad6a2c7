/*
 * Carries out what a player buys for one hero. Gold, soul and reinforcement levels go through an
 * Upgradable obtained from the hero; once its LevelUp succeeds, MakeStat brings the hero's stat up
 * to date. Opening a hero takes another path: CheckPurchase decides, the build price is consumed
 * and the store record is opened, with no MakeStat. ChooseMinLevel answers with a position in a
 * list such as TierRows builds.
 */
#include "game/town/hero_upgrade.h"

#include <limits>

#include "game/battle/hero.h"
#include "game/core/common_status.h"
#include "game/core/resource_types.h"
#include "game/core/upgradable.h"
#include "game/core/zr_resource.h"
#include "game/ports/village_port.h"
#include "game/units/captain_model.h"
#include "game/units/hero_store_status.h"
#include "game/units/unit_model.h"

namespace game {

std::unique_ptr<Upgradable> HeroUpgrade::GoldLine(HeroBase& hero, HeroStatLine line) {
    return line == HeroStatLine::ATT ? hero.ATTUpgradable() : hero.HPUpgradable();
}

std::unique_ptr<Upgradable> HeroUpgrade::SoulLine(HeroBase& hero, HeroStatLine line) {
    return line == HeroStatLine::ATT ? hero.ATTSoulUpgradable() : hero.HPSoulUpgradable();
}

bool HeroUpgrade::BuyGoldLevels(Hero& hero, HeroStatLine line, int32_t levels) {
    if (!GoldLine(hero, line)->LevelUp(levels, false)) {
        return false;
    }
    hero.MakeStat(BattleStage::None);
    return true;
}

bool HeroUpgrade::BuyReinforce(Hero& hero) {
    if (!hero.ReinforceUpgradable()->LevelUp(1, false)) {
        return false;
    }
    hero.MakeStat(BattleStage::None);
    // The reinforcement has used up pieces, so the village's marks may no longer hold.
    VillagePort::Current().CheckPieceIsEnough();
    // A higher reinforcement opens rune slots.
    UnitModel::Instance().Links().CheckRunes(hero.HeroIndex());
    return true;
}

bool HeroUpgrade::SoulAsksFirst(HeroBase& hero, HeroStatLine line) {
    return SoulLine(hero, line)->Level() == 0;
}

CheckResult HeroUpgrade::CheckSoul(HeroBase& hero, HeroStatLine line) {
    // Kept in a local because price and stones are raw pointers obtained through it and are used
    // further down.
    std::unique_ptr<Upgradable> soul = SoulLine(hero, line);
    ZrResourceSet* price = soul->Price();
    ZrResource* stones = price != nullptr ? price->Get(ZrResourceTypes::SoulStone) : nullptr;
    // A level that cannot be bought, or a price without soul stones, is refused without a reason;
    // kSoulShortAskBuy is left for a real shortage of stones.
    if (!soul->CanLevelUp(1) || stones == nullptr) {
        return CheckResult::Refused();
    }
    return stones->IsEnoughForConsume() ? CheckResult::Allowed() : CheckResult::Refused(kSoulShortAskBuy);
}

// Neither SoulAsksFirst nor CheckSoul is consulted here; a caller that wants the question or the
// reason calls them before.
bool HeroUpgrade::BuySoulLevel(Hero& hero, HeroStatLine line) {
    if (!SoulLine(hero, line)->LevelUp(1, false)) {
        return false;
    }
    hero.MakeStat(BattleStage::None);
    return true;
}

CheckResult HeroUpgrade::CheckPurchase(HeroBase& hero) {
    if (hero.IsCaptain() || hero.Status().IsOpened() ||
        !UnitModel::Instance().CheckOpenCondition(hero.Data())) {
        return CheckResult::Refused();
    }
    std::optional<ZrResource> price = hero.Data().BuildPrice();
    if (!price) {
        return CheckResult::Refused();
    }
    if (!price->IsEnoughForConsume()) {
        switch (price->Type()) {
            case ZrResourceTypes::Gem:
                return CheckResult::Refused(kGemShort);
            case ZrResourceTypes::SoulStone:
                return CheckResult::Refused(kSoulShortAskBuy);
            default:
                return CheckResult::Refused(kGoldShort);
        }
    }
    return CheckResult::Allowed();
}

CheckResult HeroUpgrade::Purchase(HeroBase& hero) {
    CheckResult check = CheckPurchase(hero);
    if (!check) {
        return check;
    }
    // CheckPurchase has just found this price, so the optional holds a value.
    hero.Data().BuildPrice()->Consume();
    if (HeroStoreStatusData* store = HeroStoreStatus::Instance().Get(hero.Type())) {
        store->Open(hero.Tier());
    }
    VillagePort::Current().UpdateStoreCell(hero.Type());
    return check;
}

bool HeroUpgrade::GuideShown() {
    return CommonStatus::GetState(ExtraStatsTypes::HeroUpgradeTutorialShown);
}

void HeroUpgrade::MarkGuideShown() {
    CommonStatus::SetState(ExtraStatsTypes::HeroUpgradeTutorialShown, true);
}

// Pays on each call without looking at the guide flag; keeping to the first time is left to the
// caller.
void HeroUpgrade::PayGuideStep() {
    ZrResource::Earn(ZrResourceTypes::Gem, kGuideReward);
}

// Hero 0 with ATT 4 and HP 3, then hero 1 with ATT 3 and HP 5, gives index 0, HP, level 3: the
// later 3 is not below the minimum. A list that is empty or all null gives no choice.
std::optional<HeroUpgrade::MinLevelChoice> HeroUpgrade::ChooseMinLevel(
    const std::vector<std::shared_ptr<Hero>>& heroes) {
    std::optional<MinLevelChoice> choice;
    int32_t min = std::numeric_limits<int32_t>::max();
    for (size_t i = 0; i < heroes.size(); ++i) {
        // A null entry is skipped but still counts as a position, so index fits the caller's list.
        if (!heroes[i]) {
            continue;
        }
        for (HeroStatLine line : {HeroStatLine::ATT, HeroStatLine::HP}) {
            const int32_t level = GoldLine(*heroes[i], line)->Level();
            if (level < min) {
                min = level;
                choice = MinLevelChoice{static_cast<int32_t>(i), line, level};
            }
        }
    }
    return choice;
}

std::vector<std::shared_ptr<Hero>> HeroUpgrade::TierRows(int32_t tier) {
    std::vector<std::shared_ptr<Hero>> rows;
    // The captain is added whatever the tier, so its row comes first even when no hero of that
    // tier is open.
    if (std::shared_ptr<Hero> captain = Hero::MakeByIndex(CaptainModel::DataIndex)) {
        rows.push_back(std::move(captain));
    }
    Hero::IterateOpenedHeros([tier](int32_t, int32_t heroTier) { return heroTier == tier; },
                             [&rows](int32_t type, int32_t heroTier) {
                                 if (std::shared_ptr<Hero> hero = Hero::Make(type, heroTier)) {
                                     rows.push_back(std::move(hero));
                                 }
                             });
    return rows;
}

}  // namespace game
