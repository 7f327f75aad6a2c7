#pragma once

#include <optional>
#include <vector>

#include "framework/containers/zr_tuple.h"
#include "game/balance/balance_types.h"
#include "game/balance/balance_values.h"

namespace game {

// Chance-draw constants: hero pieces, runes, equipment, pets and skill books, and the hero-piece
// exchange. Item draws are indexed by draw kind (Normal, Premium, PremiumX10, PremiumDaily).
class CommonHeader_Gotcha {
public:
    using PiecePair = framework::ZrTuple<framework::SecValueInt32, framework::SecValueInt32>;
    // The last price row: higher item levels pay its prices.
    static constexpr int32_t LastPriceRow = 19;

    CommonHeader_Gotcha();

    const balance::Ints PieceAmounts = balance::IntArray({30, 30, 30});
    const balance::Ints PiecePrices = balance::IntArray({50, 75, 100});
    const balance::Ints RuneAmount = balance::IntArray({1, 1, 10, 2});
    const balance::Ints EquipAmount = balance::IntArray({1, 1, 10, 2});
    const balance::Ints PetAmount = balance::IntArray({1, 1, 10, 2});
    const balance::Ints RuneLevelStart = balance::IntArray({0, 3, 3, 3});
    const balance::Ints EquipLevelStart = balance::IntArray({0, 3, 3, 3});
    const balance::Ints PetLevelStart = balance::IntArray({0, 3, 3, 3});
    // Level weights of a draw paid with gems (Prob1) or with a ticket (Prob2), by draw kind.
    std::vector<balance::Weights> RuneLevelProb1;
    std::vector<balance::Weights> EquipLevelProb1;
    std::vector<balance::Weights> RuneLevelProb2;
    std::vector<balance::Weights> EquipLevelProb2;
    std::vector<balance::Weights> PetLevelProb1;
    std::vector<balance::Weights> PetLevelProb2;
    // 20 rows (highest item level reached) of gem prices by draw kind.
    const std::vector<balance::Ints> RuneGotchaPricePerLevel;
    const std::vector<balance::Ints> EquipGotchaPricePerLevel;
    const std::vector<balance::Ints> PetGotchaPricePerLevel;
    const framework::SecValueInt32 PetGenerateStart = balance::Int(0);
    balance::Weights PetGenerateLevelProb{85, 10, 5};
    balance::Weights PetGenerateTierProb{60, 15, 13, 7, 5};
    const balance::Ints SkillBookAmount = balance::IntArray({20, 30, 30, 60});
    const balance::Ints SkillBookGotchaGemPrices = balance::IntArray({50, 75, 100, 125});
    const balance::Ints SkillBookGotchaBlackGoldPrices = balance::IntArray({5000, 10000, 20000, 99999});
    // By ExchangeStep.
    const balance::Ints ExchangeAmounts = balance::IntArray({1, 5, 20});
    const framework::SecValueInt32 SameTierExchangeAmountFrom = balance::Int(5);
    const framework::SecValueInt32 SameTierExchangeAmountTo = balance::Int(4);
    // Gold per exchange unit, by hero tier (the five tiers use the first five entries).
    const balance::Ints SameTierExchangePrices =
        balance::IntArray({50000, 100000, 200000, 400000, 800000, 1600000});
    const framework::SecValueInt32 HigherTierExchangeAmountFrom = balance::Int(3);
    const framework::SecValueInt32 HigherTierExchangeAmountTo = balance::Int(2);
    const balance::Ints HigherTierExchangePrices =
        balance::IntArray({200000, 400000, 800000, 1600000, 3200000, 0});

    int32_t RewardAmount(PieceGotchaType type) const;
    int32_t RewardAmount(RuneGotchaType type) const;
    int32_t RewardAmount(EquipmentGotchaType type) const;
    int32_t RewardAmount(PetGotchaType type) const;
    int32_t RewardAmount(SkillBookGotchaType type) const;

    ZrResource Price(PieceGotchaType type) const;
    // Gems by the highest level reached of the item kind, clamped to the last row.
    ZrResource Price(RuneGotchaType type) const;
    ZrResource Price(EquipmentGotchaType type) const;
    ZrResource Price(PetGotchaType type) const;
    // Black gold or gems by how the book is made; none for a dropped book.
    std::optional<ZrResource> Price(SkillBookGotchaType type, SKillBookGenType by) const;

    // A weighted level pick plus the kind's first level.
    int32_t RuneLevel(RuneGotchaType type, bool byGem);
    int32_t EquipLevel(EquipmentGotchaType type, bool byGem);
    int32_t PetLevel(PetGotchaType type, bool byGem);
    int32_t PetGenerateLevel();
    PetTier PetGenerateTier();

    // (pieces given, pieces received).
    PiecePair SameTierExchange(ExchangeStep step) const;
    PiecePair HigherTierExchange(ExchangeStep step) const;
    // Gold: the tier's unit price x the step's multiplier, a 32-bit product widened.
    ZrResource SameTierPrice(int32_t tier, ExchangeStep step) const;
    ZrResource HigherTierPrice(int32_t tier, ExchangeStep step) const;
};

}  // namespace game
