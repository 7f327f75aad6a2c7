/*
 * Covers the screen with black, lowers the frame rate and puts the sound in eco mode until the
 * player taps. Build creates the hidden object tree, and Show, reached through the port or the
 * main menu hook, turns everything on and starts two routines, one rewriting the clock and one
 * moving the label. A tap on the cover runs DoClose, which restores the normal settings and hides
 * the screen. The m_slowed flag remembers that the settings are changed, so that destruction can
 * restore them too.
 */
#include "screens/eco/eco_mode.h"

#include <chrono>
#include <ctime>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/routines/waits.h"
#include "engine/scene/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "game/core/sound_manager.h"
#include "screens/menu/main_menu_modes.h"
#include "ui/text/label_text.h"

namespace screens {

namespace {

// At least two digits.
std::string TwoDigits(int32_t value) {
    // 7 becomes "07", while 12 stays as it is.
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

// Over the popups and the tutorial's views, under the busy indicator.
constexpr int kEcoDepth = 450;
constexpr int kEcoRenderQueue = 3800;
constexpr int kCover = 4000;
constexpr int kAreaWidth = 1000;
constexpr int kAreaHeight = 560;

}  // namespace

ClockTime EcoMode::DeviceClock() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // The reentrant form fills a local struct instead of the C library's shared buffer.
    localtime_r(&now, &local);
    return {.hour = local.tm_hour, .minute = local.tm_min};
}

// How far the label's centre may move from the area's centre with the label still inside. An area
// of 1000 and a label of 320 give 340; a label as large as the area or larger gives 0 and stays
// centred.
int32_t EcoMode::WanderBound(int32_t area, int32_t label) {
    const int32_t bound = area / 2 - label / 2;
    return bound > 0 ? bound : 0;
}

int32_t EcoMode::WanderPlace(int32_t bound) {
    return bound > 0 ? engine::Random::Range(-bound, bound) : 0;
}

void EcoMode::Awake() {
    m_installed += game::EcoModePort::Install(*this);
    m_installed += MainMenuModes::Instance().showEcoMode.Install([this] { Show(); });
}

void EcoMode::Start() {
    // Show may already have run between Awake and Start, and hiding then would close a screen that
    // was just opened.
    if (!IsShowing()) {
        Hide();
    }
}

void EcoMode::LateUpdate() {
    // Ties the object's life to the scene it was built for, which need not be its parent. A null
    // scene passed to Build ends it at the first LateUpdate.
    if (!Scene) {
        engine::Destroy(gameObject());
    }
}

bool EcoMode::IsShowing() const {
    return Screen && Screen->ActiveSelf();
}

void EcoMode::OnDestroy() {
    m_installed.RemoveAll();
    // Without the flag, destroying an idle object would overwrite a frame rate it never changed.
    if (m_slowed) {
        Restore();
    }
}

void EcoMode::Show() {
    engine::Time::SetTargetFrameRate(kEcoFrameRate);
    m_slowed = true;
    if (BG) {
        BG->SetActive(true);
    }
    if (UIArea) {
        UIArea->gameObject()->SetActive(true);
    }
    if (Screen) {
        Screen->SetActive(true);
    }
    game::SoundManager::Instance().SetEcoMode(true);
    // Both routines wait before their first action, so the time has to be written here or the
    // label would start out stale.
    WriteLabel();
    // A second Show while already open would otherwise leave two clocks and two wander loops
    // running.
    StopAllRoutines();
    StartRoutine(ClockRoutine());
    StartRoutine(WanderRoutine());
}

void EcoMode::DoClose() {
    Restore();
    Hide();
}

void EcoMode::Restore() {
    // Cleared first so that a later OnDestroy does not restore a second time.
    m_slowed = false;
    engine::Time::SetTargetFrameRate(kNormalFrameRate);
    game::SoundManager::Instance().SetEcoMode(false);
}

void EcoMode::Hide() {
    StopAllRoutines();
    if (Screen) {
        Screen->SetActive(false);
    }
}

void EcoMode::WriteLabel() {
    if (!Label) {
        return;
    }
    // A Clock set from outside replaces the device's time.
    const ClockTime time = Clock ? Clock() : DeviceClock();
    Label->SetText(m_title.Get() + "\n" + TwoDigits(time.hour) + ":" + TwoDigits(time.minute));
}

// Runs until Hide or the next Show stops all routines; it has no end of its own.
engine::Routine EcoMode::ClockRoutine() {
    while (true) {
        co_await engine::WaitForSeconds{kClockInterval};
        WriteLabel();
    }
}

engine::Routine EcoMode::WanderRoutine() {
    while (true) {
        co_await engine::WaitForSeconds{kWanderInterval};
        // Skips this move but keeps the loop alive.
        if (!UIArea || !Label) {
            continue;
        }
        // Sizes are read anew for each move, so the bounds follow a label whose text has changed
        // its width.
        const int32_t x = WanderPlace(WanderBound(UIArea->Width(), Label->Width()));
        const int32_t y = WanderPlace(WanderBound(UIArea->Height(), Label->Height()));
        Label->transform()->SetLocalPosition(
            engine::Vector3(static_cast<float>(x), static_cast<float>(y), 0.0f));
    }
}

EcoMode* EcoMode::Build(engine::GameObject* parent, engine::GameObject* scene) {
    auto* object = engine::GameObject::Create("EcoMode", parent);
    auto* panel = object->AddComponent<engine::Panel>();
    panel->SetDepth(kEcoDepth);
    panel->renderQueue = engine::RenderQueue::StartAt;
    panel->startingRenderQueue = kEcoRenderQueue;
    auto* screen = engine::GameObject::Create("Screen", object);
    auto* bgObject = engine::GameObject::Create("BG", screen);
    auto* bg = bgObject->AddComponent<engine::Sprite>();
    bg->SetColor(engine::Color(0, 0, 0, 1));
    bg->SetDimensions(kCover, kCover);
    bg->SetAnchor(parent->transform());
    bgObject->AddComponent<engine::BoxCollider>();
    bg->autoResizeBoxCollider = true;
    bg->ResizeCollider();
    auto* areaObject = engine::GameObject::Create("UIArea", screen);
    auto* area = areaObject->AddComponent<engine::Sprite>();
    // Fully transparent: this sprite only supplies the size of the area in which the label
    // wanders.
    area->SetColor(engine::Color(0, 0, 0, 0));
    area->SetDimensions(kAreaWidth, kAreaHeight);
    ui::LabelSpec spec;
    spec.name = "Label";
    spec.width = 320;
    spec.height = 120;
    spec.fontSize = 44;
    spec.depth = 2;
    spec.color = engine::Color(0.55f, 0.55f, 0.55f, 1);
    engine::Label* label = ui::MakeLabel(areaObject, spec);
    // Sits on the outer object, not on Screen, so it stays active to receive Show while Screen is
    // switched off.
    auto* eco = object->AddComponent<EcoMode>();
    eco->UIArea = area;
    eco->Label = label;
    eco->BG = bgObject;
    eco->Screen = screen;
    eco->Scene = scene;
    // The click handler holds a Ref, so a click after the component is gone does nothing.
    engine::Ref<EcoMode> self(eco);
    bgObject->AddComponent<engine::Button>()->onClick.Add(
        [self] {
            if (self) {
                self->DoClose();
            }
        },
        "DoClose");
    screen->SetActive(false);
    return eco;
}

}  // namespace screens
