#pragma once
// Chance draws of hero pieces (fragments that open and reinforce heroes).

#include <cstdint>
#include <string>
#include <vector>

#include "game/balance/balance_types.h"
#include "game/core/resource_types.h"
#include "game/core/zr_resource.h"

namespace game {

// The shop's hero-piece draw: boxes of three kinds, each giving the pieces of one hero chosen by
// the hero table's draw weights among the opened heroes the box admits and the captain.
class HeroPieceGotchaModel {
public:
    // Stands for "any kind" and "not a piece ticket".
    static constexpr int32_t NumberOfGotcha = 3;

    // One candidate hero and its weight.
    struct ProbElement {
        int32_t Type;
        int32_t Tier;
        int32_t OriginProbability;
        // The weight as a percentage of the sum of all weights.
        float GetRatio(int32_t sumOfRatios) const;
    };

    static std::string ToName(PieceGotchaType kind);
    // 7 + kind for kinds 0..2; no resource (96) otherwise.
    static ZrResourceTypes ToTicket(PieceGotchaType kind);
    static PieceGotchaType ToGotchaType(ZrResourceTypes resource);
    static bool IsGotchaTicket(ZrResourceTypes resource);
    static bool HasTicket(PieceGotchaType kind);
    // Normal admits tiers C..A, Gold up to S, Dia every tier.
    static bool IsIncluded(PieceGotchaType kind, int32_t tier);
    // The pieces of one drawn hero in the kind's amount; the caller earns them.
    static ZrResource MakeReward(PieceGotchaType kind);
    // The weighted choice shared with the piece drop: a candidate by its share of the weights
    // (uniform when the shares cannot be made).
    static const ProbElement& RandomChoose(const std::vector<ProbElement>& candidates);
};

}  // namespace game
