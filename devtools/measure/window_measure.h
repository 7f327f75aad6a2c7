#pragma once
// What bench/window/window_bench.py reads of the game in a window: it plays the start as a
// returning player who taps the title as soon as it lets them (no story), and logs
//   "measure: main screen drawn, N s waited by design" as the first frame of the main screen
//   past its loading has been drawn (N: the logo's fade and delay, the title's fade and its
//   loading's shortest showing),
//   "measure: main scene's next frame" as the frame after the main scene's building begins (the
//   check-in's request, asked for while the scene is built, can be answered no sooner: until
//   then the game is busy with its own frame),
//   "measure: heap N KB" every second from the start on (the heap's bytes in use),
//   with popups, "measure: popups opened" once every registered popup sample has been opened
//   and closed, a settling time after the main screen showed.
// It never ends the run. `herotown --measure` or `herotown --measure popups`.

#include <memory>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"

namespace devtools {

class WindowMeasure : public engine::Behaviour {
public:
    // Starts measuring; the game's scenes must be registered.
    static WindowMeasure* Start(bool openPopups);

private:
    engine::Routine PlayTheStart();
    engine::Routine OpenEveryPopup();
    engine::Routine LogHeap();
    // Logs once, right after the window drew the first frame without the main scene's loading.
    static void LogOnceTheMainScreenIsDrawn(float waited, std::shared_ptr<bool> drawn);

    bool m_openPopups = false;
};

}  // namespace devtools
