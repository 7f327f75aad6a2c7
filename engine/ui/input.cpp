#include "engine/ui/input.h"

#include <SDL.h>

#include <algorithm>
#include <set>

namespace engine {

namespace {

struct InputState {
    std::vector<Touch> held;
    std::vector<Touch> events;
    std::vector<Touch> began;
    std::set<int> keysDown;
    std::set<int> keysUp;
    std::string text;
    float scroll = 0;
    float scrollTaken = 0;
    PointF mouse;
};

InputState& State() {
    static InputState state;
    return state;
}

void Record(int id, PointF position, TouchPhase phase) {
    InputState& s = State();
    s.events.push_back({id, position, phase});
    if (phase == TouchPhase::Began) {
        s.began.push_back({id, position, phase});
    }
    auto it = std::find_if(s.held.begin(), s.held.end(), [id](const Touch& t) { return t.id == id; });
    if (phase == TouchPhase::Began) {
        if (it == s.held.end()) {
            s.held.push_back({id, position, phase});
        } else {
            *it = {id, position, phase};
        }
    } else if (it != s.held.end()) {
        it->position = position;
        it->phase = phase;
    }
}

// Fingers report positions in 0..1 of the window; touches are in renderer pixels.
PointF FingerToPixels(float x, float y, Uint32 windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    int w = 1;
    int h = 1;
    if (window != nullptr) {
        SDL_GetWindowSize(window, &w, &h);
        if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
            SDL_GetRendererOutputSize(renderer, &w, &h);
        }
    }
    return {x * w, y * h};
}

// Mouse positions are in window points; on high-density screens the renderer has more pixels.
PointF MouseToPixels(int x, int y, Uint32 windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (window == nullptr) {
        return {static_cast<float>(x), static_cast<float>(y)};
    }
    int ww = 1;
    int wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    int pw = ww;
    int ph = wh;
    if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
    }
    return {x * static_cast<float>(pw) / std::max(1, ww), y * static_cast<float>(ph) / std::max(1, wh)};
}

}  // namespace

bool Input::HandleEvent(const SDL_Event& e) {
    InputState& s = State();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                return false;
            }
            s.mouse = MouseToPixels(e.button.x, e.button.y, e.button.windowID);
            Record(0, s.mouse, e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended);
            return true;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) {
                return false;
            }
            s.mouse = MouseToPixels(e.motion.x, e.motion.y, e.motion.windowID);
            bool down = std::any_of(s.held.begin(), s.held.end(), [](const Touch& t) { return t.id == 0; });
            if (down) {
                Record(0, s.mouse, TouchPhase::Moved);
            }
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            int id = static_cast<int>(e.tfinger.fingerId % 1000000) + 1;
            PointF p = FingerToPixels(e.tfinger.x, e.tfinger.y, e.tfinger.windowID);
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            Record(id, p, phase);
            return true;
        }
        case SDL_MOUSEWHEEL:
            s.scroll += e.wheel.preciseY;
            return true;
        case SDL_KEYDOWN:
            if (e.key.repeat == 0) {
                s.keysDown.insert(e.key.keysym.sym);
            }
            return true;
        case SDL_KEYUP:
            s.keysUp.insert(e.key.keysym.sym);
            return true;
        case SDL_TEXTINPUT:
            s.text += e.text.text;
            return true;
        default:
            return false;
    }
}

const std::vector<Touch>& Input::Touches() {
    return State().held;
}

const std::vector<Touch>& Input::TouchesBegan() {
    return State().began;
}

std::vector<Touch> Input::TakeTouchEvents() {
    std::vector<Touch> out;
    out.swap(State().events);
    return out;
}

PointF Input::MousePosition() {
    return State().mouse;
}
float Input::ScrollDelta() {
    return State().scroll;
}
bool Input::GetKeyDown(int key) {
    return State().keysDown.count(key) > 0;
}
bool Input::GetKeyUp(int key) {
    return State().keysUp.count(key) > 0;
}
bool Input::BackKeyReleased() {
    return GetKeyUp(SDLK_ESCAPE);
}
const std::string& Input::TextInput() {
    return State().text;
}

void Input::InjectTouch(int id, PointF position, TouchPhase phase) {
    if (id == 0) {
        State().mouse = position;
    }
    Record(id, position, phase);
}

void Input::InjectKeyDown(int key) {
    State().keysDown.insert(key);
}
void Input::InjectKeyUp(int key) {
    State().keysUp.insert(key);
}
void Input::InjectText(const std::string& text) {
    State().text += text;
}
void Input::InjectScroll(float delta) {
    State().scroll += delta;
}

void Input::EndFrame() {
    InputState& s = State();
    s.keysDown.clear();
    s.keysUp.clear();
    s.text.clear();
    s.scroll = 0;
    s.scrollTaken = 0;
    s.events.clear();  // touch events no camera took this frame are dropped
    s.began.clear();
    std::erase_if(s.held, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s.held) {
        t.phase = TouchPhase::Stationary;
    }
}

void Input::Reset() {
    State() = InputState{};
}

}  // namespace engine

namespace engine {

float Input::TakeScrollDelta() {
    InputState& s = State();
    float pending = s.scroll - s.scrollTaken;
    s.scrollTaken = s.scroll;
    return pending;
}

}  // namespace engine
