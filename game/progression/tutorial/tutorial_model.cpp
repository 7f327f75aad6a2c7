/*
 * Answers every question about the tutorial from the saved state, read afresh on each call, so no
 * second copy here can drift from it. Steps come from the holder by that state.
 */
#include "game/progression/tutorial/tutorial_model.h"

#include "game/progression/tutorial/tutorial_status.h"
#include "game/progression/tutorial/tutorial_step_holder.h"

namespace game {

TutorialState TutorialModel::State() {
    return TutorialStatus::State();
}

void TutorialModel::SetState(TutorialState state) {
    TutorialStatus::SetState(state);
}

bool TutorialModel::Finished() {
    return static_cast<int32_t>(State()) >= TutorialStatus::NumberOfStates;
}

TutorialStep* TutorialModel::GetStep() {
    return TutorialStepHolder::GetStep(State());
}

TutorialStep* TutorialModel::NextStep() {
    // This guard keeps the state from growing past 6: a call in state 5 moves to 6 and gets no
    // step, and the next call returns before adding.
    if (Finished()) {
        return nullptr;
    }
    TutorialStatus::NextState();
    return GetStep();
}

void TutorialModel::SkipStepIfNeeded() {
    if (State() == TutorialState::NotEnoughDecoPoint) {
        SetState(TutorialState::PurchaseDecos);
    }
}

bool TutorialModel::MainMenuButtonsWork() {
    return Finished();
}

bool TutorialModel::CanOpenDecorationPurchase() {
    return Finished() || State() == TutorialState::PurchaseDecos;
}

bool TutorialModel::CanOpenStorePurchase() {
    const TutorialState state = State();
    return Finished() || state == TutorialState::OpenPurchaseStorePopup ||
           state == TutorialState::PurhcaseStore;
}

// An ordered comparison, so it stays true in state 5 and once finished (6 >= 4).
bool TutorialModel::HeroGenerationRuns() {
    return static_cast<int32_t>(State()) >= static_cast<int32_t>(TutorialState::PurhcaseStore);
}

}  // namespace game
