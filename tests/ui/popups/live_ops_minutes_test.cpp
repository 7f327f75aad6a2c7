// The buff rewards of the four live-ops popups read whole minutes of their seconds, rounded down.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/text/text_manager.h"
#include "game/core/zr_resource.h"
#include "tests/ui/popup_fixture.h"
#include "ui/popups/attendance_popup.h"
#include "ui/popups/battle_pass_slot.h"
#include "ui/popups/daily_mission_popup.h"
#include "ui/popups/free_generator_popup.h"

namespace {

using LiveOpsMinutes = uitest::PopupFixture;

TEST_F(LiveOpsMinutes, EveryPopupShowsTheWholeMinutesOfABuff) {
    // Each popup has its own function and reward type for the amount text. Wrapping them in one
    // signature, seconds in and text out, lets the same cases run against all four.
    struct Popup {
        const char* name;
        std::function<std::string(int32_t)> text;
    };
    const Popup popups[] = {
        {"attendance",
         [](int32_t s) {
             return ui::AttendancePopupCellData::AmountText(game::AttendanceRewardType::AutoTouch, s);
         }},
        {"battle pass",
         [](int32_t s) {
             return ui::BattlePassPopupCell::AmountText(game::BattlePassRewardType::AutoTouch, s);
         }},
        {"daily mission",
         [](int32_t s) {
             return ui::DailyMissionPopupCellData::AmountText(game::DailyMissionRewardType::TouchGold, s);
         }},
        {"free generator",
         [](int32_t s) {
             // Here the seconds travel as the amount of a resource whose type is the NumberOfTypes
             // value, not one of the real resources.
             return ui::FreeGeneratorCell::AmountText(
                 game::FreeGenerateModel::Types::AutoTouchVideo,
                 game::ZrResource(game::ZrResourceTypes::NumberOfTypes, s));
         }},
    };
    // 59 s must give 0 and 60 s must give 1, which shows that the division drops the rest and does
    // not round.
    const struct {
        int32_t seconds;
        int32_t minutes;
    } cases[] = {{1800, 30}, {59, 0}, {60, 1}};
    for (const Popup& popup : popups) {
        for (const auto& c : cases) {
            EXPECT_EQ(popup.text(c.seconds), framework::TextManager::Get("Minutes", c.minutes))
                << popup.name << ", " << c.seconds << " s";
        }
    }
    // The loop compares with the text manager's own output; this fixes the real wording once, so a
    // missing text cannot pass unnoticed.
    EXPECT_EQ(framework::TextManager::Get("Minutes", 30), "30 min");
}

}  // namespace
