/*
 * Gives live game values to the balance constants: each accessor passes its hook, a name for the
 * log and a fallback to one helper, which calls the hook with the accessor's arguments.
 */
#include "game/balance/common_header_inputs.h"

#include "engine/core/log.h"

namespace game {

namespace {
// R is deduced from neutral alone, so the fallback also fixes the type that the reader's answer is
// converted to.
template <typename R, typename F, typename... Args>
R Ask(const F& reader, const char* what, R neutral, Args... args) {
    // A missing reader is logged, not called, and the caller carries on with the fallback.
    if (!reader) {
        engine::Log::Error("Balance constants asked for {} before its model was set up", what);
        return neutral;
    }
    return reader(args...);
}
}  // namespace

float CommonHeaderInputs::TouchGoldPure() const {
    return Ask(CurrentTouchGoldPure, "the tap gold", 0.0f);
}

bool CommonHeaderInputs::BuffActivated(BuffTypes type) const {
    return Ask(IsBuffActivated, "a running buff", false, type);
}

int32_t CommonHeaderInputs::GuideMissions() const {
    return Ask(GuideMissionCount, "the guide-mission count", int32_t{0});
}

std::vector<ZrResourceTypes> CommonHeaderInputs::OpenedHeroPieces() const {
    return Ask(OpenedHeroPieceTypes, "the opened heroes", std::vector<ZrResourceTypes>{});
}

int32_t CommonHeaderInputs::HighestLevel(DrawnItemKind kind) const {
    return Ask(HighestItemLevel, "the highest item level", int32_t{0}, kind);
}

CaptainCostumeTypes CommonHeaderInputs::Costume() const {
    return Ask(CurrentCostume, "the captain's costume", CaptainCostumeTypes::Costume1);
}

}  // namespace game
