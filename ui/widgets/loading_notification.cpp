/*
 * Counts the open shows and turns one indicator object on and off by that count. The instance, the
 * count and the start time are class-wide, shared by the static Show and Close and by the
 * waitForClose routine. Show opens the indicator and starts the routine when the count is 0, Close
 * hides it when the count returns to 0, and the routine ends a show that lasts too long.
 */
#include "ui/widgets/loading_notification.h"

#include "engine/core/time.h"
#include "engine/routines/waits.h"

namespace ui {

void LoadingNotification::Awake() {
    m_instance = this;
}

// A Show that came before Start keeps the object on.
void LoadingNotification::Start() {
    if (m_bShowingStack <= 0) {
        gameObject()->SetActive(false);
    }
}

void LoadingNotification::OnDestroy() {
    // Only the current instance clears the shared state, so an older one destroyed after its
    // successor's Awake leaves the successor's count alone.
    if (m_instance.Get() == this) {
        m_instance = nullptr;
        m_bShowingStack = 0;
    }
}

bool LoadingNotification::IsShown() {
    LoadingNotification* indicator = Instance();
    return indicator != nullptr && indicator->gameObject()->ActiveSelf();
}

void LoadingNotification::Hide() {
    gameObject()->SetActive(false);
}

void LoadingNotification::Show() {
    LoadingNotification* indicator = Instance();
    if (indicator == nullptr) {
        return;
    }
    if (m_bShowingStack == 0) {
        if (indicator->BG) {
            indicator->BG->SetActive(true);
        }
        indicator->gameObject()->SetActive(true);
        // Set by the first show only: later ones raise the count but do not extend the time limit.
        startTime = engine::Time::RealtimeSinceStartup();
        indicator->StartRoutine(indicator->waitForClose());
    }
    if (engine::Tweener* tween = indicator->Tween.Get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    ++m_bShowingStack;
}

void LoadingNotification::Close() {
    --m_bShowingStack;
    if (m_bShowingStack <= 0) {
        if (LoadingNotification* indicator = Instance()) {
            indicator->Hide();
        }
        // A Close without an open show, such as one arriving after the time limit, would leave -1,
        // and the next Show, which tests for 0, would not open the indicator.
        m_bShowingStack = 0;
    }
}

engine::Routine LoadingNotification::waitForClose() {
    co_await engine::NextFrame{};
    for (;;) {
        if (m_bShowingStack <= 0) {
            co_return;
        }
        if (engine::Time::RealtimeSinceStartup() - startTime >= kLongestShow) {
            m_bShowingStack = 0;
            Hide();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace ui
