#pragma once
// The main screen of a fresh save raised to dungeon floor 300 (its first hero is of tier C), on a
// stand-in server clock in UTC, with the war-tower lobby in it; helpers enter the lobby through
// the screen changer and find its widgets.

#include <string>

#include "game/battle/towers/war_tower_model.h"
#include "game/battle/war_tower_status.h"
#include "game/core/common_status.h"
#include "screens/wartower/war_tower_tower_view_controller.h"
#include "tests/game/battle/towers/tower_play.h"
#include "tests/game/progression/fake_session_clock.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "tests/support/scoped_env.h"

namespace screenstest {

class WarTowerLobbyFixture : public MainScreenFixture {
protected:
    static constexpr float kChange = 1.0f;
    // Dungeon floor 300, counted from 0.
    static constexpr int32_t kWarTowerDungeonFloor = 299;
    static constexpr int32_t kTierC = 0;
    static constexpr int32_t kTierB = 1;

    ~WarTowerLobbyFixture() override { game::tower_play::ResetWarTower(); }

    // The game at dungeon floor 300 with the clock at 2026-08-12 09:00 UTC.
    void StartAtFloor300() {
        clock.now = game::testing_clock::Utc(2026, 8, 12, 9);
        ASSERT_NO_FATAL_FAILURE(Start());
        game::CommonStatus::Instance().DungeonFloor.SetValue(kWarTowerDungeonFloor);
        Frames(2);
    }

    void EnterLobby() {
        ASSERT_TRUE(screens::ScreenChanger::EnterWarTowerLobby());
        Seconds(kChange);
        ASSERT_NE(Lobby(), nullptr);
        ASSERT_TRUE(Lobby()->gameObject()->ActiveInHierarchy());
    }

    static screens::WarTowerTowerViewController* Lobby() {
        return screens::WarTowerTowerViewController::Instance();
    }
    static screens::WarTowerTowerView& Tower(int32_t tier) {
        return *Lobby()->Towers[static_cast<size_t>(tier)];
    }
    static screens::WarTowerTowerEntrancePanel& Panel() { return *Lobby()->EntrancePanel; }
    static game::WarTowerStatus& Status() { return game::WarTowerStatus::Instance(); }

    static engine::GameObject* Child(engine::Component& parent, const char* path) {
        engine::Transform* found = parent.transform()->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr ? found->gameObject() : nullptr;
    }

    // The tier's floors cleared, as a save holds them.
    static void SetCleared(int32_t tier, int32_t floors) {
        game::WarTowerModel::GetCurrentFloor(tier).SetValue(floors);
    }
    // The tier played today: the number of plays, the last one the given seconds ago.
    void SetPlayed(int32_t tier, int32_t plays, int64_t secondsAgo) {
        const size_t at = static_cast<size_t>(tier);
        Status().PlayCount[at].SetValue(plays);
        Status().LastPlayDate[at].SetValue(*clock.TodayNumber());
        Status().LastPlayTimes[at].SetValue(*clock.now - secondsAgo);
    }

    // The countdown of the tower's labels, or none while they are hidden.
    static std::optional<std::string> TowerCountdown(int32_t tier) {
        const engine::Ref<engine::Label>& label = Tower(tier).RemainTime.front();
        if (!label->gameObject()->ActiveSelf()) {
            return std::nullopt;
        }
        return label->Text();
    }

    testing_support::ScopedTimeZone utc{"UTC"};
    game::testing_clock::FakeSessionClock clock;
};

}  // namespace screenstest
