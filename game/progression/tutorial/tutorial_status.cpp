/*
 * Maps the tutorial's state and paid counts onto fields of CommonStatus. The state is cast to and
 * from a plain integer as it stands, so callers keep its range, and the lists are returned by
 * reference, so writes reach the record directly.
 */
#include "game/progression/tutorial/tutorial_status.h"

#include "game/core/common_status.h"

namespace game {

TutorialState TutorialStatus::State() {
    return static_cast<TutorialState>(CommonStatus::Instance().CurrentTutorialState.Value());
}

void TutorialStatus::SetState(TutorialState state) {
    CommonStatus::Instance().CurrentTutorialState.SetValue(static_cast<int32_t>(state));
}

void TutorialStatus::NextState() {
    CommonStatus::Instance().CurrentTutorialState.Add(1);
}

std::vector<framework::SecValueInt32>& TutorialStatus::MessageStates() {
    return CommonStatus::Instance().TutorialMessageStates;
}

std::vector<framework::SecValueInt32>& TutorialStatus::ActionStates() {
    return CommonStatus::Instance().TutorialActionStates;
}

}  // namespace game
