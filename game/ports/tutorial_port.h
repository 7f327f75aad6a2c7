#pragma once
// The tutorial's views: what it locks while it runs, the hero-store list it scrolls, the
// captain's speech balloon, the message view (a captain message with its highlight and reward),
// the action view (the highlighted widget the player must use) and the two popups the script
// waits on. The tutorial view fills it; a tap on a message and the player's use of a target
// reach the tutorial through TutorialPlay. Headless, nothing shows and no popup opens: a
// headless player (or a test) stands in for the view and reports each action.

#include <cstdint>
#include <string>

#include "framework/hooks/port.h"

namespace game {

class UnitViewPort;

// The widgets the tutorial highlights.
enum class TutorialTarget : int32_t {
    None = 0,
    PurchaseStoreButton,        // the village's store-purchase button
    ResourcePanelGuide,         // the resource panel's guide widget
    HeroStorePopupClose,        // the hero-store purchase popup's close button
    HeroStorePopupFirstCell,    // the background of the first cell of that popup's list
    DecoButton,                 // the main menu's decoration button
    DecoFrontFirstCellTopSlot,  // the top slot of the first cell of an area's list in the
    DecoBackFirstCellTopSlot,   // decoration purchase popup
    DecoSkyFirstCellTopSlot,
    DecoPopupClose,  // the decoration purchase popup's close button
    // The first slot of the village that takes the picked decoration (while it is placed).
    FreeDecorationSlot,
};

// The popups the script waits on.
enum class TutorialPopup : int32_t { HeroStorePurchase = 0, DecorationPurchase = 1 };

class TutorialPort : public framework::Port<TutorialPort> {
public:
    // While locked: village and dungeon scrolling, the main menu's top menus, the guide-mission
    // panel and the hero-store list; unlocking also shows the scroll-lock button. Headless:
    // nothing.
    virtual void LockForTutorial(bool /*locked*/) {}
    // The hero-store list to its end; one move toward its front, false when no move is possible.
    // Headless: nothing to scroll.
    virtual void ScrollStoresToEnd() {}
    virtual bool ScrollStoresToFront() { return false; }

    // The captain's speech balloon over a unit's figure, with the text of a key; its text anew;
    // the balloon gone. Headless: nothing.
    virtual void ShowBalloon(UnitViewPort* /*over*/, const std::string& /*textKey*/) {}
    virtual void SetBalloonText(const std::string& /*textKey*/) {}
    virtual void DestroyBalloon() {}

    // A captain message (text key), its highlighted target (None: a plain background) and its
    // reward as "x" and the gems; the view takes taps once it has shown for 1.2 s. Closing the
    // message view. Headless: nothing.
    virtual void ShowMessage(const std::string& /*textKey*/, TutorialTarget /*target*/, int64_t /*gems*/) {}
    virtual void CloseMessage() {}

    // The action view: shown, its target highlighted with the reward and a sub message (a text
    // key, may be empty), hidden after the action was done, closed when no action remains.
    // Headless: nothing.
    virtual void ShowAction() {}
    virtual void HighlightTarget(TutorialTarget /*target*/, int64_t /*gems*/,
                                 const std::string& /*subMessageKey*/) {}
    virtual void HideAction() {}
    virtual void CloseAction() {}

    // Whether a popup is open, and whether it is hidden for a moment (the decoration popup while
    // the player places the decoration picked). Headless: never.
    virtual bool IsPopupOpen(TutorialPopup /*popup*/) { return false; }
    virtual bool IsPopupHidden(TutorialPopup /*popup*/) { return false; }
    // The script lets the player close a popup that the tutorial keeps open. Headless: nothing.
    virtual void AllowPopupClose(TutorialPopup /*popup*/) {}
};

}  // namespace game
