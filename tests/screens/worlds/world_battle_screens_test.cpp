// The world maps' battle screens in the main scene, entered through the screen changer from a
// fresh save on a server clock the test sets: the screen, its road and units, the give-up
// question, the second world's result with its repeat countdown into the next village, and
// where and in what order the battle's figures draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "battleview/formations/formation_guide.h"
#include "battleview/units/skeleton_view.h"
#include "battleview/units/unit_hp_bar.h"
#include "battleview/worlds/world_battle_result.h"
#include "battleview/worlds/world_battle_view.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_walk.h"
#include "framework/hooks/hook_handle.h"
#include "framework/text/text_manager.h"
#include "game/battle/battle_stage.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/unit.h"
#include "game/battle/unit_view_port.h"
#include "game/battle/world_server_clock.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "game/battle/worlds/world_battle_model.h"
#include "game/ports/world_battle_view_port.h"
#include "screens/changer/mode_screens.h"
#include "screens/changer/screen_changer.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "tests/screens/worlds/world_battles_reset.h"
#include "tests/support/scoped_random.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/root/screen_changes.h"

namespace {

using battleview::SecondWorldBattleResult;
using battleview::WorldBattleViewController;
using engine::RectF;
using game::WorldMap;

RectF Union(const RectF& a, const RectF& b) {
    if (a.w <= 0 && a.h <= 0) {
        return b;
    }
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    return {left, top, std::max(a.XMax(), b.XMax()) - left, std::max(a.YMax(), b.YMax()) - top};
}

// What the camera showing a world battle screen draws, in the order it draws it, each thing's
// box in screen pixels (y down).
class DrawnScreen {
public:
    explicit DrawnScreen(engine::Component& screen) {
        engine::UICamera* camera = engine::UICamera::FindFor(screen.transform());
        const int w = engine::Screen::Width();
        const int h = engine::Screen::Height();
        m_screen = {0, 0, static_cast<float>(w), static_cast<float>(h)};
        const engine::Affine2D toScreen =
            camera->WorldToScreen(w, h) * engine::ParentToWorld(camera->gameObject());
        m_items = engine::WalkUI(camera->gameObject(), toScreen, {.screen = {0, 0, w, h}});
        // The formations' guides mark their areas and draw nothing.
        std::erase_if(m_items, [](const engine::WalkItem& item) {
            return dynamic_cast<battleview::GuideWidget*>(item.drawable) != nullptr;
        });
        m_camera = camera;
    }

    const RectF& Screen() const { return m_screen; }
    // The draw's place in the order, or -1 when it does not draw.
    int OrderOf(const engine::Drawable* drawable) const {
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (m_items[i].drawable == drawable) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    RectF BoxOf(int order) const {
        const engine::WalkItem& item = m_items[static_cast<size_t>(order)];
        return item.localToScreen.MapRect(*item.drawable->LocalBounds());
    }
    // Everything drawn on or below the object, as one box (none when nothing draws there).
    std::optional<RectF> BoxUnder(const engine::Transform* object) const {
        std::optional<RectF> box;
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (m_items[i].object->transform()->IsChildOf(object)) {
                box = Union(box.value_or(RectF{}), BoxOf(static_cast<int>(i)));
            }
        }
        return box;
    }
    // The draws below the object, by their places in the order.
    std::vector<int> OrdersUnder(const engine::Transform* object) const {
        std::vector<int> orders;
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (m_items[i].object->transform()->IsChildOf(object)) {
                orders.push_back(static_cast<int>(i));
            }
        }
        return orders;
    }
    template <typename T>
    bool Is(int order) const {
        return dynamic_cast<const T*>(m_items[static_cast<size_t>(order)].drawable) != nullptr;
    }
    engine::PointF OnScreen(const engine::Vector3& world) const {
        return m_camera->WorldToScreenPoint({world.x, world.y});
    }

private:
    engine::UICamera* m_camera = nullptr;
    RectF m_screen;
    std::vector<engine::WalkItem> m_items;
};

class WorldBattleScreensTest : public screenstest::MainScreenFixture {
protected:
    void SetUp() override {
        game::WorldServerClock::Set([this] { return serverSecond; });
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    void TearDown() override { worldstest::ResetWorldBattles(); }

    static game::SecondWorldBattleModel& Second() { return game::BattleModel::SecondWorld(); }
    static WorldBattleViewController& View(WorldMap map) { return *WorldBattleViewController::Of(map); }
    static SecondWorldBattleResult& Result() {
        return *dynamic_cast<SecondWorldBattleResult*>(View(WorldMap::Second).Result.Get());
    }
    static bool Changing() { return screens::ScreenChanger::Instance()->IsChanging(); }
    void Settle() {
        ASSERT_TRUE(Until([] { return !Changing(); }));
    }

    // Through the first map, as the player comes, into the stage's or the village's battle.
    void Enter(WorldMap map, int32_t stage) {
        ui::ScreenChanges& changes = ui::ScreenChanges::Instance();
        ASSERT_TRUE(changes.enterWorldSubjugationLobby());
        ASSERT_NO_FATAL_FAILURE(Settle());
        if (map == WorldMap::First) {
            ASSERT_TRUE(changes.enterWorldBattle(stage));
        } else {
            ASSERT_TRUE(changes.firstToSecondWorld());
            ASSERT_NO_FATAL_FAILURE(Settle());
            ASSERT_TRUE(changes.secondWorldBattleEnter(stage));
        }
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_TRUE(View(map).Model().IsPlaying);
    }
    // The second world's battle stops and its panel shows a win.
    static void WinSecond() {
        Second().GiveUp();
        game::WorldBattleViewPort::Current().ShowResult(WorldMap::Second, true);
    }
    // The retries and exits the panel asks for; each retry answers the next of answers (then true).
    void RecordLeaving(std::vector<bool> answers) {
        retryAnswers = std::move(answers);
        ui::ScreenChanges& changes = ui::ScreenChanges::Instance();
        installed += changes.secondWorldBattleRetry.Install([this](int32_t stage) {
            const bool took = retryAnswers.empty() || retryAnswers.front();
            if (!retryAnswers.empty()) {
                retryAnswers.erase(retryAnswers.begin());
            }
            retries.push_back(stage);
            return took;
        });
        installed += changes.secondWorldBattleExit.Install([this] {
            ++exits;
            return true;
        });
    }
    static std::string Auto(const char* tail) { return framework::TextManager::Get("AutoMode") + tail; }

    std::optional<int64_t> serverSecond = 1798534800;
    std::vector<bool> retryAnswers;
    std::vector<int32_t> retries;
    int exits = 0;
    framework::HookHandles installed;
};

TEST_F(WorldBattleScreensTest, AFirstWorldBattleShowsItsScreenRoadAndUnitsAndAsksBeforeGivingUp) {
    ASSERT_NO_FATAL_FAILURE(Enter(WorldMap::First, 0));
    WorldBattleViewController& view = View(WorldMap::First);
    EXPECT_TRUE(view.gameObject()->ActiveSelf());
    EXPECT_FALSE(view.Result->gameObject()->ActiveSelf());
    EXPECT_FALSE(View(WorldMap::Second).gameObject()->ActiveSelf());
    const std::string road = view.RoadImage->SpriteName();
    ASSERT_EQ(road.rfind("road_", 0), 0u) << road;
    EXPECT_LE(std::stoi(road.substr(5)), 20) << road;
    EXPECT_LE(view.MountainImage->transform()->LocalPosition().x, 0.0f);
    // Every unit stands in the battle area its formations are laid out in.
    const engine::Transform* area = view.HeroPositionGuide->Parent();
    size_t units = 0;
    for (const auto& list : {view.Model().AliveHeros(), view.Model().AliveEnemies()}) {
        for (const auto& unit : list) {
            ASSERT_TRUE(unit->View());
            EXPECT_EQ(unit->View()->Parent(), area);
            ++units;
        }
    }
    EXPECT_GT(units, 1u);

    Tap(view.transform()->Find("ExitButton")->gameObject());
    ui::YesOrNoPopup* first = ui::YesOrNoPopup::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    view.OnTouchExit();
    EXPECT_EQ(ui::YesOrNoPopup::Instance(), first) << "one question at a time";
    first->ClosePopup();
    Frames(30);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(view.Model().IsPlaying);
    view.OnTouchExit();
    ASSERT_NE(ui::YesOrNoPopup::Instance(), nullptr);
    ui::YesOrNoPopup::Instance()->OnTouchYes();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(view.Model().IsPlaying);
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_FALSE(view.gameObject()->ActiveSelf());
}

TEST_F(WorldBattleScreensTest,
       AVillageShowsItsNumberBossAndRepeatSwitchAndAWinWithoutANextVillageOffersNone) {
    ASSERT_NO_FATAL_FAILURE(Enter(WorldMap::Second, 0));
    WorldBattleViewController& view = View(WorldMap::Second);
    EXPECT_EQ(view.CurrentStage->Text(), framework::TextManager::Get("Stage", 1));
    const std::string road = view.RoadImage->SpriteName();
    EXPECT_GE(std::stoi(road.substr(5)), 21) << road;
    ASSERT_TRUE(Second().Boss());
    EXPECT_EQ(Second().Boss()->View()->Position(), view.BossPosition->LocalPosition());
    ASSERT_TRUE(view.RepeatMode->gameObject()->ActiveSelf());
    EXPECT_FALSE(view.RepeatMode->Value());
    view.RepeatMode->Touch();
    EXPECT_TRUE(Second().RepeatMode);

    // No clock: no later village can be entered.
    serverSecond.reset();
    WinSecond();
    EXPECT_TRUE(Result().gameObject()->ActiveSelf());
    EXPECT_TRUE(Result().WinTitle->ActiveSelf());
    EXPECT_EQ(Result().ResultLabel->Text(), framework::TextManager::Get("WorldBattleSucceed"));
    EXPECT_FALSE(view.RepeatMode->gameObject()->ActiveSelf());
    EXPECT_FALSE(Result().RepeatModePanel->ActiveSelf());
    EXPECT_FALSE(Second().RepeatMode);
}

TEST_F(WorldBattleScreensTest, RepeatCountsDownDropsTheThrowAndEntersTheNextVillageOnceAfterARefusal) {
    ASSERT_NO_FATAL_FAILURE(Enter(WorldMap::Second, 0));
    RecordLeaving({false});
    bool thrown = false;
    game::WorldBattleViewPort::Current().SetScheduledJob(WorldMap::Second, [&thrown] { thrown = true; });
    Second().RepeatMode = true;
    WinSecond();
    ASSERT_TRUE(Result().RepeatModePanel->ActiveSelf());
    ASSERT_EQ(Result().NextStage(), 1);
    EXPECT_TRUE(game::WorldBattleViewPort::Current().OfferNextBattle(1, 5.0f)) << "the panel takes the entry";
    std::vector<std::string> labels;
    for (float t = 0; t < 7.0f; t += kFrame) {
        Frame();
        if (labels.empty() || labels.back() != Result().RepeatMode->Label->Text()) {
            labels.push_back(Result().RepeatMode->Label->Text());
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{Auto(" (5)"), Auto(" (4)"), Auto(" (3)"), Auto(" (2)"),
                                                Auto(" (1)"), Auto(" (0)")}));
    EXPECT_EQ(retries, (std::vector<int32_t>{1, 1})) << "asked again after the refusal, then no more";
    EXPECT_FALSE(screens::ModeScreens::Instance().takeScheduledJob(WorldMap::Second));
    EXPECT_FALSE(thrown);
    EXPECT_EQ(exits, 0);
}

TEST_F(WorldBattleScreensTest, OkDuringTheCountdownReturnsToTheMapWithRepeatOff) {
    ASSERT_NO_FATAL_FAILURE(Enter(WorldMap::Second, 0));
    RecordLeaving({});
    Second().RepeatMode = true;
    WinSecond();
    ASSERT_TRUE(Result().CanDoRepeat());
    Seconds(2.5f);
    EXPECT_EQ(Result().RepeatMode->Label->Text(), Auto(" (3)"));
    Result().OnTouchOk();
    Seconds(4.0f);
    EXPECT_FALSE(Second().RepeatMode);
    EXPECT_FALSE(Result().gameObject()->ActiveSelf());
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(retries.empty());
}

// Every figure of a world battle (heroes, enemies, the second world's boss) draws whole in front
// of the sky, mountains and road, with its feet on the road and its HP bar right under them, on
// the screen and clear of the gauges, the give-up button, the village's number and the repeat
// switch; so would it anywhere its formation may put it (any range, count and jitter). A few
// seconds in, whatever the battle draws (missiles, damage numbers) is in front of the road too,
// and a stunned hero's stars draw over the figures.
class WorldBattleFiguresTest : public WorldBattleScreensTest, public testing::WithParamInterface<WorldMap> {
protected:
    // A figure's drawn box (its body and its HP bar) as offsets from its feet.
    struct Figure {
        engine::PointF feet;
        RectF reach;
    };

    void ExpectStandsWell(const engine::PointF& feet, const RectF& reach, const std::string& what) const {
        EXPECT_TRUE(road.Contains(feet.x, feet.y))
            << what << " stands off the road at " << feet.x << "," << feet.y;
        const RectF box{feet.x + reach.x, feet.y + reach.y, reach.w, reach.h};
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.XMax() <= drawn->Screen().XMax() &&
                    box.YMax() <= drawn->Screen().YMax())
            << what << " leaves the screen at " << feet.x << "," << feet.y;
        for (const auto& [name, control] : controls) {
            EXPECT_FALSE(box.Overlaps(control))
                << what << " at " << feet.x << "," << feet.y << " covers " << name;
        }
    }

    // Draws the screen again and finds its road and controls.
    void Look(WorldBattleViewController& view) {
        drawn.emplace(view);
        const int mountain = drawn->OrderOf(view.MountainImage.Get());
        roadOrder = drawn->OrderOf(view.RoadImage.Get());
        ASSERT_GE(mountain, 0);
        ASSERT_GT(roadOrder, mountain);
        road = drawn->BoxOf(roadOrder);
        controls.clear();
        for (const char* name :
             {"HeroHPGuage", "EnemyHPGuage", "ExitButton", "CurrentStage", "RepeatModeSwitch"}) {
            const engine::Transform* control = view.transform()->Find(name);
            if (const std::optional<RectF> box =
                    control != nullptr ? drawn->BoxUnder(control) : std::nullopt) {
                controls.emplace_back(name, *box);
            }
        }
    }

    // The unit's figure as drawn: in front of the road, its bar right under its feet.
    Figure Drawn(game::Unit& unit) const {
        const engine::Transform* figure = unit.View()->ViewTransform();
        auto* skeleton = dynamic_cast<battleview::SkeletonView*>(unit.View()->SkeletonView());
        EXPECT_TRUE(figure != nullptr && skeleton != nullptr) << unit.Name();
        if (figure == nullptr || skeleton == nullptr) {
            return {};
        }
        const int body = drawn->OrderOf(skeleton->Skeleton());
        EXPECT_GT(body, roadOrder) << unit.Name() << " draws behind the road";
        for (const int part : drawn->OrdersUnder(figure)) {
            EXPECT_GT(part, roadOrder) << "what hangs on " << unit.Name() << " draws behind the road";
        }
        const engine::PointF feet = drawn->OnScreen(figure->Position());
        RectF box = body >= 0 ? drawn->BoxOf(body) : RectF{feet.x, feet.y, 0, 0};
        if (const auto* bar = figure->gameObject()->GetComponentInChildren<battleview::UnitHPBarParts>()) {
            const std::optional<RectF> barBox = drawn->BoxUnder(bar->Frame->transform());
            EXPECT_TRUE(barBox && barBox->y >= feet.y && barBox->y <= feet.y + 16.0f)
                << unit.Name() << "'s HP bar is not under its feet";
            box = barBox ? Union(box, *barBox) : box;
        }
        return {feet, {box.x - feet.x, box.y - feet.y, box.w, box.h}};
    }

    std::optional<DrawnScreen> drawn;
    int roadOrder = -1;
    RectF road;
    std::vector<std::pair<std::string, RectF>> controls;
};

TEST_P(WorldBattleFiguresTest, StandWholeOnTheRoadInFrontOfTheBackdropAndClearOfTheControls) {
    const WorldMap map = GetParam();
    ASSERT_NO_FATAL_FAILURE(Enter(map, 0));
    WorldBattleViewController& view = View(map);
    ASSERT_NO_FATAL_FAILURE(Look(view));
    ASSERT_EQ(controls.size(), map == WorldMap::First ? 3u : 5u);
    // Each side's reach: the union of its figures' own.
    RectF reaches[2];
    size_t figures = 0;
    for (const bool heroes : {true, false}) {
        for (const auto& unit : heroes ? view.Model().AliveHeros() : view.Model().AliveEnemies()) {
            const Figure figure = Drawn(*unit);
            ExpectStandsWell(figure.feet, figure.reach, unit->Name());
            // The boss stands where the screen puts it, not in the formation.
            if (map == WorldMap::First || unit != Second().Boss()) {
                RectF& reach = reaches[heroes ? 0 : 1];
                reach = Union(reach, figure.reach);
            }
            ++figures;
        }
    }
    ASSERT_GT(figures, 1u);

    // Anywhere the formations may put a figure: every range and count, at each corner of the jitter.
    const engine::Transform* area = view.HeroPositionGuide->Parent();
    const auto onScreen = [&](const engine::Vector3& local) {
        return drawn->OnScreen(area->TransformPoint(local));
    };
    const float far = 1.0e6f;
    for (const auto& [x, y] : {std::pair{-far, -far}, {-far, far}, {far, -far}, {far, far}}) {
        for (int32_t n = 1; n <= 13; ++n) {
            for (int32_t range = 0; range < 9; ++range) {
                for (int32_t i = 0; i < n; ++i) {
                    testing_support::ScopedRandom jitter({}, {x, y});
                    ExpectStandsWell(onScreen(view.HeroPositionGuide->GetPosition(range, n, i)), reaches[0],
                                     "a hero of range " + std::to_string(range + 1));
                    if (HasFailure()) {
                        return;
                    }
                }
            }
        }
        for (int32_t total = 1; total <= 50; ++total) {
            for (int32_t i = 0; i < total; ++i) {
                testing_support::ScopedRandom jitter({}, {x, y});
                ExpectStandsWell(onScreen(view.EnemyPositionGuide->GetPosition(i, total)), reaches[1],
                                 "enemy " + std::to_string(i) + " of " + std::to_string(total));
                if (HasFailure()) {
                    return;
                }
            }
        }
    }

    Seconds(3.0f);
    ASSERT_NO_FATAL_FAILURE(Look(view));
    for (const int order : drawn->OrdersUnder(area)) {
        EXPECT_GT(order, roadOrder) << "the battle draws behind the road";
        for (const auto& [name, control] : controls) {
            EXPECT_FALSE(drawn->BoxOf(order).Overlaps(control)) << "the battle covers " << name;
        }
    }

    // A stunned hero's stars rise over every figure.
    ASSERT_FALSE(view.Model().AliveHeros().empty());
    game::UnitViewPort* stunned = view.Model().AliveHeros().front()->View().get();
    const std::shared_ptr<void> stars = game::WorldBattleViewPort::Current().MakeStunEffect(stunned);
    Seconds(0.5f);
    ASSERT_NO_FATAL_FAILURE(Look(view));
    int lastBody = -1;
    for (const auto& list : {view.Model().AliveHeros(), view.Model().AliveEnemies()}) {
        for (const auto& unit : list) {
            auto* skeleton = dynamic_cast<battleview::SkeletonView*>(unit->View()->SkeletonView());
            lastBody = std::max(lastBody, skeleton != nullptr ? drawn->OrderOf(skeleton->Skeleton()) : -1);
        }
    }
    size_t shown = 0;
    for (const int order : drawn->OrdersUnder(stunned->ViewTransform())) {
        if (drawn->Is<engine::ParticleSystem>(order)) {
            EXPECT_GT(order, lastBody) << "the stars draw behind a figure";
            ++shown;
        }
    }
    EXPECT_GT(shown, 0u);
}

INSTANTIATE_TEST_SUITE_P(BothMaps, WorldBattleFiguresTest,
                         testing::Values(WorldMap::First, WorldMap::Second));

}  // namespace
