// The dungeon half of the main screen over a fresh game: taps in the dungeon pay touch gold and
// count the missions, taps elsewhere or under a popup do nothing, the auto-touch buff taps by
// itself, the dungeon gives the fight its geometry, the hidden-time banner shows its amounts,
// and the boss booking button follows the floor, the cool-down and the dungeon's booking.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battleview/drops/hero_fragment_banner.h"
#include "battleview/drops/soul_drop.h"
#include "battleview/units/hero_unit_view.h"
#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/util/util.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/dungeon/dungeon_battle_policy_repeat.h"
#include "game/battle/hero.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/achievement_status.h"
#include "game/progression/buff_model.h"
#include "game/town/decoration_status.h"
#include "game/town/dungeon_deco_model.h"
#include "game/town/dungeon_deco_types.h"
#include "screens/dungeon/dungeon_boss_book_button.h"
#include "screens/dungeon/dungeon_deco_view_controller.h"
#include "screens/dungeon/dungeon_hide_reward_view.h"
#include "tests/screens/dungeon/dungeon_screen_fixture.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/toast_popup.h"

namespace screenstest {
namespace {

using screens::DungeonViewController;

// The tests compare this before and after a step, never with a fixed sum.
int64_t Gold() {
    return game::ZrResource::Value(game::ZrResourceTypes::Gold);
}

// The area is a rectangle from -1550 to 0 across and from 0 to 800 up, with its edges included.
TEST(DungeonTouchArea, TheEdgesCountAndOneUnitOutsideDoesNot) {
    struct Case {
        float x;
        float y;
        bool inside;
    };
    // Each outside point breaks a single bound by one unit and lies well within the others, so a
    // failure names the bound that is wrong.
    const Case cases[] = {{-1550, 0, true}, {0, 800, true},    {-775, 400, true}, {-1551, 400, false},
                          {1, 400, false},  {-775, -1, false}, {-775, 801, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(DungeonViewController::InTouchArea({c.x, c.y, 0.0f}), c.inside) << c.x << ", " << c.y;
    }
}

TEST_F(DungeonScreenTest, ATapInTheDungeonPaysGoldAndCountsTheMissionsOnceATapOutsideDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Touch gold pays at most one tap a quarter second.
    Seconds(0.3f);
    // Read after the pause, so the limit on paid taps cannot be what stops the first tap.
    const int64_t gold = Gold();
    const int32_t touches = game::AchievementStatus::Instance().TouchGoldCount.Value();

    // The village half (the upper one) is not the dungeon's.
    TapAt(640.0f, 180.0f);
    // Neither the gold nor the mission count may move: the area is checked before anything is paid
    // or counted.
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(game::AchievementStatus::Instance().TouchGoldCount.Value(), touches);

    TapAt(300.0f, 560.0f);
    EXPECT_GT(Gold(), gold) << "a paid tap earns the tap's gold";
    EXPECT_EQ(game::AchievementStatus::Instance().TouchGoldCount.Value(), touches + 1);

    // A finger held down counts in its first frame only.
    Seconds(0.3f);
    const int64_t afterOne = Gold();
    // The press is held for 30 frames, about half a second. That is longer than the quarter second
    // between paid taps, so the limit alone would not prevent a second one. Only counting the
    // first frame of a touch keeps the total at two.
    engine::Input::InjectTouch(0, {500.0f, 600.0f}, engine::TouchPhase::Began);
    Frames(30);
    engine::Input::InjectTouch(0, {500.0f, 600.0f}, engine::TouchPhase::Ended);
    Frame();
    EXPECT_EQ(game::AchievementStatus::Instance().TouchGoldCount.Value(), touches + 2);
    EXPECT_GT(Gold(), afterOne);

    // Under a popup taps do nothing.
    ASSERT_NE(ui::PopupManager::CreatePopup(ui::ZrPopupType::ConfirmPopup), nullptr);
    Frames(30);
    // With the pause over, only the popup can be the reason that the next tap pays nothing.
    Seconds(0.3f);
    const int64_t beforePopup = Gold();
    TapAt(300.0f, 560.0f);
    EXPECT_EQ(Gold(), beforePopup);
    EXPECT_EQ(game::AchievementStatus::Instance().TouchGoldCount.Value(), touches + 2);
}

// Guards against reading a finger's state just once a frame: the press and the release are both in
// before the frame runs, so a check of whether the finger is down now would miss the tap.
TEST_F(DungeonScreenTest, QuickClicksPressedAndReleasedWithinOneFrameAreEachPaid) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Seconds(0.3f);
    const int32_t touches = game::AchievementStatus::Instance().TouchGoldCount.Value();
    constexpr int kClicks = 15;
    for (int i = 0; i < kClicks; ++i) {
        // A touchpad's tap: the press and the release arrive before one frame; then the pause
        // the touch gold asks between two paid taps.
        const int64_t before = Gold();
        engine::Input::InjectTouch(0, {300.0f + 10.0f * i, 560.0f}, engine::TouchPhase::Began);
        engine::Input::InjectTouch(0, {300.0f + 10.0f * i, 560.0f}, engine::TouchPhase::Ended);
        Frame();
        EXPECT_GT(Gold(), before) << "click " << i;
        // Longer than the quarter second the touch gold asks for, so each of the fifteen clicks
        // can be paid.
        Seconds(0.3f);
    }
    EXPECT_EQ(game::AchievementStatus::Instance().TouchGoldCount.Value(), touches + kClicks);

    // Two clicks of the same finger within one frame are two taps.
    const int32_t beforeDouble = game::AchievementStatus::Instance().TouchGoldCount.Value();
    // Only the count is checked for this pair. Both taps fall within the quarter second that
    // allows one payment, yet the mission counts both.
    for (int i = 0; i < 2; ++i) {
        engine::Input::InjectTouch(0, {400.0f, 560.0f}, engine::TouchPhase::Began);
        engine::Input::InjectTouch(0, {400.0f, 560.0f}, engine::TouchPhase::Ended);
    }
    Frame();
    EXPECT_EQ(game::AchievementStatus::Instance().TouchGoldCount.Value(), beforeDouble + 2);
}

TEST_F(DungeonScreenTest, TheAutoTouchBuffTapsByItselfEvenUnderAPopup) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const int32_t touches = game::AchievementStatus::Instance().TouchGoldCount.Value();
    const int64_t gold = Gold();
    // A second without the buff shows that gold does not rise by itself here, so the rise measured
    // later can be put down to the automatic taps.
    Seconds(1.0f);
    EXPECT_EQ(Gold(), gold) << "no buff, no taps";

    game::BuffModel::AddTime(game::BuffTypes::AutoTouch, 60.0f);
    // A player's taps are ignored under a popup. Opening one here shows that the automatic taps do
    // not go through that check.
    ASSERT_NE(ui::PopupManager::CreatePopup(ui::ZrPopupType::ConfirmPopup), nullptr);
    Seconds(2.0f);
    EXPECT_GT(Gold(), gold);
    EXPECT_EQ(game::AchievementStatus::Instance().TouchGoldCount.Value(), touches)
        << "automatic taps are not the player's";
}

TEST_F(DungeonScreenTest, TheFightTakesItsSpotsAndHitPointsFromTheDungeon) {
    ASSERT_NO_FATAL_FAILURE(Start());
    DungeonViewController& view = *screen.view;
    // The hero zone is cut into ten columns counted back from its near edge. Position 1 lies
    // within the first tenth and position 3 between two and three tenths away.
    const float tenth = game::DungeonViewPort::HeroZoneWidth / 10.0f;
    // The spots are drawn at random, so the bounds are tested over many draws. The 0.01 allows for
    // float rounding.
    for (int i = 0; i < 50; ++i) {
        const engine::Vector3 first = view.GetBattlePosition(1);
        EXPECT_LE(first.x, game::DungeonViewPort::HeroZoneNearX + 0.01f);
        EXPECT_GE(first.x, game::DungeonViewPort::HeroZoneNearX - tenth - 0.01f);
        const engine::Vector3 third = view.GetBattlePosition(3);
        EXPECT_LE(third.x, game::DungeonViewPort::HeroZoneNearX - 2 * tenth + 0.01f);
        EXPECT_GE(third.x, game::DungeonViewPort::HeroZoneNearX - 3 * tenth - 0.01f);
        EXPECT_GE(third.y, game::DungeonViewPort::HeroZoneBottomY - 0.01f);
        EXPECT_LT(third.y, game::DungeonViewPort::HeroZoneBottomY + game::DungeonViewPort::HeroZoneHeight);
        // In the tutorial the height is limited further, to the lower half of the zone.
        const engine::Vector3 tutorial = view.GetBattlePositionForTutorial(1);
        EXPECT_LT(tutorial.y,
                  game::DungeonViewPort::HeroZoneBottomY + game::DungeonViewPort::HeroZoneHeight / 2);
    }
    // The hit zones are only worth asking about while a monster stands in the dungeon.
    ASSERT_TRUE(game::BattleModel::Dungeon().CurrentMonster());
    int widest = 0;
    // The test does not ask which zone is used for the current monster. The widest one gives a
    // bound that holds for each of them.
    for (const auto& zone : view.Hitzones) {
        widest = std::max(widest, zone->Width());
    }
    // The offset is measured from the middle and goes both ways: with a zone 200 wide, a range-1
    // hit may land up to 50 to either side.
    const float quarter = static_cast<float>(widest) * 0.25f;
    for (int i = 0; i < 50; ++i) {
        const engine::Vector3 hit = view.MonsterHitZoneRandomOffset(1);
        EXPECT_LE(std::abs(hit.x), quarter + 0.01f) << "a range-1 hit stays within a quarter of the zone";
        EXPECT_GT(hit.y, 0.0f);
    }
    EXPECT_EQ(view.MonsterPosition(), view.MonsterPositionTrans.Get());
    EXPECT_NE(view.EffectPanel(), nullptr);
    EXPECT_NE(view.MonsterHPBar(), nullptr);
    // The floor label reads the floor counted from 1.
    EXPECT_EQ(view.Floor->Text(), framework::TextManager::Get("Floor", 1));
}

TEST_F(DungeonScreenTest, TheHiddenTimeBannerShowsWhatWasEarnedAndNothingWithoutAReward) {
    ASSERT_NO_FATAL_FAILURE(Start());
    screens::DungeonHideRewardView& banner = *screen.hiddenReward;
    // With no reward flagged the call has to leave the panel hidden, not show a row of zeros.
    screens::DungeonHideRewardView::Show();
    EXPECT_FALSE(banner.Panel->ActiveSelf()) << "nothing gathered, no banner";

    // The flag decides whether the banner shows and the amounts only fill it. All of them are set
    // before Show, and the labels are read straight after it without a frame between.
    game::DungeonHideRewardModel::HasReward = true;
    game::DungeonHideRewardModel::Gold.SetValue(1234567);
    game::DungeonHideRewardModel::Pieces.SetValue(3);
    game::DungeonHideRewardModel::TowerKey.SetValue(1);
    game::DungeonHideRewardModel::RaidTicket.SetValue(0);
    screens::DungeonHideRewardView::Show();
    EXPECT_TRUE(banner.Panel->ActiveSelf());
    EXPECT_EQ(banner.Gold->Text(), framework::Util::ToAmountString(int64_t{1234567}));
    EXPECT_EQ(banner.Piece->Text(), "3");
    EXPECT_EQ(banner.Key->Text(), "1");
    // An amount of zero is written as "0" and not left out.
    EXPECT_EQ(banner.Ticket->Text(), "0");
    Seconds(1.0f);
    EXPECT_TRUE(banner.Panel->ActiveSelf()) << "the end of the slide-in leaves it shown";
    // Closing slides the banner out first, so the panel is off only after the second that follows.
    banner.OnTouchClose();
    Seconds(1.0f);
    EXPECT_FALSE(banner.Panel->ActiveSelf());
}

TEST_F(DungeonScreenTest, TheBookingButtonOpensAtTheBossFloorCountsDownAndFollowsTheDungeon) {
    ASSERT_NO_FATAL_FAILURE(Start());
    screens::DungeonBossBookButton& book = *screen.bookButton;
    game::CommonStatus& status = game::CommonStatus::Instance();
    game::DungeonBattleModel& dungeon = game::BattleModel::Dungeon();

    // The stored floor counts from 0, so 98 is the 99th floor, one short of where booking opens.
    status.DungeonFloor.SetValue(98);
    Frames(3);
    EXPECT_EQ(book.RemainTime->Text(), framework::TextManager::Get("NotOpened"));
    // A tap before the boss floor is reached must not book.
    book.BookChanged();
    EXPECT_FALSE(dungeon.BossBooked);

    status.DungeonFloor.SetValue(99);
    // The button follows the floor in its own frames, so the new value shows only after some have
    // passed.
    Frames(3);
    EXPECT_TRUE(book.FloorExceeded());
    EXPECT_TRUE(book.BossEnabledEffect->ActiveSelf());
    EXPECT_EQ(book.RemainTime->Text(), framework::TextManager::Get("CanBook"));
    // Booking rewrites the text at once, with no frame needed between the tap and the check.
    book.BookChanged();
    EXPECT_TRUE(dungeon.BossBooked);
    EXPECT_EQ(book.RemainTime->Text(), framework::TextManager::Get("Booked"));

    // The boss stage clears the dungeon's booking; afterwards one tap books again.
    book.EnterBossBattle();
    // The booking is cleared on the model, behind the button's back. If the button kept a booked
    // mark of its own, the next tap would undo a booking that no longer exists, and a second would
    // be needed to book.
    dungeon.BossBooked = false;
    book.ExitBossBattle();
    book.BookChanged();
    EXPECT_TRUE(dungeon.BossBooked) << "one tap after a boss stage books";
    // The same tap works as a switch: a second one takes the booking back.
    book.BookChanged();
    EXPECT_FALSE(dungeon.BossBooked);

    // 754 seconds are 12 * 60 + 34.
    EXPECT_EQ(screens::DungeonBossBookButton::CountdownText(754), "12 : 34");
}

TEST_F(DungeonScreenTest, RepeatModeShowsItsChancesAndExitButtonAndTheStunShowsForItsTime) {
    ASSERT_NO_FATAL_FAILURE(Start());
    DungeonViewController& view = *screen.view;
    game::DungeonBattleModel& dungeon = game::BattleModel::Dungeon();
    game::CommonStatus::Instance().DungeonFloor.SetValue(4);
    // Setting the flag directly redraws nothing, so UpdateFloor is called by hand after each
    // change of mode.
    dungeon.IsRepeatMode = true;
    view.UpdateFloor();
    EXPECT_TRUE(view.RepeatButton->ActiveSelf());
    EXPECT_EQ(view.Floor->Text(),
              framework::TextManager::Get("DungeonRepeatMode",
                                          game::DungeonBattlePolicyRepeat::RemainChance.Value()));
    // The stored floor 4 is written as 5 here too, as in the normal floor text below.
    EXPECT_EQ(view.RepeatButtonLabel->Text(), framework::TextManager::Get("ExitDungeonRepeatMode", 5));
    dungeon.IsRepeatMode = false;
    view.UpdateFloor();
    EXPECT_FALSE(view.RepeatButton->ActiveSelf());
    EXPECT_EQ(view.Floor->Text(), framework::TextManager::Get("Floor", 5));

    view.ShowStunEffect(1.0);
    // The stun lasts one second: it is looked at once at 0.5 and again at 1.2, clear of the end on
    // both sides.
    Seconds(0.5f);
    EXPECT_TRUE(view.StunEffect->ActiveSelf());
    Seconds(0.7f);
    EXPECT_FALSE(view.StunEffect->ActiveSelf());
}

TEST_F(DungeonScreenTest, BoughtDecorationsShowWithTheirChargeBarsAndOthersStayHidden) {
    ASSERT_NO_FATAL_FAILURE(Start());
    screens::DungenDecoViewController& decos = *screen.decorations;
    // Level 1 is what makes a decoration count as bought. The view does not learn of it until
    // CheckDecos reads the levels again.
    game::DecorationStatus::DungeonDecoLevel(static_cast<int32_t>(game::DungeonDecoTypes::StunHammer))
        ->SetValue(1);
    screen.view->CheckDecos();
    Frames(3);
    // The enum values index the view's parallel lists, so an object and its charge bar share one
    // index and the order of the enum must match the lists.
    const size_t hammer = static_cast<size_t>(game::DungeonDecoTypes::StunHammer);
    const size_t turret = static_cast<size_t>(game::DungeonDecoTypes::Turret1);
    EXPECT_TRUE(decos.Decos[hammer]->ActiveSelf());
    EXPECT_TRUE(decos.IsActivated(hammer));
    EXPECT_EQ(decos.Decos[hammer]->GetComponent<engine::Sprite>()->SpriteName(),
              game::DungeonDecoModel::SpriteName(game::DungeonDecoTypes::StunHammer));
    EXPECT_FALSE(decos.Decos[turret]->ActiveSelf());
    EXPECT_FALSE(decos.IsActivated(turret));
    EXPECT_FALSE(decos.Decos[static_cast<size_t>(game::DungeonDecoTypes::SoulShrine)]->ActiveSelf())
        << "no auto-collect time, no soul shrine";
    // The bar is a cover that shrinks as the timer fills: its scale is 1 minus the progress, so
    // 0.25 progress leaves it at 0.75.
    EXPECT_LT(decos.NeedTimeProgress[hammer]->LocalScale().x, 1.0f) << "the hammer's timer fills";
    // Refreshed right before the comparison, so that the bar and the model's progress belong to
    // the same moment and can be compared closely.
    decos.UpdateProgress();
    const float progress = game::DungeonDecoModel::Progress(game::DungeonDecoTypes::StunHammer);
    EXPECT_FLOAT_EQ(decos.NeedTimeProgress[hammer]->LocalScale().x, 1.0f - progress);
    EXPECT_FLOAT_EQ(decos.NeedTimeProgress[turret]->LocalScale().x, 1.0f)
        << "a hidden one's bar does not move";
}

TEST_F(DungeonScreenTest, APieceBannerShowsItsHeroStaysAndLeavesAndTheCaptainComesWithoutItsCircle) {
    ASSERT_NO_FATAL_FAILURE(Start());
    battleview::HeroPieceDrop& banner = *screen.pieceDrop;
    // Only hero pieces turn into a hero. Other resources give null, which callers have to expect.
    EXPECT_EQ(game::ZrResource(game::ZrResourceTypes::Gold, 1).ToHero(), nullptr) << "gold is no piece";

    // Piece types carry the hero's type and tier, here 2 and 1, and the banner builds its hero
    // from them.
    battleview::HeroPieceDrop::Show(game::ZrResource(game::ZrResource::PieceType(2, 1), 1));
    ASSERT_TRUE(banner.ShownHero());
    EXPECT_EQ(banner.ShownHero()->Data().Type, 2);
    EXPECT_EQ(banner.ShownHero()->Data().Tier, 1);
    EXPECT_EQ(banner.Name->Text(), banner.ShownHero()->Name());
    EXPECT_TRUE(banner.BG->ActiveSelf());

    // A captain's piece during the stay replaces the hero.
    Seconds(1.0f);
    // One second in, the first banner is still staying. The new piece takes its place instead of
    // waiting behind it.
    battleview::HeroPieceDrop::Show(
        game::ZrResource(game::ZrResource::PieceType(game::ZrResource::CaptainHeroType, 0), 1));
    ASSERT_TRUE(banner.ShownHero());
    EXPECT_TRUE(banner.ShownHero()->IsCaptain());
    // The hero holds its view through a more general type, and the magic circle belongs to the
    // concrete figure, hence the cast.
    auto figure = std::dynamic_pointer_cast<battleview::HeroUnitView>(banner.ShownHero()->View());
    ASSERT_NE(figure, nullptr);
    // Both a figure without a circle and one whose circle is switched off meet the rule.
    EXPECT_TRUE(figure->MagicCircle() == nullptr || !figure->MagicCircle()->ActiveSelf());
    // Longer than the slide in, the two-second stay and the slide out together.
    Seconds(4.0f);
    EXPECT_FALSE(banner.BG->ActiveSelf()) << "in, 2 s, out";
    // The hero is let go with the banner, so nothing keeps the figure once it has left.
    EXPECT_EQ(banner.ShownHero(), nullptr);

    // Under a popup no banner shows.
    ASSERT_NE(ui::PopupManager::CreatePopup(ui::ZrPopupType::ConfirmPopup), nullptr);
    Frames(30);
    battleview::HeroPieceDrop::Show(game::ZrResource(game::ZrResource::PieceType(2, 1), 1));
    // Checked without a frame between: under a popup the call is dropped at once and not put off
    // until the popup closes.
    EXPECT_FALSE(banner.BG->ActiveSelf());
}

}  // namespace
}  // namespace screenstest
