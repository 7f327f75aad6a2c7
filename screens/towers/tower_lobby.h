#pragma once
// What the challenge tower's and the hard tower's lobbies share: the title, the scrolling column
// of floors (highest at the top) on a recycling grid, the selected floor and its rewards, the key
// counters and their full marks, the three battle options and the challenge, mode and exit
// buttons. Show fills and activates a lobby, every time in the same order; the lobby never moves
// the list's scroll position. Each lobby says what differs (its tower, battle model, counters,
// reward panel and buttons' ways out).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/battle/towers/tower_battle_base.h"
#include "ui/list/reuse_grid.h"
#include "ui/widgets/zr_check_box.h"

namespace screens {

class LobbyRankBanner;

class TowerLobbyBase : public engine::Behaviour {
public:
    // Row counts below which the list is filled with grey rows: on wide screens (16:9 and wider)
    // and on narrower ones.
    static constexpr int32_t kMinRowsWide = 3;
    static constexpr int32_t kMinRowsNarrow = 4;
    // The screen ratios of the layout: from here up the list keeps its minimum of three rows and
    // the info panel its size, and from here up the background keeps its aspect and the key
    // counters show.
    static constexpr float kWideRatio = 1.7f;
    static constexpr float kMediumRatio = 1.6f;
    static constexpr float kNarrowRatio = 1.5f;
    // How far the background reaches over the top of the screen on narrow screens.
    static constexpr float kNarrowBackgroundRise = 275.0f;
    static constexpr float kDimmed = 0.3f;
    // The ad banner the lobbies show and hide.
    static constexpr int32_t kBannerType = 1;

    // Set in the layout.
    engine::Ref<engine::Label> Title;
    engine::Ref<engine::GameObject> Keys;
    engine::Ref<ui::UIReuseGrid> TowerGrid;
    engine::Ref<engine::Sprite> BG;
    engine::Ref<engine::Label> KeyAmount;
    engine::Ref<engine::Label> FloorLabel;
    engine::Ref<engine::Label> ClearRewardTitle;
    engine::Ref<engine::Label> ClearRewardAmount;
    engine::Ref<engine::GameObject> ClearRewardGem;
    // The challenge's price; the layout writes it, the lobby never does.
    engine::Ref<engine::Label> NeedKeyAmount;
    engine::Ref<ui::ZrCheckBox> LowPerformanceMode;
    engine::Ref<ui::ZrCheckBox> RepeatMode;
    engine::Ref<ui::ZrCheckBox> AutoMode;
    engine::Ref<engine::GameObject> InfoPanel;
    engine::Ref<engine::GameObject> NormalMax;
    engine::Ref<engine::GameObject> HardMax;
    // The lobby's part of the tower screen: hidden behind a battle, shown again after it.
    engine::Ref<engine::GameObject> Group;

    // The challenge lobby's rank banner (none in the hard tower's), started by the action the
    // rankings keep for the lobby's next Show, which runs it once.
    engine::Ref<LobbyRankBanner> RankingUpdate;
    std::function<void()> RankingUpdateAction;
    bool m_bIsInitialized = false;

    void Show();
    // The lobby's widgets laid out for the screen's width over its height, once as it is made.
    virtual void Layout(float ratio);
    // The screen's width over its height.
    static float ScreenRatio();

    // "{0} F" with the floor counted from 1.
    static std::string floorString(int32_t floor);
    // held/capacity, each with thousands separators.
    static std::string HeldOfCapacity(int64_t held, int64_t capacity);
    // The row count Show gives the list: the floors the player may reach, at least the minimum.
    static int32_t RowsFor(int32_t lastFloor, int32_t floorCount, float ratio);

    virtual void Exit() = 0;
    virtual void OnChallengeButton() = 0;

protected:
    void FixedUpdate() override { RefreshKeyMarks(); }

    virtual const char* TitleSuffixKey() const = 0;
    virtual void SetWasHardMode() const = 0;
    virtual void RegisterInstance() = 0;
    virtual int32_t LastFloor() const = 0;
    virtual int32_t FloorCount() const = 0;
    virtual int32_t SavedSelection() const = 0;
    virtual game::TowerBattleBase& Battle() const = 0;
    // The rows the list holds; appends rows up to count.
    virtual int32_t RowCount() const = 0;
    virtual void AppendRows(int32_t count) = 0;
    virtual void Select(int32_t floor) = 0;
    // The counters written at Show, and those refreshed on every fixed step.
    virtual void ShowCounters() = 0;
    virtual void RefreshKeyMarks() = 0;

    // The tower keys' counter and its full mark, or the mark alone.
    void ShowTowerKeys();
    void ShowTowerKeyMark();
    // The hard-tower keys' full mark.
    void ShowHardKeyMark();
    // The reward icons hidden, then the one given shown.
    static void ShowOnly(const std::vector<engine::GameObject*>& icons, engine::GameObject* shown);
    // Stops (and hides the banner) and says whether a challenge of the selected floor may go on:
    // enough keys (else the toast), and the auto mode switched off on the last floor.
    bool PrepareChallenge(const game::ZrResource& price, const char* shortKey, bool lastFloor);

private:
    void BindOptions();
};

// One lobby class's own state: its instance, the floor the challenge button enters and the rows
// of its list, which only grow while the lobby lives.
template <typename Lobby, typename CellData>
class TowerLobby : public TowerLobbyBase {
public:
    using RowData = CellData;

    static Lobby* Instance() { return s_instance.Get(); }
    static int32_t SelectedFloor() { return s_selectedFloor; }

    // Selects the floor and fills the reward panel; nothing without a lobby.
    static void SelectFloor(int32_t floor) {
        Lobby* lobby = Instance();
        if (lobby == nullptr) {
            return;
        }
        CellData::SelectedFloor = floor;
        if (lobby->FloorLabel) {
            lobby->FloorLabel->SetText(floorString(floor));
        }
        if (lobby->TowerGrid) {
            lobby->TowerGrid->UpdateAllCellData();
        }
        lobby->FillRewards(floor);
        s_selectedFloor = floor;
    }

protected:
    void RegisterInstance() override { s_instance = static_cast<Lobby*>(this); }
    int32_t RowCount() const override { return CellData::MaxFloor; }
    void AppendRows(int32_t count) override {
        for (int32_t row = CellData::MaxFloor; row < count; ++row) {
            m_rows.push_back(std::make_unique<CellData>());
            TowerGrid->AddItem(m_rows.back().get(), false);
        }
        CellData::MaxFloor = count;
    }
    void Select(int32_t floor) override { SelectFloor(floor); }
    void OnDestroy() override {
        if (s_instance.Get() == this) {
            s_instance = nullptr;
            s_selectedFloor = 0;
            CellData::ForgetRows();
        }
    }

private:
    static inline engine::Ref<Lobby> s_instance;
    static inline int32_t s_selectedFloor = 0;
    std::vector<std::unique_ptr<CellData>> m_rows;
};

}  // namespace screens
