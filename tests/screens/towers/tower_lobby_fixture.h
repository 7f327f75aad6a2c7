#pragma once
// The main screen of a fresh save with the tower lobbies in it; helpers enter and leave the
// towers through the screen changer, find a lobby's widgets and read its floor rows as shown.

#include <string>
#include <vector>

#include "screens/towers/hard_tower_view_controller.h"
#include "screens/towers/training_tower_view_controller.h"
#include "tests/screens/main/main_screen_fixture.h"

namespace screenstest {

// A floor row as the player sees it.
struct ShownRow {
    int index = 0;
    std::string floor;
    bool white = false;
    bool selected = false;
};

class TowerLobbyFixture : public MainScreenFixture {
protected:
    static constexpr float kChange = 1.0f;

    static screens::TrainingTowerViewController* Training() {
        return screens::TrainingTowerViewController::Instance();
    }
    static screens::HardTowerViewController* Hard() { return screens::HardTowerViewController::Instance(); }

    static engine::GameObject* Child(engine::GameObject* parent, const char* path) {
        engine::Transform* found = parent != nullptr ? parent->transform()->Find(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr ? found->gameObject() : nullptr;
    }

    // Each change runs its fade to the end.
    void Change(bool (*starter)()) {
        ASSERT_TRUE(starter());
        Seconds(kChange);
    }

    // The rows of the list in list order (top first).
    template <typename Cell>
    static std::vector<ShownRow> Rows(screens::TowerLobbyBase& lobby) {
        std::vector<ShownRow> rows;
        lobby.TowerGrid->IterateAction<Cell>([&rows](Cell& cell) {
            if (cell.Bound() == nullptr) {
                return;
            }
            const engine::Color color = cell.BG->GetColor();
            rows.push_back({cell.Bound()->Index(), cell.Floor->Text(), color.r > 0.99f,
                            cell.SelectedArrow->ActiveSelf()});
        });
        std::sort(rows.begin(), rows.end(),
                  [](const ShownRow& a, const ShownRow& b) { return a.index < b.index; });
        return rows;
    }
};

}  // namespace screenstest
