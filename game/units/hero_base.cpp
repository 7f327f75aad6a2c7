/*
 * Computes what a hero's table row and saved levels give: base damage and HP, five upgrade lines
 * and the gold profit. The lines are made anew for each call and work on the status's own levels.
 * Their callbacks mark the cached hero as outdated and report the purchase to the upgrade
 * counters. Sums that could outgrow their type are clamped or capped on the way.
 */
#include "game/units/hero_base.h"

#include <algorithm>
#include <limits>

#include "framework/values/wrapping.h"
#include "game/units/hero_holder.h"
#include "game/units/level_prices.h"
#include "game/units/unit_model.h"

namespace game {

namespace {
using framework::wrapping::Add;
using framework::wrapping::Mul;

// The pair function in Line returns a value for every level, so this is the one limit on how far
// such a line goes.
constexpr int32_t kMaxLevel = std::numeric_limits<int32_t>::max();

int32_t Shifted(int32_t value, int32_t s) {
    // The shift is done unsigned, so a negative or very large value wraps in its 32 bits instead
    // of being an undefined signed overflow.
    return static_cast<int32_t>(static_cast<uint32_t>(value) << s);
}

// A base stat, (init << s) + (increase << s) x level, kept in its 32 bits: the top rows reach
// past 2^31 at levels still affordable, so it stops at the largest 32-bit value instead of
// wrapping to a negative one.
int64_t PureStat(const StatSeries& line, int32_t s, int32_t level) {
    // The sum is built in 64 bits so that the clamp sees the true value. With init 100, increase
    // 10 and level 5 it is 150; with s = 1 it is 200 + 20 x 5 = 300.
    const int64_t stat = static_cast<int64_t>(Shifted(line.StatInit.Value(), s)) +
                         static_cast<int64_t>(Shifted(line.StatIncrease.Value(), s)) * level;
    return std::clamp<int64_t>(stat, std::numeric_limits<int32_t>::min(),
                               std::numeric_limits<int32_t>::max());
}

// A level line whose effect is level x increase and whose price of the step from a level is
// init + level x step in one resource.
std::unique_ptr<Upgradable> Line(framework::SecValueInt32& level, const framework::SecValueInt32& increase,
                                 const framework::SecValueInt32& priceInit,
                                 const framework::SecValueInt32& priceStep, ZrResourceTypes currency) {
    return std::make_unique<Upgradable>(
        level, Upgradable::SinglePairFunction([&increase, &priceInit, &priceStep, currency](int32_t lv) {
            const int64_t effect = Mul(lv, increase.Value());
            const int64_t price = level_prices::Linear(priceInit.Value(), lv, priceStep.Value());
            return std::optional<Upgradable::SinglePair>(
                Upgradable::SinglePair(effect, ZrResource(currency, price)));
        }),
        kMaxLevel);
}

// Toward zero, kept within the price cap (a float beyond 64 bits has no integer value).
int64_t Truncated(double amount) {
    const auto cap = static_cast<double>(level_prices::MaxPrice);
    return amount >= cap    ? level_prices::MaxPrice
           : amount <= -cap ? -level_prices::MaxPrice
                            : static_cast<int64_t>(amount);
}

UnitLinks& Links() {
    return UnitModel::Instance().Links();
}
// After a paid level-up the cached hero is rebuilt (the captain has none) and, for the gold
// lines, the upgrade counters hear how many steps were bought.
Upgradable::LevelUpCallback PaidLevelUp(int32_t type, int32_t tier, bool countsGoldUpgrade) {
    // Type and tier are captured by value, so the callback does not need the HeroBase that made
    // the line. A free level-up leaves at once: no rebuild and no count.
    return [type, tier, countsGoldUpgrade](int32_t steps, bool forFree) {
        if (forFree) {
            return;
        }
        if (type != CaptainTypeValue) {
            HeroHolder::Dirty(type, tier);
        }
        if (countsGoldUpgrade) {
            Links().UpgradeCounted(UpgradeCounter::GoldUpgrade, steps);
        }
    };
}

}  // namespace

HeroBase::HeroBase(const HeroDataRow& data, HeroStatusHolder status)
    : m_data(&data), m_status(std::move(status)) {}

bool HeroBase::IsCaptain() const {
    return Type() == CaptainTypeValue;
}

int64_t HeroBase::PureDamage() const {
    // Step1 is the one evolution that doubles; any other value gives a shift of 0. Soul and
    // reinforce levels play no part in this number.
    const int32_t s = Evolution() == static_cast<int32_t>(HeroEvolution::Step1) ? 1 : 0;
    return PureStat(m_data->AttStat, s, m_status.ATTLevel().Value());
}

int64_t HeroBase::PureHP() const {
    const int32_t s = Evolution() == static_cast<int32_t>(HeroEvolution::Step1) ? 1 : 0;
    return PureStat(m_data->HPStat, s, m_status.HPLevel().Value());
}

std::unique_ptr<Upgradable> HeroBase::ATTUpgradable() {
    // The line's effect is the gain from levels alone, without StatInit or the evolution doubling.
    // With init 100, increase 10 and level 5 it shows 50, where PureDamage gives 150 before
    // evolution.
    std::unique_ptr<Upgradable> line =
        Line(m_status.ATTLevel(), m_data->AttStat.StatIncrease, m_data->AttStat.PriceInit,
             m_data->AttStat.PriceIncrease, ZrResourceTypes::Gold);
    line->SetLevelUpCallback(PaidLevelUp(Type(), Tier(), true));
    return line;
}

std::unique_ptr<Upgradable> HeroBase::HPUpgradable() {
    std::unique_ptr<Upgradable> line =
        Line(m_status.HPLevel(), m_data->HPStat.StatIncrease, m_data->HPStat.PriceInit,
             m_data->HPStat.PriceIncrease, ZrResourceTypes::Gold);
    line->SetLevelUpCallback(PaidLevelUp(Type(), Tier(), true));
    return line;
}

std::unique_ptr<Upgradable> HeroBase::ATTSoulUpgradable() {
    // The soul line runs over the status's ATTGemLevel, separate from the gold level, and is paid
    // in soul stones. The false below keeps its steps out of the GoldUpgrade count.
    std::unique_ptr<Upgradable> line =
        Line(m_status.ATTGemLevel(), m_data->ATTSoulStat.StatIncrease, m_data->ATTSoulStat.PriceInit,
             m_data->ATTSoulStat.PriceIncrease, ZrResourceTypes::SoulStone);
    line->SetLevelUpCallback(PaidLevelUp(Type(), Tier(), false));
    return line;
}

std::unique_ptr<Upgradable> HeroBase::HPSoulUpgradable() {
    std::unique_ptr<Upgradable> line =
        Line(m_status.HPGemLevel(), m_data->HPSoulStat.StatIncrease, m_data->HPSoulStat.PriceInit,
             m_data->HPSoulStat.PriceIncrease, ZrResourceTypes::SoulStone);
    line->SetLevelUpCallback(PaidLevelUp(Type(), Tier(), false));
    return line;
}

std::unique_ptr<game::ReinforceUpgradable> HeroBase::ReinforceUpgradable() {
    return std::make_unique<game::ReinforceUpgradable>(
        m_status.ReinforceLevel(), m_data->ReinforceStat, PieceType(),
        [type = Type(), tier = Tier()](int32_t steps, bool) {
            if (type != CaptainTypeValue) {
                HeroHolder::Dirty(type, tier);
            }
            Links().UpgradeCounted(UpgradeCounter::PieceUpgrade, steps);
        });
}

ZrResource HeroBase::Profit() const {
    const auto share = [](const framework::SecValueInt32& perLevel, int32_t level) {
        const float amount =
            static_cast<float>(perLevel.Value()) / 1000.0f * static_cast<float>(Add(level, 1));
        return Truncated(amount);
    };
    // Each share is cut to whole gold before the two are added.
    const int64_t p0 = share(m_data->HPStat.ProfitPerLevel, m_status.HPLevel().Value()) +
                       share(m_data->AttStat.ProfitPerLevel, m_status.ATTLevel().Value());
    const int32_t q = Mul(m_data->GenTimeIncreaseByReinforce.Value(), m_status.ReinforceLevel().Value());
    if (q >= 1) {
        // q is a percentage. With a p0 of 13 and 5 per reinforce level at level 4, q is 20 and the
        // extra 2.6 is cut to 2, for 15 gold. The product is taken in double because p0 x q could
        // pass 64 bits.
        const double extra = static_cast<double>(p0) * static_cast<double>(q) / 100.0;
        return ZrResource(ZrResourceTypes::Gold, level_prices::Sum(p0, Truncated(extra)));
    }
    return ZrResource(ZrResourceTypes::Gold, p0);
}

}  // namespace game
