#pragma once
// Where the desktop stand-ins of the ad services show what a real service would put on screen: a
// card with a title and a countdown. A window's view installs itself; headless there is no card.

#include <functional>
#include <string>

#include "framework/hooks/port.h"

namespace framework {

class AdStandInCardView : public Port<AdStandInCardView> {
public:
    // Shows a card; seconds > 0 counts down (the stand-in closes the card itself), 0 stays until
    // the player closes it, which runs closed. Headless: no card, false.
    virtual bool ShowCard(const std::string& title, double seconds, std::function<void()> closed) {
        (void)title;
        (void)seconds;
        (void)closed;
        return false;
    }
    // The card shown goes. Headless: nothing.
    virtual void CloseCard() {}
};

}  // namespace framework
