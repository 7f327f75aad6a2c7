/*
 * Keeps the enabled cameras and the touches in progress in file-wide state, and uses one hierarchy
 * walk both to draw and to find what a touch hits. Drawing takes cameras from the lowest depth up
 * and items in walk order; hit testing takes both in reverse, so what is drawn last is hit first.
 * Touches go from Input through ProcessPendingTouches to ProcessTouch, which raycasts, updates the
 * stored TouchState and calls the TouchListener components on the object. A camera takes part only
 * after OnEnable has listed it.
 */
#include "engine/ui/ui_camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/drawable.h"
#include "engine/ui/render_texture_camera.h"
#include "engine/ui/widget.h"

namespace engine {

namespace {

// Holds raw pointers in the order the cameras were enabled, so a camera must be erased from here
// before its memory goes.
std::vector<UICamera*>& Cameras() {
    static std::vector<UICamera*> cameras;
    return cameras;
}

// Keyed by touch id; an entry lasts from Began to Ended or Canceled, or until ResetTouches.
std::map<int, UICamera::TouchState>& TouchStates() {
    static std::map<int, UICamera::TouchState> states;
    return states;
}

// Points at a local copy inside ProcessTouch, so it must be null again before that function
// returns.
const UICamera::TouchState* g_currentTouch = nullptr;

// The active cameras by depth into cameras (emptied first), those of one depth in the order
// they came; sorted in place, as a sort that keeps that order would take a buffer from the heap.
template <typename List>
void ByDepthInto(bool highestFirst, List& cameras) {
    cameras.clear();
    for (UICamera* c : Cameras()) {
        if (c->IsActiveAndEnabled()) {
            cameras.push_back(c);
        }
    }
    // Insertion sort. The strict comparison leaves equal depths in place: 2a, 0, 2b with the
    // highest first becomes 2a, 2b, 0.
    for (size_t i = 1; i < cameras.size(); ++i) {
        UICamera* moving = cameras[i];
        size_t j = i;
        for (; j > 0 &&
               (highestFirst ? moving->depth > cameras[j - 1]->depth : moving->depth < cameras[j - 1]->depth);
             --j) {
            cameras[j] = cameras[j - 1];
        }
        cameras[j] = moving;
    }
}

std::vector<UICamera*> ByDepth(bool highestFirst) {
    std::vector<UICamera*> cameras;
    ByDepthInto(highestFirst, cameras);
    return cameras;
}

// A few cameras held without the heap; more than it holds go to a vector.
class CameraList {
public:
    void clear() {
        m_count = 0;
        m_more.clear();
    }
    void push_back(UICamera* camera) {
        if (m_count < m_few.size()) {
            m_few[m_count++] = camera;
        } else {
            // The 17th camera moves the first 16 into the vector, so indices stay unbroken. From
            // then on a non-empty m_more is the sign that it holds the whole list.
            if (m_more.empty()) {
                m_more.assign(m_few.begin(), m_few.end());
            }
            m_more.push_back(camera);
        }
    }
    size_t size() const { return m_more.empty() ? m_count : m_more.size(); }
    UICamera*& operator[](size_t i) { return m_more.empty() ? m_few[i] : m_more[i]; }

private:
    std::array<UICamera*, 16> m_few{};
    size_t m_count = 0;
    std::vector<UICamera*> m_more;
};

void Send(GameObject* object, const std::function<void(TouchListener&)>& fn) {
    if (object == nullptr || !object->IsAlive() || !object->ActiveInHierarchy()) {
        return;
    }
    // The listeners are gathered as Refs before any is called, because a handler may change the
    // component list or destroy a component that is still to be called.
    std::vector<Ref<Component>> listeners;
    for (const auto& c : object->Components()) {
        if (dynamic_cast<TouchListener*>(c.get()) != nullptr) {
            listeners.emplace_back(c.get());
        }
    }
    for (const Ref<Component>& ref : listeners) {
        if (Component* c = ref.Get(); c != nullptr && !c->IsDestroyRequested()) {
            fn(*dynamic_cast<TouchListener*>(c));
        }
    }
}

PointF Sub(PointF a, PointF b) {
    return {a.x - b.x, a.y - b.y};
}

}  // namespace

Camera2D UICamera::View(int screenWidth, int screenHeight) const {
    Camera2D view;
    Vector3 c = transform()->Position();
    view.center = {c.x, c.y};
    // The orthographic size is half the view's height: 720 units give 360.
    view.orthographicSize = virtualHeight * 0.5f;
    view.viewport = {0, 0, screenWidth, screenHeight};
    return view;
}

float UICamera::ViewWidth() const {
    // A height of 0 counts as 1, which avoids dividing by zero. At 1920 x 1080 a virtualHeight of
    // 720 gives a width of 1280.
    int h = std::max(1, Screen::Height());
    return virtualHeight * static_cast<float>(Screen::Width()) / static_cast<float>(h);
}

Affine2D UICamera::WorldToScreen(int w, int h) const {
    Camera2D view = View(w, h);
    float k = view.PixelsPerUnit();
    // Scales by k about the view's centre, flips y (world y goes up, screen y down) and moves the
    // centre to mid-screen. With k = 2, a 1000 x 800 screen and the centre at (0, 0), world (10,
    // 10) lands on (520, 380).
    return {k, 0, 0, -k, w * 0.5f - view.center.x * k, h * 0.5f + view.center.y * k};
}

PointF UICamera::ScreenToWorld(PointF screen) const {
    return View(Screen::Width(), Screen::Height()).ScreenToWorld(screen);
}

PointF UICamera::WorldToScreenPoint(PointF world) const {
    return View(Screen::Width(), Screen::Height()).WorldToScreen(world);
}

void UICamera::Render(Renderer& renderer) {
    int w = renderer.OutputWidth();
    int h = renderer.OutputHeight();
    // ParentToWorld covers the ancestors only; the walk applies this object's own transform
    // itself.
    Affine2D toScreen = WorldToScreen(w, h) * ParentToWorld(gameObject());
    WalkOptions options;
    options.screen = {0, 0, w, h};
    WalkUI(gameObject(), toScreen, options, m_walk, m_items);
    DrawContext ctx;
    ctx.renderer = &renderer;
    ctx.pixelsPerUnit = View(w, h).PixelsPerUnit();
    // DrawWalkItems sets the clip only when it differs from the last one, so the renderer must
    // really start with the "no clip" it is told about.
    renderer.SetClip(std::nullopt);
    DrawWalkItems(m_items, ctx, std::nullopt);
    m_items.clear();
    renderer.SetClip(std::nullopt);
    renderer.SetTag("");
}

GameObject* UICamera::Raycast(PointF screen) const {
    // Returning null lets RaycastAll go on to the cameras of lower depth.
    if (!eventReceiver) {
        return nullptr;
    }
    int w = Screen::Width();
    int h = Screen::Height();
    Affine2D toScreen = WorldToScreen(w, h) * ParentToWorld(gameObject());
    WalkOptions options;
    // The screen rectangle stays unset: the walk culls only drawables against it, not colliders.
    options.draws = false;
    options.colliders = true;
    std::vector<WalkItem>& items = m_touchItems;
    WalkUI(gameObject(), toScreen, options, m_touchWalk, items);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // Clips are whole pixels. Rounding down puts -0.5 in pixel -1, where a plain cast would
        // put it in pixel 0.
        if (it->clip && !it->clip->Contains(static_cast<int>(std::floor(screen.x)),
                                            static_cast<int>(std::floor(screen.y)))) {
            continue;
        }
        // The point is taken into the object's own space, so a turned or scaled box is still
        // tested as a plain box.
        PointF local = it->localToScreen.Inverse().Apply(screen);
        if (it->collider->ContainsLocal(local.x, local.y)) {
            return it->object;
        }
    }
    return nullptr;
}

void UICamera::RenderAll(Renderer& renderer) {
    // Screen's size, which touch conversion uses, follows the output only while the target is 0;
    // drawing to another target leaves it alone.
    if (renderer.Target() == 0) {
        Screen::SetSize(renderer.OutputWidth(), renderer.OutputHeight());
    }
    RenderTextureCamera::RenderAll(renderer);
    bool cleared = false;
    CameraList cameras;
    ByDepthInto(false, cameras);
    for (size_t i = 0; i < cameras.size(); ++i) {
        UICamera* camera = cameras[i];
        // At most one clear in each call, since another would wipe what earlier cameras drew.
        if (!cleared && camera->clearScreen) {
            renderer.Clear(camera->clearColor);
            cleared = true;
        }
        camera->Render(renderer);
    }
}

std::vector<UICamera*> UICamera::All() {
    return ByDepth(false);
}

// Where camera hierarchies are nested, the one with the highest depth wins. Cameras that are not
// active and enabled are not considered.
UICamera* UICamera::FindFor(const Transform* transform) {
    for (UICamera* c : ByDepth(true)) {
        if (transform == c->transform() || transform->IsChildOf(c->transform())) {
            return c;
        }
    }
    return nullptr;
}

GameObject* UICamera::RaycastAll(PointF screen) {
    for (UICamera* c : ByDepth(true)) {
        if (GameObject* hit = c->Raycast(screen)) {
            return hit;
        }
    }
    return nullptr;
}

void UICamera::ProcessPendingTouches() {
    for (const Touch& touch : Input::TakeTouchEvents()) {
        ProcessTouch(touch);
    }
    float scroll = Input::TakeScrollDelta();
    // Scrolling has no TouchState: it goes to whatever is under the mouse now, pressed or not.
    if (scroll != 0) {
        if (GameObject* hover = RaycastAll(Input::MousePosition())) {
            Send(hover, [scroll](TouchListener& l) { l.OnScroll(scroll); });
        }
    }
}

void UICamera::ProcessTouch(const Touch& touch) {
    auto& states = TouchStates();
    if (touch.phase == TouchPhase::Began) {
        if (auto open = states.find(touch.id); open != states.end()) {
            // The last touch of this id never ended (its release was lost): it is cancelled first,
            // so what it pressed is released.
            ProcessTouch({touch.id, open->second.last, TouchPhase::Canceled});
        }
        // The call above erased the old entry, so `open` must not be used from here on.
        TouchState state;
        state.id = touch.id;
        state.start = touch.position;
        state.last = touch.position;
        GameObject* hit = RaycastAll(touch.position);
        state.pressed = hit;
        state.current = hit;
        state.camera = hit != nullptr ? FindFor(hit->transform()) : nullptr;
        // Stored before the handlers run, so they can already end or reset this touch. A touch
        // that hit nothing is stored too, with a null `pressed`.
        states[touch.id] = state;
        g_currentTouch = &state;
        Send(hit, [](TouchListener& l) { l.OnPress(true); });
        g_currentTouch = nullptr;
        return;
    }
    auto it = states.find(touch.id);
    if (it == states.end()) {
        return;
    }
    // Handlers may start or drop touches while they run, so the touch is worked on as a copy.
    TouchState state = it->second;
    g_currentTouch = &state;
    GameObject* pressed = state.pressed.Get();
    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
        PointF delta = Sub(touch.position, state.last);
        PointF total = Sub(touch.position, state.start);
        // Id 0 uses the mouse threshold, other ids the touch one. By default a move of (3, 4), 5
        // pixels long, starts a drag for id 0 (over 4) but not for id 1 (under 40).
        float threshold = state.camera ? (touch.id == 0 ? state.camera->mouseDragThreshold
                                                        : state.camera->touchDragThreshold)
                                       : 4.0f;
        // Measured from the start point, so slow movement adds up. Once set, dragStarted stays set
        // even if the touch comes back, which rules out a click.
        if (!state.dragStarted && std::hypot(total.x, total.y) > threshold && pressed != nullptr) {
            state.dragStarted = true;
            Send(pressed, [](TouchListener& l) { l.OnDragStart(); });
        }
        // The move that crosses the threshold sends OnDragStart and then OnDrag; its delta covers
        // just the last step, its total the whole way.
        if (state.dragStarted && (delta.x != 0 || delta.y != 0)) {
            DragInfo info;
            info.touchId = touch.id;
            info.screenPosition = touch.position;
            info.screenDelta = delta;
            info.totalScreenDelta = total;
            float k = 1.0f;
            if (UICamera* cam = state.camera.Get()) {
                k = cam->View(Screen::Width(), Screen::Height()).PixelsPerUnit();
            }
            // Pixels to world units, with y flipped: at k = 2 a delta of (10, -6) becomes (5, 3).
            info.worldDelta = {delta.x / k, -delta.y / k};
            Send(pressed, [&info](TouchListener& l) { l.OnDrag(info); });
            GameObject* over = RaycastAll(touch.position);
            GameObject* current = state.current.Get();
            // Only leaving or re-entering the pressed object is reported; passing between two
            // other objects sends nothing.
            if (over != current && pressed != nullptr) {
                if (current == pressed) {
                    Send(pressed, [](TouchListener& l) { l.OnDragOut(); });
                } else if (over == pressed) {
                    Send(pressed, [](TouchListener& l) { l.OnDragOver(); });
                }
            }
            state.current = over;
        }
        state.last = touch.position;
        g_currentTouch = nullptr;
        // Looked up afresh, as a handler may have removed the entry; writing it back regardless
        // would revive a finished touch.
        if (auto again = states.find(touch.id); again != states.end()) {
            again->second = state;
        }
        return;
    }
    // Ended or cancelled: the touch is over before its handlers run.
    states.erase(touch.id);
    state.last = touch.position;
    // Found before the release handlers run, so one that hides or moves the object cannot change
    // whether this was a click. A cancelled touch never clicks.
    GameObject* over = touch.phase == TouchPhase::Ended ? RaycastAll(touch.position) : nullptr;
    bool click =
        touch.phase == TouchPhase::Ended && !state.dragStarted && over == pressed && pressed != nullptr;
    Send(pressed, [](TouchListener& l) { l.OnPress(false); });
    if (state.dragStarted) {
        Send(pressed, [](TouchListener& l) { l.OnDragEnd(); });
    }
    if (click) {
        Send(pressed, [](TouchListener& l) { l.OnClick(); });
    }
    g_currentTouch = nullptr;
}

// Takes the same path as a real touch. With no Moved between the two events no drag starts, and an
// unfinished touch with this id is cancelled first.
GameObject* UICamera::Tap(PointF screen, int touchId) {
    ProcessTouch({touchId, screen, TouchPhase::Began});
    GameObject* pressed = RaycastAll(screen);
    ProcessTouch({touchId, screen, TouchPhase::Ended});
    return pressed;
}

std::optional<PointF> UICamera::ScreenPointOf(GameObject* object) {
    if (object == nullptr) {
        return std::nullopt;
    }
    UICamera* camera = FindFor(object->transform());
    if (camera == nullptr) {
        return std::nullopt;
    }
    // Without a collider or widget this stays at the object's own origin.
    Vector3 local;
    if (auto* box = object->GetComponent<BoxCollider>()) {
        local = box->center;
    } else if (auto* widget = object->GetComponent<Widget>()) {
        RectF r = widget->LocalRect();
        // The rectangle's middle: x 0, y -20, w 100, h 40 gives (50, 0).
        local = {r.x + r.w * 0.5f, r.y + r.h * 0.5f, 0};
    }
    Vector3 world = object->transform()->TransformPoint(local);
    return camera->WorldToScreenPoint({world.x, world.y});
}

GameObject* UICamera::TapObject(GameObject* object) {
    auto point = ScreenPointOf(object);
    if (!point) {
        return nullptr;
    }
    return Tap(*point);
}

GameObject* UICamera::FindPath(std::string_view path) {
    size_t slash = path.find('/');
    // "Root/A/B" splits into "Root" and "A/B". Without a slash the whole path is the root's name.
    std::string_view first = path.substr(0, slash);
    GameObject* root = GameObject::Find(first);
    if (root == nullptr || slash == std::string_view::npos) {
        return root;
    }
    Transform* found = root->transform()->Find(path.substr(slash + 1));
    return found != nullptr ? found->gameObject() : nullptr;
}

GameObject* UICamera::TapPath(std::string_view path) {
    return TapObject(FindPath(path));
}

const UICamera::TouchState* UICamera::CurrentTouch() {
    return g_currentTouch;
}

// Sends nothing: pressed objects get no OnPress(false), and later events of the dropped touches
// are ignored until a new Began.
void UICamera::ResetTouches() {
    TouchStates().clear();
    g_currentTouch = nullptr;
}

UICamera::~UICamera() {
    // Erasing a camera that is no longer listed does nothing, so this may follow OnDisable and
    // OnDestroy.
    std::erase(Cameras(), this);
}

void UICamera::OnEnable() {
    auto& cameras = Cameras();
    // A camera listed twice would be drawn twice.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) {
        cameras.push_back(this);
    }
}

void UICamera::OnDisable() {
    std::erase(Cameras(), this);
}

void UICamera::OnDestroy() {
    std::erase(Cameras(), this);
}

void UICamera::Update() {
    ProcessPendingTouches();
}

}  // namespace engine
