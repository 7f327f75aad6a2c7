#pragma once
// The main menu's marks and buttons that models switch: the laboratory and draw notices, the
// automatic-reward button, the buttons that wait for the server clock and the daily missions'
// notice; and the refresh of its limits and notices that the main scene's loading asks for.

#include "framework/hooks/port.h"
#include "game/ports/resource_panel_port.h"

namespace game {

class MainMenuPort : public framework::Port<MainMenuPort> {
public:
    // Shows the laboratory notice when skills, items or research have something to do, hides it
    // otherwise. Headless: nothing.
    virtual void CheckLaboratoryNoti() {}
    // Shows the draw notice when a draw ticket is held, hides it otherwise. Headless: nothing.
    virtual void CheckGotchaTicketAvailable() {}
    // Shows or hides the automatic-reward button. Headless: nothing.
    virtual void SetAutoRewardVisible(bool /*visible*/) {}
    // The server clock has started: the free-generator and attendance buttons show. Headless:
    // nothing.
    virtual void ShowServerTimeButtons() {}
    // The limits and notices of the main menu anew. Headless: nothing.
    virtual void UpdateInfo() {}
    // The hero-battle notice anew. Headless: nothing.
    virtual void CheckHeroBattleNoti() {}
    // The resource panel's counters anew: handed on to the panel's own port, so a menu installed
    // here does not stand in the panel's way. Headless: nothing.
    virtual void UpdateResource() { ResourcePanelPort::Current().UpdateResource(); }
    // Shows or hides the daily missions' notice (a reward waits). Headless: nothing.
    virtual void SetDailyMissionNoti(bool /*visible*/) {}

    // Switches the menu's buttons on or off (off while the edit popup is open). Headless: nothing.
    virtual void SetEnabled(bool /*enabled*/) {}
};

}  // namespace game
