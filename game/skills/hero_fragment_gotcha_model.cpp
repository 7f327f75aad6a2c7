/*
 * Draws hero pieces from three kinds of box and maps each kind to its name and ticket resource.
 * MakeReward gathers the heroes the box admits, adds the captain, and lets RandomChoose pick one
 * by weight. It neither checks nor spends a ticket, so a caller does that around it with HasTicket
 * and ToTicket.
 */
#include "game/skills/hero_fragment_gotcha_model.h"

#include <array>
#include <span>

#include "framework/text/language_free_text.h"
#include "framework/values/sec_value_dice.h"
#include "framework/values/wrapping.h"
#include "game/balance/common_header.h"
#include "game/battle/hero.h"
#include "game/units/hero_types.h"
#include "game/units/unit_model.h"

namespace game {

namespace {
// The ticket of a kind is this value plus the kind, so the three ticket resources must stay
// consecutive and in the order of the kinds.
constexpr int32_t kFirstTicket = static_cast<int32_t>(ZrResourceTypes::PieceGotchaTicketNormal);

bool IsKind(int32_t kind) {
    return kind >= 0 && kind < HeroPieceGotchaModel::NumberOfGotcha;
}

// A hero without a table row weighs 0 but still stands in the candidate list.
int32_t DrawWeight(int32_t type, int32_t tier) {
    const HeroDataRow* row = UnitModel::Instance().GetData(type, tier);
    return row != nullptr ? row->PieceGotchaProbability : 0;
}
}  // namespace

// Weights 10 and 30 sum to 40, so the second gives 30 * 100 / 40 = 75. The sum must not be 0;
// RandomChoose tests that first.
float HeroPieceGotchaModel::ProbElement::GetRatio(int32_t sumOfRatios) const {
    return static_cast<float>(OriginProbability) * 100.0f / static_cast<float>(sumOfRatios);
}

std::string HeroPieceGotchaModel::ToName(PieceGotchaType kind) {
    static std::array<framework::LanguageFreeText, NumberOfGotcha> names{
        framework::LanguageFreeText("GotchaBoxNormal"), framework::LanguageFreeText("GotchaBoxGold"),
        framework::LanguageFreeText("GotchaBoxDia")};
    return IsKind(Index(kind)) ? names[static_cast<size_t>(Index(kind))].Get() : "";
}

ZrResourceTypes HeroPieceGotchaModel::ToTicket(PieceGotchaType kind) {
    return IsKind(Index(kind)) ? static_cast<ZrResourceTypes>(kFirstTicket + Index(kind))
                               : ZrResourceTypes::NumberOfTypes;
}

// Undoes ToTicket: resource 8 gives 8 - 7 = kind 1. A resource that is no ticket gives 3, which
// HasTicket takes as "any kind", so test IsGotchaTicket first where that matters.
PieceGotchaType HeroPieceGotchaModel::ToGotchaType(ZrResourceTypes resource) {
    return static_cast<PieceGotchaType>(
        IsGotchaTicket(resource) ? static_cast<int32_t>(resource) - kFirstTicket : NumberOfGotcha);
}

bool HeroPieceGotchaModel::IsGotchaTicket(ZrResourceTypes resource) {
    return IsKind(static_cast<int32_t>(resource) - kFirstTicket);
}

bool HeroPieceGotchaModel::HasTicket(PieceGotchaType kind) {
    if (IsKind(Index(kind))) {
        return ZrResource::Value(ToTicket(kind)) > 0;
    }
    // Kind 3 asks whether a ticket of any kind is held. The loop passes only kinds 0 to 2, so the
    // recursion goes one level deep.
    if (Index(kind) == NumberOfGotcha) {
        for (int32_t k = 0; k < NumberOfGotcha; ++k) {
            if (HasTicket(static_cast<PieceGotchaType>(k))) {
                return true;
            }
        }
    }
    return false;
}

// Tiers count from 0, so Gold admits tier 3 but not 4. The captain's tier value of 100 would fail
// every case, which is why MakeReward adds the captain without this test.
bool HeroPieceGotchaModel::IsIncluded(PieceGotchaType kind, int32_t tier) {
    switch (kind) {
        case PieceGotchaType::Normal:
            return tier < 3;
        case PieceGotchaType::Gold:
            return tier < 4;
        case PieceGotchaType::Dia:
            return tier < 5;
    }
    return false;
}

// The list must not be empty, and the result refers into it, so the list has to outlive the use of
// the result.
const HeroPieceGotchaModel::ProbElement& HeroPieceGotchaModel::RandomChoose(
    const std::vector<ProbElement>& candidates) {
    int32_t sum = 0;
    for (const ProbElement& element : candidates) {
        sum = framework::wrapping::Add(sum, element.OriginProbability);
    }
    std::vector<float> shares;
    shares.reserve(candidates.size());
    for (const ProbElement& element : candidates) {
        // A sum of 0 gives no valid shares; the pick then falls back to a uniform index.
        shares.push_back(sum != 0 ? element.GetRatio(sum) : 0.0f);
    }
    // The shares keep the order of the candidates, so the picked index fits both lists.
    const int32_t picked = framework::SecValueDice::Test(std::span<float>(shares));
    return candidates[static_cast<size_t>(picked)];
}

ZrResource HeroPieceGotchaModel::MakeReward(PieceGotchaType kind) {
    std::vector<ProbElement> candidates;
    Hero::IterateOpenedHeros([kind](int32_t, int32_t tier) { return IsIncluded(kind, tier); },
                             [&candidates](int32_t type, int32_t tier) {
                                 candidates.push_back({type, tier, DrawWeight(type, tier)});
                             });
    // The captain's draw weight is the one of hero index 0.
    const HeroDataRow* first = UnitModel::Instance().GetData(0);
    // Added for each kind of box, so the list holds at least the captain when no opened hero is
    // admitted.
    candidates.push_back(
        {CaptainTypeValue, CaptainTypeValue, first != nullptr ? first->PieceGotchaProbability : 0});
    const ProbElement& chosen = RandomChoose(candidates);
    // Reported once per draw, whatever amount of pieces the box gives.
    UnitModel::Instance().Links().PieceGotchaMade();
    return ZrResource(ZrResource::PieceType(chosen.Type, chosen.Tier),
                      CommonHeader::Gotcha().RewardAmount(kind));
}

}  // namespace game
