#pragma once
// The twelve daily missions (six kinds, easy then hard) with their goals, progress, rewards and
// take buttons, the all-clear mission in a fixed row above them and the countdown to the next
// daily refresh. When the refresh passes while the popup is open (or the server clock first
// arrives) the list is built anew once. Without the server clock the countdown reads "--:--:--".

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/balance/balance_types.h"
#include "game/progression/daily_mission.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/singleton_popup_base.h"

namespace ui {

class DailyMissionPopupCellData : public ReuseCellData {
public:
    DailyMissionPopupCellData(game::DailyMissionType type, bool isEasy) : m_mission(type, isEasy) {}

    game::DailyMissionType Type() const { return m_mission.Type(); }
    bool IsEasy() const { return m_mission.IsEasy(); }
    std::string Title() const;
    std::string ProgressText() const;
    game::DailyMissionRewardType RewardType() const { return m_mission.RewardType(); }
    int32_t RewardAmount() const { return m_mission.RewardAmount(); }
    // Whole "Minutes" for the touch-gold and automatic-touch buffs, the number otherwise.
    std::string AmountText() const { return AmountText(RewardType(), RewardAmount()); }
    static std::string AmountText(game::DailyMissionRewardType type, int32_t amount);
    bool RewardTaken() const { return m_mission.RewardTaken(); }
    bool IsCleared() const { return m_mission.IsCleared(); }
    bool TakeReward() { return m_mission.TakeReward(); }

private:
    game::DailyMission m_mission;
};

class DailyMissionPopupCell : public ReuseCell<DailyMissionPopupCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/DailyMissionPopupCell";
    static constexpr int kWidth = 920;
    static constexpr int kHeight = 100;

    engine::Ref<engine::GameObject> Gem;
    engine::Ref<engine::GameObject> Soul;
    engine::Ref<engine::GameObject> AutoTouch;
    engine::Ref<engine::GameObject> TouchGold;
    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> Progress;
    engine::Ref<engine::Label> Amount;
    engine::Ref<engine::GameObject> CanTake;
    engine::Ref<engine::GameObject> CanNotTake;
    engine::Ref<engine::GameObject> Taken;

    using ReuseCell<DailyMissionPopupCellData>::UpdateData;
    void UpdateData() override;
    // The take button: the row and the all-clear row redrawn and a toast when it paid.
    void TakeReward();

    static void RegisterTemplate();

protected:
    // The kinds that move while the popup is open follow on every fixed step.
    void FixedUpdate() override;
};

class DailyMissionPopup : public SingletonPopupBase<DailyMissionPopup> {
public:
    // The countdown without the server clock.
    static constexpr const char* kNoClock = "--:--:--";

    engine::Ref<engine::Label> RemainTime;
    engine::Ref<DailyMissionPopupCell> TotalCell;
    engine::Ref<UIReuseGrid> Grid;

    static DailyMissionPopup* Show();
    // "HH:MM:SS" of the span's hours (within a day), minutes and seconds.
    static std::string Countdown(int64_t seconds);

    void StartPopup() override;
    void ClosePopup() override;
    // How many times the list was built since the popup opened.
    int Builds() const { return m_builds; }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void FixedUpdate() override;

private:
    void refreshGrid();

    int32_t m_remainTime = -1;
    int m_builds = 0;
    bool m_started = false;
    std::unique_ptr<DailyMissionPopupCellData> m_total;
    std::vector<std::unique_ptr<DailyMissionPopupCellData>> m_items;
};

}  // namespace ui
