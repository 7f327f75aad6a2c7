/*
 * Builds the rank line, leaving the sign to colour and arrow: a diff of -3 shows a blue 3 with ▼,
 * and the closing mark ends the colour.
 */
#include "screens/ranking/rank_banner_line.h"

#include <cstdlib>

#include "engine/text/format.h"
#include "framework/text/text_manager.h"

namespace screens {

std::string RankBannerLine(int32_t rank, int32_t diff) {
    const std::string rankText = framework::TextManager::Get("Rank", rank);
    if (diff == 0) {
        return rankText;
    }
    const bool climb = diff > 0;
    return engine::Format("{0} [{1}]{2}{3}[-]", rankText, climb ? kClimbColour : kFallColour, std::abs(diff),
                          climb ? "▲" : "▼");
}

}  // namespace screens
