#pragma once
// What the hero popups buy for one hero: gold levels of its ATT or HP, a reinforcement (pieces and
// gold), soul-stone levels, and the hero itself once its open conditions hold. Each purchase
// decides again before it pays, rebuilds the hero's stat and tells the village's marks; the
// popups show the answers. Also the management popup's choice of the lowest level of a tier.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/check_result.h"

namespace game {

class Hero;
class HeroBase;
class Upgradable;

// The two stats a hero levels.
enum class HeroStatLine : int32_t { ATT = 0, HP = 1 };

class HeroUpgrade {
public:
    // The reasons a purchase is refused, as text keys.
    static constexpr const char* kGoldShort = "NotEnoughGold";
    static constexpr const char* kGemShort = "NotEnoughGem";
    // Soul stones short: the popups ask whether to visit the shop.
    static constexpr const char* kSoulShortAskBuy = "NotEnoughSoulstoneAskBuy";

    // The gold line or the soul line of a stat, over the hero's saved levels.
    static std::unique_ptr<Upgradable> GoldLine(HeroBase& hero, HeroStatLine line);
    static std::unique_ptr<Upgradable> SoulLine(HeroBase& hero, HeroStatLine line);

    // Buys that many gold levels of the stat, all or none; false (and nothing changes) when they
    // pass the maximum or the gold is short.
    static bool BuyGoldLevels(Hero& hero, HeroStatLine line, int32_t levels);
    // One reinforcement: pieces and gold; the village's piece marks and the hero's rune-slot
    // marks are checked again after it.
    static bool BuyReinforce(Hero& hero);

    // The first soul level is bought after a question; later ones at once.
    static bool SoulAsksFirst(HeroBase& hero, HeroStatLine line);
    // Whether the next soul level can be paid now (refused with kSoulShortAskBuy).
    static CheckResult CheckSoul(HeroBase& hero, HeroStatLine line);
    static bool BuySoulLevel(Hero& hero, HeroStatLine line);

    // Whether a hero not yet opened may be bought now: refused with no reason while its open
    // conditions fail or it is open; a price short is refused with kGemShort, kSoulShortAskBuy or
    // kGoldShort by its currency.
    static CheckResult CheckPurchase(HeroBase& hero);
    // Pays the build price and opens the hero's tier; the village's store cell is redrawn.
    // Refused (and nothing changes) unless CheckPurchase.
    static CheckResult Purchase(HeroBase& hero);

    // The store popup's guide: shown once per saved game, paying 5 gems a step the first time.
    static constexpr int32_t kGuideReward = 5;
    static bool GuideShown();
    static void MarkGuideShown();
    static void PayGuideStep();

    // The lowest gold level among heroes, in their order: ATT and then HP of each, a strictly
    // lower level winning, so ties keep the earlier hero and a hero's equal levels pick ATT.
    struct MinLevelChoice {
        int32_t index = 0;  // the hero's position in the list
        HeroStatLine line = HeroStatLine::ATT;
        int32_t level = 0;
    };
    static std::optional<MinLevelChoice> ChooseMinLevel(const std::vector<std::shared_ptr<Hero>>& heroes);
    // The captain followed by every opened hero of the tier, in type order: the rows of the
    // management popup.
    static std::vector<std::shared_ptr<Hero>> TierRows(int32_t tier);
};

}  // namespace game
