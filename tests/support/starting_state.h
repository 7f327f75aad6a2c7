#pragma once
// A test's starting state on the player's record, by name: the amounts held and the tutorial's step.

#include <cstdint>

#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/tutorial/tutorial_state.h"

namespace testing_support {

inline int64_t Held(game::ZrResourceTypes type) {
    return game::ZrResource::Value(type);
}

// Exactly this amount held: what was held is spent, then the amount earned.
inline void SetHeld(game::ZrResourceTypes type, int64_t amount) {
    game::ZrResource::Consume(type, Held(type));
    game::ZrResource::Earn(type, amount);
}

inline void SetTutorialState(game::TutorialState state) {
    game::CommonStatus::Instance().CurrentTutorialState.SetValue(static_cast<int32_t>(state));
}

inline void FinishTutorial() {
    game::CommonStatus::Instance().CurrentTutorialState.SetValue(game::CommonStatus::TutorialFinished);
}

}  // namespace testing_support
