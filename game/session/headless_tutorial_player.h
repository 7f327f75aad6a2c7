#pragma once
// A player for the tutorial where no tutorial view is: it stands in for the tutorial's views and
// its two popups, and does what a player's touch on each highlighted target would do: the
// store-purchase and decoration buttons open their popups, a close button closes its popup, the
// first decoration cell of an area is picked (the popup hides) and then placed in the town (the
// popup shows again), and the first cell of the hero-store popup builds that hero's store. A
// test drives it one action at a time (Act, Tap); the headless run lets it play on its own
// (Step, once a frame), so the tutorial runs to its end without views.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/routines/routine.h"
#include "framework/hooks/hook_handle.h"
#include "game/ports/tutorial_port.h"

namespace game {

class TutorialPlay;

class HeadlessTutorialPlayer : public TutorialPort {
public:
    explicit HeadlessTutorialPlayer(std::shared_ptr<TutorialPlay> play);
    HeadlessTutorialPlayer(const HeadlessTutorialPlayer&) = delete;
    HeadlessTutorialPlayer& operator=(const HeadlessTutorialPlayer&) = delete;

    // The target highlighted now; none between actions.
    std::optional<TutorialTarget> Highlighted() const { return m_highlighted; }
    // The message shown now (its text key); empty when none is.
    const std::string& Message() const { return m_message; }
    // Does what touching the highlighted target does; false when nothing is highlighted.
    bool Act();
    // Taps the message shown.
    void Tap();
    // Taps a message that takes taps, else acts on the highlighted target.
    void Step();
    // Plays on its own, once a frame, while it lives.
    static engine::Routine Run(std::weak_ptr<HeadlessTutorialPlayer> player);

    void ShowMessage(const std::string& textKey, TutorialTarget target, int64_t gems) override;
    void CloseMessage() override;
    void HighlightTarget(TutorialTarget target, int64_t gems, const std::string& subMessageKey) override;
    void HideAction() override;
    bool IsPopupOpen(TutorialPopup popup) override;
    bool IsPopupHidden(TutorialPopup popup) override;

private:
    void BuildSecondStore();
    void PlacePickedDecoration();

    std::shared_ptr<TutorialPlay> m_play;
    std::array<bool, 2> m_open{};
    std::array<bool, 2> m_hidden{};
    std::optional<TutorialTarget> m_highlighted;
    std::optional<TutorialTarget> m_picked;
    std::string m_message;
    framework::HookHandle m_installed;
};

}  // namespace game
