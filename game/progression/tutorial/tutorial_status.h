#pragma once
// The tutorial's saved state, kept in the player record: the current state, and per state how
// many of its messages and of its actions have paid their reward.

#include <cstdint>
#include <vector>

#include "framework/values/sec_value_int32.h"
#include "game/progression/tutorial/tutorial_state.h"

namespace game {

class TutorialStatus {
public:
    static constexpr int32_t NumberOfStates = static_cast<int32_t>(TutorialState::NumberOfStates);

    static TutorialState State();
    static void SetState(TutorialState state);
    // The state + 1.
    static void NextState();
    static std::vector<framework::SecValueInt32>& MessageStates();
    static std::vector<framework::SecValueInt32>& ActionStates();
};

}  // namespace game
