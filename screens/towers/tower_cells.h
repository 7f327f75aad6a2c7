#pragma once
// The floor rows of the tower lobbies' lists. A row stores only its place in the list (0 at the
// top); its floor follows from the row count: the top row carries the highest floor, the bottom
// row floor 0. A row is enabled up to the last floor the player may play, and a touch on an
// enabled row that is not selected yet selects its floor in the lobby.

#include <cstdint>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/battle/towers/challenge_tower_model.h"
#include "game/battle/towers/hard_tower_model.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_scroll_view_cell.h"

namespace screens {

template <typename Floors>
class TowerCellData : public ui::ReuseCellData {
public:
    // The rows in the list (not the tower's floor count) and the selected floor, both kept for the
    // lobby's life.
    static inline int32_t MaxFloor = 0;
    static inline int32_t SelectedFloor = 0;

    int32_t Floor() const { return MaxFloor - Index() - 1; }
    std::string FloorString() const { return std::to_string(MaxFloor - Index()) + "F"; }
    bool IsEnable() const { return Floors::LastFloor() >= Floor(); }
    bool IsSelected() const { return Floor() == SelectedFloor; }
    void Selected() const { SelectedFloor = Floor(); }

    static void ForgetRows() {
        MaxFloor = 0;
        SelectedFloor = 0;
    }
};

class TrainingTowerCellData : public TowerCellData<game::ChallengeTowerModel> {};
class HardTowerCellData : public TowerCellData<game::HardTowerModel> {};

// The row's look, the same in both lobbies but for its pictures.
class TowerCellView {
public:
    engine::Ref<engine::Sprite> BG;
    engine::Ref<engine::Label> Floor;
    engine::Ref<engine::GameObject> SelectedArrow;

protected:
    void Draw(bool enabled, bool selected, const std::string& floor, const char* selectedSprite,
              const char* sprite);
};

// Lobby: the lobby class whose SelectFloor a touch calls.
template <typename Data, typename Lobby>
class TowerCell : public ui::ReuseCell<Data>, public TowerCellView {
public:
    using ui::ReuseCell<Data>::UpdateData;

    static const char* RowSpriteName() { return Lobby::kRowSprite; }

    void UpdateData() override {
        if (const Data* data = this->m_data) {
            Draw(data->IsEnable(), data->IsSelected(), data->FloorString(), Lobby::kSelectedRowSprite,
                 Lobby::kRowSprite);
        }
    }
    void OnTouch() {
        const Data* data = this->m_data;
        if (data == nullptr || !data->IsEnable() || data->IsSelected()) {
            return;
        }
        data->Selected();
        Lobby::SelectFloor(data->Floor());
    }
    const Data* Bound() const { return this->m_data; }
};

}  // namespace screens
