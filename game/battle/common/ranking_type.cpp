/*
 * Builds the display text of a ranking score: a raid score is formatted before it fills its
 * template, other types pass the raw number.
 */
#include "game/battle/common/ranking_type.h"

#include "framework/text/text_manager.h"
#include "framework/util/util.h"

namespace game {

std::string MyRankingElement::Score() const {
    if (Type == RankingType::Raid) {
        return framework::TextManager::Get("ScorePoint",
                                           engine::FormatArg(framework::Util::ToAmountString(m_score)));
    }
    return framework::TextManager::Get("TowerFloor", engine::FormatArg(m_score));
}

}  // namespace game
