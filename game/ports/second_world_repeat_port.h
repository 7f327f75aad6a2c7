#pragma once
// The second world's repeat switch, which its battle question shows and sets. Until the second
// world's battle model installs itself here, the switch reads off and setting it keeps nothing.

#include "framework/hooks/port.h"

namespace game {

class SecondWorldRepeatPort : public framework::Port<SecondWorldRepeatPort> {
public:
    // Headless: off.
    virtual bool RepeatMode() { return false; }
    // Headless: nothing is kept.
    virtual void SetRepeatMode(bool /*repeat*/) {}
};

}  // namespace game
