/*
 * Decides after a floor clear whether to ask for a review, and runs the two questions in a row.
 * Progress is kept in CommonStatus as one mark per asked step and one flag that ends the asking
 * for good.
 */
#include "game/battle/dungeon/dungeon_review_request.h"

#include "framework/native/web_opener.h"
#include "framework/text/text_manager.h"
#include "game/core/common_status.h"
#include "game/ports/dialog_port.h"
#include "game/ports/popup_port.h"
#include "game/ports/screen_port.h"

namespace game {

int32_t DungeonReviewRequest::StepToAsk(int32_t floorBeforeClear) {
    if (CommonStatus::ReviewRequestFinished()) {
        return -1;
    }
    for (int32_t step = 0; step < static_cast<int32_t>(ShownFloors.size()); ++step) {
        // A clear at value 49 is shown floor 50 and matches step 0. A player already far beyond
        // gets the unasked steps in rising order, one per clear.
        if (ShownFloors[static_cast<size_t>(step)] <= floorBeforeClear + 1 &&
            !CommonStatus::ReviewRequestedStep(step)) {
            return step;
        }
    }
    return -1;
}

void DungeonReviewRequest::Test(int32_t floorBeforeClear) {
    // Leaving here marks no step, so a later clear can still ask it.
    if (ScreenPort::Current().CurrentScreen() != ScreenStage::Dungeon ||
        PopupPort::Current().OpenPopupCount() > 0) {
        return;
    }
    const int32_t step = StepToAsk(floorBeforeClear);
    if (step < 0) {
        return;
    }
    // Marked before the dialog opens, so a question left unanswered is not repeated for this step.
    CommonStatus::SetReviewRequestedStep(step);
    Ask();
}

void DungeonReviewRequest::Ask() {
    DialogPort::Current().AskYesOrNo(
        framework::TextManager::Get("ReviewRequest1"),
        [] {
            DialogPort::Current().AskYesOrNo(
                framework::TextManager::Get("ReviewRequest2"),
                [] {
                    CommonStatus::SetReviewRequestFinished(true);
                    framework::WebOpener::OpenURL(framework::WebOpener::StorePageAddress());
                },
                nullptr);
        },
        [] { CommonStatus::SetReviewRequestFinished(true); });
}

}  // namespace game
