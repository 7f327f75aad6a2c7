#pragma once
// The game's sound output in a window: opened once the first frame has been drawn, so that
// opening the device never holds the logo back (nothing sounds before the title), and closed when
// this goes, before the window. Without a device the game plays on silently (a warning says why).

#include <memory>

#include "engine/runtime/runtime.h"

namespace screens {

class WindowSound {
public:
    explicit WindowSound(engine::Runtime& runtime);
    ~WindowSound();
    WindowSound(const WindowSound&) = delete;
    WindowSound& operator=(const WindowSound&) = delete;

private:
    // Whether this still lives, for the runtime's hook that outlives it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace screens
