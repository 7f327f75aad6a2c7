#pragma once
// What the main scene's loading starts, once every start-up view is prepared, in the features
// that come with the main screen: the timed hero offer and the first world's idle rewards (after
// the tutorial), or the tutorial's view (while it runs). Each feature fills its entry when it
// lands.

#include "framework/hooks/port.h"

namespace game {

class StartupPort : public framework::Port<StartupPort> {
public:
    // The timed hero offer starts running. Headless: no offer.
    virtual void InitCharacterOffer() {}
    // The tutorial's view takes over the main screen. Headless: nothing shows.
    virtual void TutorialLoadFinished() {}
    // The first world map's idle reward stocks restart when the map has never been cleared and
    // the dungeon has reached its floor condition. Headless: nothing restarts.
    virtual void TestAndStartFirstWorldRewarding() {}
};

}  // namespace game
