/*
 * Decides whether a dungeon fight drops a hero piece, and whose. One roll against a chance from
 * the balance tables comes first; only when it passes are the candidates gathered with their drop
 * weights and one of them picked by HeroPieceGotchaModel::RandomChoose.
 */
#include "game/skills/hero_fragment_drop_model.h"

#include <vector>

#include "game/balance/common_header.h"
#include "game/battle/hero.h"
#include "game/skills/hero_fragment_gotcha_model.h"
#include "game/units/hero_types.h"
#include "game/units/unit_model.h"

namespace game {

namespace {
int32_t DropWeight(int32_t type, int32_t tier) {
    const HeroDataRow* row = UnitModel::Instance().GetData(type, tier);
    return row != nullptr ? row->PieceDropProbability : 0;
}
}  // namespace

std::optional<ZrResource> HeroPieceDropModel::GetDropHeroPiece(bool isCleared, bool isRepeat) {
    const CommonHeader_Dungeon& dungeon = CommonHeader::Dungeon();
    // Repeat is tested first, so a cleared dungeon fought in repeat mode uses the repeat chance.
    const framework::SecValueDice& chance = isRepeat    ? dungeon.PieceDropProbability_Repeat
                                            : isCleared ? dungeon.PieceDropProbability_Clear
                                                        : dungeon.PieceDropProbability;
    if (!chance.Play()) {
        return std::nullopt;
    }
    using Element = HeroPieceGotchaModel::ProbElement;
    // The captain is in the list from the start, so RandomChoose has an element to return even
    // when no hero is opened.
    std::vector<Element> candidates{
        {CaptainTypeValue, CaptainTypeValue, DropWeight(CaptainTypeValue, CaptainTypeValue)}};
    Hero::IterateOpenedHeros([](int32_t, int32_t) { return true; },
                             [&candidates](int32_t type, int32_t tier) {
                                 candidates.push_back({type, tier, DropWeight(type, tier)});
                             });
    // A reference into candidates, which must stay unchanged until the resource is built.
    const Element& chosen = HeroPieceGotchaModel::RandomChoose(candidates);
    return ZrResource(ZrResource::PieceType(chosen.Type, chosen.Tier), 1);
}

}  // namespace game
