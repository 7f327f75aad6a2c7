// The tutorial's views over a fresh game built by the composition root under the UI root: the
// whole tutorial played by taps on the real views (the main menu's buttons, the resource panel
// and the village's store cell stand in for screens built elsewhere), a restart at a saved step,
// a step waiting on its condition, and the mask's hole following its target.
#include "screens/tutorial/tutorial_view_controller.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "framework/native/analytics.h"
#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/ports/startup_port.h"
#include "game/progression/touch_gold_model.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/progression/tutorial/tutorial_play.h"
#include "game/progression/tutorial/tutorial_step_holder.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "game/town/decoration_status.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/hero_generator.h"
#include "game/units/hero_store_status.h"
#include "screens/decoration/decoration_view_controller.h"
#include "screens/decoration/village_decoration_cell.h"
#include "tests/game/session/known_save_state.h"
#include "tests/support/recording_analytics.h"
#include "tests/support/save_test_env.h"
#include "ui/popup/popup_manager.h"
#include "ui/popups/decoration_purchase_popup.h"
#include "ui/root/ui_root.h"
#include "ui/units/hero_store_purchase_popup.h"
#include "ui/widgets/startup_object.h"

namespace {

using game::TutorialTarget;
using screens::TutorialViewController;

constexpr float kFrame = 1.0f / 30.0f;

using testing_support::RecordingAnalytics;

class TutorialViewsTest : public ::testing::Test {
protected:
    // Only the UI root is built here. The game waits for Start, which needs the tutorial step. The
    // server is pointed at a loopback port so that a test does not talk to the real one.
    TutorialViewsTest() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        game::Director::Server = "http://127.0.0.1:1";
        ForgetTheRun();
        engine::Screen::SetSize(1280, 720);
        engine::Input::Reset();
        engine::UICamera::ResetTouches();
        framework::TextManager::Instance().Reset();
        framework::LocaleManager::ForgetRunLanguage();
        framework::LocaleManager::ChangeLanguage(framework::SupportedLanguages::English);
        ui::StartupObject::ResetRegistry();
        ui::UIRoot::Build();
    }
    // The game root is destroyed before ForgetTheRun, so the statics are cleared when no game is
    // left to write to them. The time scale goes back to 1 because a test that ends while placing
    // a decoration would leave time stopped.
    ~TutorialViewsTest() override {
        engine::Input::Reset();
        engine::UICamera::ResetTouches();
        screens::DecorationViewController::SetState(screens::VillageStates::Play);
        screens::DecorationViewController::Reset();
        ui::DecorationPurchasePopup::LastScrollPositions = {0, 0, 0};
        root.reset();
        game::Director::Server = game::Director::DefaultServer();
        ForgetTheRun();
        engine::Time::SetTimeScale(1.0f);
    }
    // Runs before and after each test, since these models are static and outlive the fixture.
    static void ForgetTheRun() {
        known_save_state::ResetAll();
        game::HeroGenerator::Reset();
        game::BattleModel::Dungeon().Reset();
        game::TouchGoldModel::Reset();
        game::DungeonDecoModel::Reset();
        game::TutorialStepHolder::Reset();
    }

    // The game with the tutorial in a state, its views and the stand-ins of the other screens.
    void Start(int32_t tutorialState = 0) {
        // Has to come before the views, because Build takes the root's tutorial handle.
        root.emplace(game::GameRoot::Options{.session = false});
        engine::GameObject* area = engine::GameObject::Find("PopupPanel");
        engine::GameObject::Create("DecorationEditing", area)->AddComponent<screens::DecorationEditing>();
        controller = TutorialViewController::Build(area, root->TutorialHandle());
        purchaseStore = Button(area, "PurchaseStoreButton", 500, -300, [] {
            if (game::TutorialModel::CanOpenStorePurchase() &&
                ui::HeroStorePurchasePopup::Instance() == nullptr) {
                ui::PopupManager::CreatePopup(ui::ZrPopupType::HeroStorePurchasePopup);
            }
        });
        decoButton = Button(area, "DecoButton", 380, -300, [] {
            if (game::TutorialModel::CanOpenDecorationPurchase() &&
                ui::DecorationPurchasePopup::Instance() == nullptr) {
                ui::PopupManager::CreatePopup(ui::ZrPopupType::PurchaseDecorationPopup);
            }
        });
        resourceGuide = Button(area, "ResourcePanelGuide", -500, 320, nullptr);
        // The hooks capture this, so their handles are kept in fixture members.
        targets += TutorialViewController::Target(TutorialTarget::PurchaseStoreButton).Install([this] {
            return purchaseStore;
        });
        targets +=
            TutorialViewController::Target(TutorialTarget::DecoButton).Install([this] { return decoButton; });
        targets += TutorialViewController::Target(TutorialTarget::ResourcePanelGuide).Install([this] {
            return resourceGuide;
        });
        // Records the lock changes in order. A full run is expected to give true and then false,
        // with no repeats.
        locks = TutorialViewController::Locks().Install([this](bool locked) { lockedLog.push_back(locked); });
        auto* store = engine::GameObject::Create("StoreCell", area);
        store->transform()->SetLocalPosition({-400, 300, 0});
        // Slot numbers start again at 0 in each layer: three front, two back and one sky, six
        // cells in all.
        for (int32_t slot = 0; slot < 3; ++slot) {
            slots.push_back({screens::MakeDecorationCell(store, game::DecorationLayer::Front, slot), slot});
        }
        for (int32_t slot = 0; slot < 2; ++slot) {
            slots.push_back({screens::MakeDecorationCell(store, game::DecorationLayer::Back, slot), slot});
        }
        slots.push_back({screens::MakeDecorationCell(store, game::DecorationLayer::Sky, 0), 0});
        root->StartMainScene();
        // Loading advances with the frames, so it gets at most 20 of them before the assertion
        // below gives up.
        for (int i = 0; i < 20 && !root->Data()->IsLoadCompleted(); ++i) {
            Frame();
        }
        ASSERT_TRUE(root->Data()->IsLoadCompleted());
        // Set after loading has completed and before the handover below, so the tutorial begins at
        // this step.
        game::CommonStatus::Instance().CurrentTutorialState.SetValue(tutorialState);
        // The main scene's loading (not built here) hands over to the tutorial.
        game::StartupPort::Current().TutorialLoadFinished();
    }
    // Makes a tappable 100 by 80 widget centred on x, y. The collider takes its size from the
    // sprite, and with a null click no Button component is added, which is enough for something
    // the mask only points at.
    engine::Widget* Button(engine::GameObject* parent, const char* name, float x, float y,
                           std::function<void()> click) {
        auto* object = engine::GameObject::Create(name, parent);
        object->transform()->SetLocalPosition({x, y, 0});
        auto* face = object->AddComponent<engine::Sprite>();
        face->SetDimensions(100, 80);
        object->AddComponent<engine::BoxCollider>();
        face->autoResizeBoxCollider = true;
        face->ResizeCollider();
        if (click) {
            object->AddComponent<engine::Button>()->onClick.Add(std::move(click));
        }
        return face;
    }
    // The village's cells drawn for the state now, as the store strip redraws them.
    void RedrawSlots() {
        for (const SlotCell& slot : slots) {
            slot.cell->Set(slot.slot);
        }
    }

    // A touch injected before this call is seen by the Tick; EndFrame then closes the input of
    // that frame. Swapping the two would end the frame before the game had read the touch.
    void Frame() {
        runtime.Tick(kFrame);
        engine::Input::EndFrame();
    }
    void Seconds(float seconds) {
        // Counts simulated time, so 0.5 seconds is about 15 frames however long they take to run.
        for (float t = 0; t < seconds; t += kFrame) {
            Frame();
        }
    }
    // Press and release each get a frame of their own, both at the point found before the press. A
    // failed assertion here only leaves this helper, so a caller that must stop has to check for
    // it.
    void Tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        auto point = engine::UICamera::ScreenPointOf(object);
        ASSERT_TRUE(point.has_value());
        engine::Input::InjectTouch(0, *point, engine::TouchPhase::Began);
        Frame();
        engine::Input::InjectTouch(0, *point, engine::TouchPhase::Ended);
        Frame();
    }
    // Needs both the action view and its background: the action can be active while no mask is
    // drawn.
    bool Highlighting() const {
        return controller != nullptr && controller->UserAction->gameObject()->ActiveSelf() &&
               controller->UserAction->BG->gameObject()->ActiveSelf();
    }
    // The widget in the action mask's hole now; none while no hole shows.
    engine::Widget* HoleTarget(TutorialTarget target) const {
        // A non-null result needs two things at once: a mask showing, and the named target
        // resolving to a widget.
        return Highlighting() ? TutorialViewController::Resolve(target) : nullptr;
    }
    static int32_t State() { return static_cast<int32_t>(game::TutorialModel::State()); }

    // Ticks until the condition holds, at most the given seconds.
    template <typename Condition>
    bool Until(Condition condition, float maxSeconds = 30.0f) {
        // The condition is tested before each frame, so one that already holds costs no time. The
        // default limit of 30 simulated seconds is about 900 frames.
        for (float t = 0; t < maxSeconds && !condition(); t += kFrame) {
            Frame();
        }
        return condition();
    }
    // The view must show the message and its next mark, and the model must accept a tap. Waiting
    // for all three keeps the tap from arriving while the message is still being brought up.
    bool MessageWaitsForTap() const {
        return controller->Messanger->IsShowing() && controller->Messanger->NextStuffs->ActiveSelf() &&
               root->Tutorial().AcceptsTap();
    }
    void TapMessage() {
        ASSERT_TRUE(Until([this] { return MessageWaitsForTap(); }));
        Tap(controller->Messanger->MessagePanel.Get());
    }
    // The first slot cell that shows its arrow, tapped.
    void TapFreeSlot() {
        // No store strip redraws these cells here, so the arrows are brought up to date before the
        // search and again after the tap has placed the decoration.
        RedrawSlots();
        for (const SlotCell& slot : slots) {
            screens::VillageDecorationCell* cell = slot.cell;
            if (cell->gameObject()->ActiveInHierarchy() && cell->Arrow->ActiveSelf()) {
                Tap(cell->BoxGuide->gameObject());
                RedrawSlots();
                return;
            }
        }
        FAIL() << "no slot takes the decoration";
    }

    // Members are destroyed in reverse order, so the save environment, declared first, outlasts
    // the runtime and the game root.
    testing_support::SaveTestEnv env;
    RecordingAnalytics analytics;
    engine::Runtime runtime;
    // Optional because Start builds it and the destructor body tears it down early, ahead of the
    // other members.
    std::optional<game::GameRoot> root;
    TutorialViewController* controller = nullptr;
    engine::Widget* purchaseStore = nullptr;
    engine::Widget* decoButton = nullptr;
    engine::Widget* resourceGuide = nullptr;
    // The slot number is kept beside the cell because Set needs it at every redraw.
    struct SlotCell {
        screens::VillageDecorationCell* cell;
        int32_t slot;
    };
    std::vector<SlotCell> slots;
    std::vector<bool> lockedLog;
    framework::HookHandles targets;
    framework::HookHandle locks;
};

// The state number climbs from 0 to 5 and then to finished. Each block waits for the highlight,
// taps the real widget and waits for the next number.
TEST_F(TutorialViewsTest, AFreshGamePlaysTheTutorialThroughTheViewsIntoOrdinaryPlay) {
    ASSERT_NO_FATAL_FAILURE(Start(0));
    ASSERT_TRUE(Until([] { return State() == 1; }, 60.0f)) << "the captain's opening";
    EXPECT_EQ(lockedLog, std::vector<bool>{true});

    // Opening the store purchase popup.
    ASSERT_TRUE(Until([this] { return HoleTarget(TutorialTarget::PurchaseStoreButton) != nullptr; }));
    Tap(purchaseStore->gameObject());
    ASSERT_TRUE(Until([] { return State() == 2; }));

    // Too few points: the message over the resource panel, then closing the popup. With the
    // popup closed meanwhile, the action waits for it to be open again.
    ui::HeroStorePurchasePopup::Instance()->CanClosePopup = true;
    ui::HeroStorePurchasePopup::Instance()->ClosePopup();
    TapMessage();
    // An absence cannot be waited for with Until, so two seconds pass in which the mask would have
    // had time to appear.
    Seconds(2.0f);
    EXPECT_FALSE(Highlighting());
    EXPECT_EQ(State(), 2);
    ui::PopupManager::CreatePopup(ui::ZrPopupType::HeroStorePurchasePopup);
    ASSERT_TRUE(Until([this] { return HoleTarget(TutorialTarget::HeroStorePopupClose) != nullptr; }));
    EXPECT_TRUE(ui::HeroStorePurchasePopup::Instance()->CanClosePopup);
    Tap(ui::HeroStorePurchasePopup::Instance()->CloseButton->gameObject());
    ASSERT_TRUE(Until([] { return State() == 3; }));

    // One decoration for each layer, picked in the shop and placed in the village.
    ASSERT_TRUE(Until([this] { return HoleTarget(TutorialTarget::DecoButton) != nullptr; }));
    Tap(decoButton->gameObject());
    const TutorialTarget picks[] = {TutorialTarget::DecoFrontFirstCellTopSlot,
                                    TutorialTarget::DecoBackFirstCellTopSlot,
                                    TutorialTarget::DecoSkyFirstCellTopSlot};
    // The shop is hidden while a decoration is placed and shown again afterwards, so the three
    // picks go through one open popup.
    for (TutorialTarget pick : picks) {
        // The slot's buy face shows once it finds the price paid by the tutorial affordable.
        ASSERT_TRUE(Until([this, pick] {
            engine::Widget* slot = HoleTarget(pick);
            return slot != nullptr && slot->gameObject()->ActiveInHierarchy();
        })) << static_cast<int>(pick);
        Tap(HoleTarget(pick)->gameObject());
        // The instance is still dereferenced here: picking hides the popup without destroying it.
        ASSERT_TRUE(
            Until([] { return !ui::DecorationPurchasePopup::Instance()->gameObject()->ActiveSelf(); }));
        Seconds(0.5f);
        // The wrapper stops the test if no slot shows its arrow; otherwise the loop would go on
        // with nothing placed.
        ASSERT_NO_FATAL_FAILURE(TapFreeSlot());
        ASSERT_TRUE(ui::DecorationPurchasePopup::Instance()->gameObject()->ActiveSelf());
    }
    EXPECT_GT(game::DecorationStatus::Front().DecorationPoint(), 0);
    ASSERT_TRUE(Until([this] { return HoleTarget(TutorialTarget::DecoPopupClose) != nullptr; }));
    Tap(ui::DecorationPurchasePopup::Instance()->CloseButton->gameObject());
    ASSERT_TRUE(Until([] { return State() == 4; }));

    // The second store.
    ASSERT_TRUE(Until([this] { return HoleTarget(TutorialTarget::PurchaseStoreButton) != nullptr; }));
    Tap(purchaseStore->gameObject());
    ASSERT_TRUE(Until([this] { return HoleTarget(TutorialTarget::HeroStorePopupFirstCell) != nullptr; }));
    // The resolved target is a plain widget, so the cell is fetched from the same game object to
    // reach its purchase button.
    auto* cell =
        dynamic_cast<ui::HeroStorePurchasePopupCell*>(HoleTarget(TutorialTarget::HeroStorePopupFirstCell)
                                                          ->gameObject()
                                                          ->GetComponent<ui::HeroStorePurchasePopupCell>());
    ASSERT_NE(cell, nullptr);
    Tap(cell->PurchaseButton.Get());
    // Checked without waiting: the purchase is done within the two frames of the tap.
    EXPECT_EQ(game::HeroStoreStatus::GetOpenedTowerNumber(), 2);
    ASSERT_TRUE(Until([this] { return HoleTarget(TutorialTarget::HeroStorePopupClose) != nullptr; }));
    Tap(ui::HeroStorePurchasePopup::Instance()->CloseButton->gameObject());
    ASSERT_TRUE(Until([] { return State() == 5; }));

    for (int i = 0; i < 3; ++i) {
        TapMessage();
    }
    ASSERT_TRUE(Until([] { return game::TutorialModel::Finished(); }));
    Seconds(0.2f);
    EXPECT_EQ(lockedLog, (std::vector<bool>{true, false}));
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events.back().first, "Tutorial");
    EXPECT_EQ(analytics.events.back().second, (framework::Analytics::Parameters{{"Finished", 1}}));
    // The controller is gone once the tutorial has finished, so helpers that read the controller
    // member have no use past this point.
    EXPECT_EQ(TutorialViewController::Instance(), nullptr);

    ASSERT_TRUE(Until([] { return game::BattleModel::Dungeon().InDungeon().size() >= 2; }, 60.0f))
        << "heroes walk from their stores into the dungeon";
}

// Starting at step 2, the game must reach 3 without a tap, since the message and the popup closing
// of that step belong to the earlier run. The empty dungeon shows that the captain's opening was
// not played again.
TEST_F(TutorialViewsTest, ARestartedGameGoesOnAtItsSavedStepWithoutTheOpening) {
    // A game saved while too few points were shown goes on with the decorations.
    ASSERT_NO_FATAL_FAILURE(Start(2));
    ASSERT_TRUE(Until([this] { return HoleTarget(TutorialTarget::DecoButton) != nullptr; }));
    EXPECT_EQ(State(), 3);
    EXPECT_TRUE(game::BattleModel::Dungeon().InDungeon().empty()) << "no captain's opening";
    EXPECT_EQ(lockedLog, std::vector<bool>{true});
}

// Starts at 6, past the last step of the full run, and drives a mask of its own with Show.
// Positions are checked after a Frame, because the mask follows its target as frames pass.
TEST_F(TutorialViewsTest, TheMaskKeepsItsHoleOverAMovingTargetWithTheRewardOnTheFarSide) {
    ASSERT_NO_FATAL_FAILURE(Start(6));
    engine::GameObject* area = engine::GameObject::Find("PopupPanel");
    ui::TutorialActionBG* mask = ui::TutorialActionBG::Build(area, "Mask");
    engine::Widget* target = Button(area, "Target", 100, -200, nullptr);
    mask->Show(target, 30, std::string("See the points"), nullptr);
    Frame();
    // The target is 100 by 80 around (100, -200), so the hole spans x 50 to 150 and y -240 to
    // -160. Left sits at its lower left corner and Top at its upper left.
    EXPECT_EQ(mask->Left->transform()->LocalPosition(), (engine::Vector3{50, -240, 0}));
    EXPECT_EQ(mask->Top->transform()->LocalPosition(), (engine::Vector3{50, -160, 0}));
    EXPECT_TRUE(mask->RewardPanelUpper->ActiveSelf());  // a target in the lower half
    EXPECT_EQ(mask->RewardUpper->Text(), "x 30");
    // The badge lies wholly above the hole's top edge, clear of the target.
    auto* badge =
        mask->RewardPanelUpper->transform()->Find("Badge")->gameObject()->GetComponent<engine::Sprite>();
    // Panel y plus badge y gives the badge's centre, and taking off half its height gives its
    // lower edge, which may not fall below the hole's top at -160.
    EXPECT_GE(mask->RewardPanelUpper->transform()->LocalPosition().y + badge->transform()->LocalPosition().y -
                  badge->Height() / 2.0f,
              -160.0f);
    EXPECT_EQ(mask->SubMessage->Text(), "See the points");

    target->transform()->SetLocalPosition({-300, 150, 0});
    Frame();
    // Around (-300, 150) the hole spans x -350 to -250 and y 110 to 190, and the pieces take its
    // corners.
    EXPECT_EQ(mask->Left->transform()->LocalPosition(), (engine::Vector3{-350, 110, 0}));
    EXPECT_EQ(mask->Right->transform()->LocalPosition(), (engine::Vector3{-250, 190, 0}));
    EXPECT_EQ(mask->Bottom->transform()->LocalPosition(), (engine::Vector3{-250, 110, 0}));
    // Eight units right of the hole's edge, -250 + 8 = -242, at the target's own height.
    EXPECT_EQ(mask->SubMessagePanel->transform()->LocalPosition(), (engine::Vector3{-242, 150, 0}));
    // Near the right edge the sub-message goes to the hole's left, on the screen.
    target->transform()->SetLocalPosition({560, -200, 0});
    Frame();
    // The hole spans x 510 to 610. On its right the 360-wide panel would run from 618 to 978, far
    // beyond half the 1280 width set in the constructor, so it goes left and starts at 510 - 8 -
    // 360 = 142.
    EXPECT_EQ(mask->SubMessagePanel->transform()->LocalPosition(), (engine::Vector3{510 - 8 - 360, -200, 0}));

    // A reward of 0 hides both reward panels, and Show does so itself: no frame runs before the
    // checks.
    mask->Show(target, 0, std::nullopt, nullptr);
    EXPECT_FALSE(mask->RewardPanelUpper->ActiveSelf());
    EXPECT_FALSE(mask->RewardPanelLower->ActiveSelf());
}

}  // namespace
