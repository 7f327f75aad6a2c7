#pragma once
// The tutorial's script, the steps of states 1 to 5 (state 0, the captain's introduction, has no
// step): opening the hero-store purchase popup, that a store needs decoration points, buying and
// placing the first decoration of each empty town area, building the second hero store, and a
// closing message. Every message and action pays 5 gems once unless said otherwise; the first
// action of step 3 also grants the price of a first decoration of each area, the first of step
// 4 the build price of the second hero. Built once per run of the game, the first time a step is
// asked for; step 3 leaves out the areas that already have decorations then.

#include <array>
#include <memory>

#include "game/progression/tutorial/tutorial_step.h"

namespace game {

class TutorialStepHolder {
public:
    // The step of a state; none for state 0 and above 5.
    static TutorialStep* GetStep(TutorialState state);
    // The script is built again at its next use (a new run of the game).
    static void Reset();

    // The hero whose store step 4 builds.
    static constexpr int32_t SecondHeroIndex = 1;

private:
    static void Build();
    static void setStep(TutorialState state, std::unique_ptr<TutorialStep> step);
    static std::array<std::unique_ptr<TutorialStep>, 6>& TutorialStepDesc();
    static inline bool s_built = false;
};

}  // namespace game
