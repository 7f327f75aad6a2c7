/*
 * Clears the state that tests share, builds the UI root and starts a game, so that each test
 * begins from the same point. Tests then move time through Frame, on which Frames, Seconds and Tap
 * are built; it ticks the runtime first and closes the input frame after. The recording views are
 * members built before the constructor's body runs, so their ports are in place when the game
 * starts. Whether the start worked is only kept in a flag, which a test must check before it uses
 * the game.
 */
#pragma once
// A fresh game built by the composition root under the UI root, with the tutorial done: the
// town's popups open over it with the real tables. Stand-in village, main menu and decoration
// editing views write down what the popups tell them.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_camera.h"
#include "framework/hooks/hook_handle.h"
#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"
#include "game/core/common_status.h"
#include "game/ports/decoration_edit_port.h"
#include "game/ports/main_menu_port.h"
#include "game/ports/village_port.h"
#include "game/session/game_root.h"
#include "game/town/decoration_data.h"
#include "tests/game/session/fresh_play.h"
#include "tests/support/save_test_env.h"
#include "tests/support/starting_state.h"
#include "ui/popup/popup_manager.h"
#include "ui/root/ui_root.h"
#include "ui/widgets/startup_object.h"

namespace uitest {

// Settings keep the last value told, while update requests are counted, so a test can also see
// that none came.
class TownViews : public game::VillagePort, public game::MainMenuPort, public game::DecorationEditPort {
public:
    TownViews() {
        m_installed += game::VillagePort::Install(*this);
        m_installed += game::MainMenuPort::Install(*this);
        m_installed += game::DecorationEditPort::Install(*this);
    }
    void SetNotEnoughPoint(bool visible) override { notEnoughPoint = visible; }
    void UpdateStoreList() override { ++storeListUpdates; }
    void SetRoadImage(int32_t index) override { road = index; }
    void UpdateAllHerosPet() override { ++petUpdates; }
    void SetEnabled(bool enabled) override { menuEnabled = enabled; }
    void UpdateResource() override { ++resourceUpdates; }
    void StartPlace(game::DecorationLayer layer, const game::DecorationDataRow& row) override {
        placing.emplace_back(layer, row.Index);
    }

    bool notEnoughPoint = false;
    int storeListUpdates = 0;
    int resourceUpdates = 0;
    int petUpdates = 0;
    // Stays -1 until a road image is set.
    int road = -1;
    bool menuEnabled = true;
    std::vector<std::pair<game::DecorationLayer, int32_t>> placing;

private:
    framework::HookHandles m_installed;
};

class TownPopupFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    TownPopupFixture() {
        game::fresh_play::Reset();
        engine::Screen::SetSize(1280, 720);
        engine::Input::Reset();
        engine::UICamera::ResetTouches();
        framework::TextManager::Instance().Reset();
        framework::LocaleManager::ForgetRunLanguage();
        // Tests compare shown texts word for word, so the language is fixed whatever an earlier
        // test chose.
        framework::LocaleManager::ChangeLanguage(framework::SupportedLanguages::English);
        ui::StartupObject::ResetRegistry();
        ui::UIRoot::Build();
        game.emplace();
        started = game::fresh_play::Start(*game, runtime);
        Frames(3);
    }
    // The game must go before Restore puts the shared state back, and input is cleared so that no
    // touch reaches the next test.
    ~TownPopupFixture() override {
        engine::Input::Reset();
        engine::UICamera::ResetTouches();
        game.reset();
        game::fresh_play::Restore();
    }

    static void SetTutorialState(game::TutorialState state) { testing_support::SetTutorialState(state); }

    void Frame(float delta = kFrame) {
        runtime.Tick(delta);
        engine::Input::EndFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    void Seconds(float seconds) {
        // The small margin absorbs rounding in the sum of the steps: 0.5 s is 30 frames, and a sum
        // just under 0.5 does not add a 31st.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) {
            Frame();
        }
    }
    // A press and a release on the object, as the mouse would, then a frame.
    void Tap(engine::GameObject* object) {
        // A failed check here leaves only Tap; the calling test goes on.
        ASSERT_NE(object, nullptr);
        auto point = engine::UICamera::ScreenPointOf(object);
        ASSERT_TRUE(point.has_value());
        // Press and release fall in separate frames at one point, so each is seen on its own and
        // nothing counts as a drag.
        engine::Input::InjectTouch(0, *point, engine::TouchPhase::Began);
        Frame();
        engine::Input::InjectTouch(0, *point, engine::TouchPhase::Ended);
        Frame();
    }
    static engine::GameObject* Child(engine::GameObject* object, const std::string& path) {
        engine::Transform* found = object->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    static ui::PopupManager& Manager() { return *ui::PopupManager::Instance(); }

    // Declared first and so destroyed last: the save environment outlasts the runtime, the views
    // and the game.
    testing_support::SaveTestEnv env;
    engine::Runtime runtime;
    TownViews views;
    std::optional<game::GameRoot> game;
    bool started = false;
};

}  // namespace uitest
