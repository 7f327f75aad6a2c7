#pragma once
// Touches and keys of the current frame. The mouse counts as touch 0 (its left button pressing);
// fingers count from 1. Events arrive from SDL (HandleEvent) or from tests (Inject...), in order;
// the UI camera takes the touch events each frame and routes them to widgets. The frame loop
// calls EndFrame after every frame, which forgets key presses and releases of that frame.
// A touch pressed and released within one frame (a touchpad's tap) still counts as begun in that
// frame: TouchesBegan keeps every touch that began, whatever came after it.

#include <string>
#include <vector>

#include "engine/render/geometry.h"

union SDL_Event;

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    PointF position;  // screen pixels, origin top-left
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Turns an SDL event into touches, keys, text or wheel input. Returns true when it was one.
    static bool HandleEvent(const SDL_Event& event);

    // Touches held down now (after the events of this frame), with their latest phase.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    // Every touch that began this frame, in order, at the position it began, even one that has
    // ended since or one whose id has begun again.
    static const std::vector<Touch>& TouchesBegan();
    // The touch events since they were last taken, in order; taking them empties the list.
    static std::vector<Touch> TakeTouchEvents();

    static PointF MousePosition();
    // Mouse wheel movement this frame (positive away from the user).
    static float ScrollDelta();
    // The wheel movement not yet taken, which is then forgotten (the UI camera routes it once).
    static float TakeScrollDelta();

    // Keys by SDL key code, pressed or released this frame.
    static bool GetKeyDown(int key);
    static bool GetKeyUp(int key);
    // The back key (Escape) was released this frame.
    static bool BackKeyReleased();
    // Text typed this frame (UTF-8).
    static const std::string& TextInput();

    static void InjectTouch(int id, PointF position, TouchPhase phase);
    static void InjectKeyDown(int key);
    static void InjectKeyUp(int key);
    static void InjectText(const std::string& text);
    static void InjectScroll(float delta);

    // Forgets this frame's keys, text, wheel and untaken touch events, and turns new touches
    // into held ones.
    static void EndFrame();
    // Forgets everything (tests).
    static void Reset();
};

}  // namespace engine
