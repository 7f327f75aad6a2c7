/*
 * Prices and rolls the chance draws and works out the hero-piece exchange. The draw kind's index
 * selects the amount, the price column, the level weights and the first level, so these tables
 * must list the kinds in the same order. Rune, equipment and pet prices also depend on the highest
 * item level reached, taken from CommonHeader's inputs. The level and tier rolls are not const
 * because the dice test takes mutable weights.
 */
#include "game/balance/common_header_gotcha.h"

#include <algorithm>
#include <span>

#include "framework/values/wrapping.h"
#include "game/balance/common_header.h"
#include "game/balance/gotcha_price_rows.h"

namespace game {

namespace {
using balance::Weights;

// The gem-paid and ticket-paid level weights: the normal draw over six levels, each premium
// kind over three.
std::vector<Weights> LevelWeights(Weights normal, Weights premium) {
    // Position is the draw kind: the normal weights come first, then three copies of the premium
    // ones.
    return {normal, premium, premium, premium};
}

// The parameter type fixes the size at 20 rows of 4, so a table of another shape does not compile.
// That keeps LastPriceRow = 19 a valid row.
std::vector<balance::Ints> PriceRows(const int32_t (&rows)[20][4]) {
    std::vector<balance::Ints> table;
    for (const auto& row : rows) {
        table.push_back(balance::IntArray({row[0], row[1], row[2], row[3]}));
    }
    return table;
}

// Uses the checked at(), so kinds, steps and tiers passed in here are tested against the table's
// size.
int32_t Amount(const balance::Ints& table, int32_t i) {
    return table.at(static_cast<size_t>(i)).Value();
}

ZrResource ItemDrawPrice(const std::vector<balance::Ints>& rows, DrawnItemKind kind, int32_t column) {
    // A highest level of 25 pays row 19, and a negative one pays row 0.
    const int32_t row =
        std::clamp(CommonHeader::Inputs().HighestItemLevel(kind), 0, CommonHeader_Gotcha::LastPriceRow);
    return ZrResource(ZrResourceTypes::Gem, Amount(rows[static_cast<size_t>(row)], column));
}

int32_t PickLevel(std::vector<Weights>& byGem, std::vector<Weights>& byTicket, const balance::Ints& start,
                  int32_t kind, bool gem) {
    // Bound by reference, so the dice test works on the member's own weights and not on a copy.
    Weights& weights = (gem ? byGem : byTicket).at(static_cast<size_t>(kind));
    // The pick is a position counted from 0. A normal draw has six weights and starts at 0, giving
    // levels 0 to 5; a premium draw has three and starts at 3, giving levels 3 to 5.
    return framework::SecValueDice::Test(std::span<float>(weights)) + Amount(start, kind);
}

ZrResource ExchangePrice(const balance::Ints& prices, const balance::Ints& steps, int32_t tier,
                         ExchangeStep step) {
    // The product is made in 32 bits and widened afterwards. The largest in these tables is
    // 3200000 x 20 = 64000000, which fits; check this when raising a price or a step.
    const int32_t price = framework::wrapping::Mul(Amount(prices, tier), Amount(steps, Index(step)));
    return ZrResource(ZrResourceTypes::Gold, static_cast<int64_t>(price));
}
}  // namespace

// Tickets lean towards lower levels than gems: a premium rune draw gives its first level at weight
// 70 by ticket and 50 by gems. Runes and equipment share one price source, so an edit there
// changes both.
CommonHeader_Gotcha::CommonHeader_Gotcha()
    : RuneLevelProb1(LevelWeights({40, 25, 15, 10, 5, 5}, {50, 30, 20})),
      EquipLevelProb1(LevelWeights({40, 25, 15, 10, 5, 5}, {50, 30, 20})),
      RuneLevelProb2(LevelWeights({42, 30, 20, 5, 2, 1}, {70, 20, 10})),
      EquipLevelProb2(LevelWeights({42, 30, 20, 5, 2, 1}, {70, 20, 10})),
      PetLevelProb1(LevelWeights({43, 27, 17, 7, 3, 3}, {55, 35, 10})),
      PetLevelProb2(LevelWeights({45, 33, 18, 2, 1, 1}, {70, 20, 10})),
      RuneGotchaPricePerLevel(PriceRows(gotcha_rows::kRuneAndEquipment)),
      EquipGotchaPricePerLevel(PriceRows(gotcha_rows::kRuneAndEquipment)),
      PetGotchaPricePerLevel(PriceRows(gotcha_rows::kPet)) {}

int32_t CommonHeader_Gotcha::RewardAmount(PieceGotchaType type) const {
    return Amount(PieceAmounts, Index(type));
}
int32_t CommonHeader_Gotcha::RewardAmount(RuneGotchaType type) const {
    return Amount(RuneAmount, Index(type));
}
int32_t CommonHeader_Gotcha::RewardAmount(EquipmentGotchaType type) const {
    return Amount(EquipAmount, Index(type));
}
int32_t CommonHeader_Gotcha::RewardAmount(PetGotchaType type) const {
    return Amount(PetAmount, Index(type));
}
int32_t CommonHeader_Gotcha::RewardAmount(SkillBookGotchaType type) const {
    return Amount(SkillBookAmount, Index(type));
}

ZrResource CommonHeader_Gotcha::Price(PieceGotchaType type) const {
    return ZrResource(ZrResourceTypes::Gem, Amount(PiecePrices, Index(type)));
}
ZrResource CommonHeader_Gotcha::Price(RuneGotchaType type) const {
    return ItemDrawPrice(RuneGotchaPricePerLevel, DrawnItemKind::Rune, Index(type));
}
ZrResource CommonHeader_Gotcha::Price(EquipmentGotchaType type) const {
    return ItemDrawPrice(EquipGotchaPricePerLevel, DrawnItemKind::Equipment, Index(type));
}
ZrResource CommonHeader_Gotcha::Price(PetGotchaType type) const {
    return ItemDrawPrice(PetGotchaPricePerLevel, DrawnItemKind::Pet, Index(type));
}

std::optional<ZrResource> CommonHeader_Gotcha::Price(SkillBookGotchaType type, SKillBookGenType by) const {
    switch (by) {
        case SKillBookGenType::BlackGoldGacha:
            return ZrResource(ZrResourceTypes::BlackGold,
                              Amount(SkillBookGotchaBlackGoldPrices, Index(type)));
        case SKillBookGenType::GemGacha:
            return ZrResource(ZrResourceTypes::Gem, Amount(SkillBookGotchaGemPrices, Index(type)));
        // A dropped book has no price, so it leaves the switch and returns none.
        case SKillBookGenType::Drop:
            break;
    }
    return std::nullopt;
}

int32_t CommonHeader_Gotcha::RuneLevel(RuneGotchaType type, bool byGem) {
    return PickLevel(RuneLevelProb1, RuneLevelProb2, RuneLevelStart, Index(type), byGem);
}
int32_t CommonHeader_Gotcha::EquipLevel(EquipmentGotchaType type, bool byGem) {
    return PickLevel(EquipLevelProb1, EquipLevelProb2, EquipLevelStart, Index(type), byGem);
}
int32_t CommonHeader_Gotcha::PetLevel(PetGotchaType type, bool byGem) {
    return PickLevel(PetLevelProb1, PetLevelProb2, PetLevelStart, Index(type), byGem);
}

int32_t CommonHeader_Gotcha::PetGenerateLevel() {
    // Three weights and a start of 0 give levels 0 to 2.
    return framework::SecValueDice::Test(std::span<float>(PetGenerateLevelProb)) + PetGenerateStart.Value();
}

PetTier CommonHeader_Gotcha::PetGenerateTier() {
    // The picked position becomes the tier directly, so the weights must stay in PetTier order.
    return static_cast<PetTier>(framework::SecValueDice::Test(std::span<float>(PetGenerateTierProb)));
}

CommonHeader_Gotcha::PiecePair CommonHeader_Gotcha::SameTierExchange(ExchangeStep step) const {
    // A step of 20 units takes 20 x 5 = 100 pieces and returns 20 x 4 = 80.
    const int32_t units = Amount(ExchangeAmounts, Index(step));
    return PiecePair(balance::Int(units * SameTierExchangeAmountFrom.Value()),
                     balance::Int(units * SameTierExchangeAmountTo.Value()));
}

CommonHeader_Gotcha::PiecePair CommonHeader_Gotcha::HigherTierExchange(ExchangeStep step) const {
    // Here 20 units take 60 pieces and return 40.
    const int32_t units = Amount(ExchangeAmounts, Index(step));
    return PiecePair(balance::Int(units * HigherTierExchangeAmountFrom.Value()),
                     balance::Int(units * HigherTierExchangeAmountTo.Value()));
}

// Tier 2 with the 5-unit step costs 200000 x 5 = 1000000 gold. Use the same step as in
// SameTierExchange, so that price and pieces cover the same number of units.
ZrResource CommonHeader_Gotcha::SameTierPrice(int32_t tier, ExchangeStep step) const {
    return ExchangePrice(SameTierExchangePrices, ExchangeAmounts, tier, step);
}
ZrResource CommonHeader_Gotcha::HigherTierPrice(int32_t tier, ExchangeStep step) const {
    return ExchangePrice(HigherTierExchangePrices, ExchangeAmounts, tier, step);
}

}  // namespace game
