#pragma once
// The battery-saving eco screen that the option popup opens. The main scene's eco screen fills it
// while it lives. Headless nothing shows: there is no screen to dim.

#include "framework/hooks/port.h"

namespace game {

class EcoModePort : public framework::Port<EcoModePort> {
public:
    // Shows the eco screen. Headless: nothing.
    virtual void Show() {}
};

}  // namespace game
