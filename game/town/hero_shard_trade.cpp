/*
 * Prices a hero-piece trade as a PieceTrade, checks that both of its costs are held, takes them,
 * and only then draws the hero whose pieces are earned. The amounts and the gold price come from
 * the balance header for the chosen step. Both exchanges go through Pay and Receive and differ in
 * the draw list and the tier received. SameTier and HigherTier change nothing, and an exchange
 * builds its trade again itself.
 */
#include "game/town/hero_shard_trade.h"

#include <vector>

#include "framework/util/util.h"
#include "game/balance/common_header.h"
#include "game/balance/common_header_gotcha.h"
#include "game/units/hero_types.h"

namespace game {

namespace {

constexpr int32_t kTierSS = static_cast<int32_t>(HeroTier::TierSS);

// Both costs are tested before either is consumed, so a trade short of gold or of pieces takes
// nothing.
bool Pay(PieceTrade& trade) {
    if (!PieceExchange::CanPay(trade)) {
        return false;
    }
    trade.gold.Consume();
    trade.pieces.Consume();
    return true;
}

ZrResource Receive(int32_t type, int32_t tier, int32_t amount) {
    ZrResource received(ZrResource::PieceType(type, tier), amount);
    received.Earn();
    return received.Clone();
}

}  // namespace

PieceTrade PieceExchange::SameTier(int32_t type, int32_t tier, ExchangeStep step) {
    const CommonHeader_Gotcha& gotcha = CommonHeader::Gotcha();
    const CommonHeader_Gotcha::PiecePair amounts = gotcha.SameTierExchange(step);
    return {ZrResource(ZrResource::PieceType(type, tier), amounts.first.Value()),
            gotcha.SameTierPrice(tier, step), amounts.second.Value()};
}

std::optional<PieceTrade> PieceExchange::HigherTier(int32_t type, int32_t tier, ExchangeStep step) {
    // This also keeps the tier + 1 in ExchangeHigherTier from going past SS.
    if (tier >= kTierSS) {
        return std::nullopt;
    }
    const CommonHeader_Gotcha& gotcha = CommonHeader::Gotcha();
    const CommonHeader_Gotcha::PiecePair amounts = gotcha.HigherTierExchange(step);
    return PieceTrade{ZrResource(ZrResource::PieceType(type, tier), amounts.first.Value()),
                      gotcha.HigherTierPrice(tier, step), amounts.second.Value()};
}

bool PieceExchange::CanPay(PieceTrade trade) {
    return trade.gold.IsEnoughForConsume() && trade.pieces.IsEnoughForConsume();
}

std::optional<ZrResource> PieceExchange::ExchangeSameTier(int32_t type, int32_t tier, ExchangeStep step) {
    PieceTrade trade = SameTier(type, tier, step);
    if (!Pay(trade)) {
        return std::nullopt;
    }
    // Type 3 gives the list 0, 1, 2, 4 and so on: one entry per other type, so the given hero
    // cannot be drawn.
    std::vector<int32_t> others;
    for (int32_t other = 0; other < NumberOfHeroTypes; ++other) {
        if (other != type) {
            others.push_back(other);
        }
    }
    return Receive(framework::Util::RandomChoose(others), tier, trade.received);
}

std::optional<ZrResource> PieceExchange::ExchangeHigherTier(int32_t type, int32_t tier, ExchangeStep step) {
    std::optional<PieceTrade> trade = HigherTier(type, tier, step);
    // The empty trade has to be tested first, since Pay is handed the dereferenced value.
    if (!trade || !Pay(*trade)) {
        return std::nullopt;
    }
    // Every hero of every tier stands for its type, so each type is as likely, the own one too.
    std::vector<int32_t> types;
    for (int32_t each = 0; each < NumberOfHeroTiers; ++each) {
        for (int32_t other = 0; other < NumberOfHeroTypes; ++other) {
            types.push_back(other);
        }
    }
    return Receive(framework::Util::RandomChoose(types), tier + 1, trade->received);
}

}  // namespace game
