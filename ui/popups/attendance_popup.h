#pragma once
// The 15-day attendance calendar in two rows: the normal row every player collects and the
// premium row the premium attendance unlocks, each with one button that takes every open day of
// the row. Days 1 to 14 of a row scroll; day 15 stands beside them. Opened, the normal row
// scrolls so the day to take shows first (at most ten days in), and with the premium bought the
// premium row to the earliest untaken day of the run before it. Before the premium is bought its
// days look takeable up to the open day and a tap on one buys the premium; the grant refreshes
// the open popup (UpdatePremiumRewards).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/balance/balance_types.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/popup_base.h"
#include "ui/popup/singleton_popup_base.h"
#include "ui/widgets/zr_button.h"

namespace ui {

class AttendancePopupCellData : public ReuseCellData {
public:
    AttendancePopupCellData(bool isNormal, int index) : IsNormal(isNormal) { SetIndex(index); }

    bool IsNormal;

    game::AttendanceRewardType RewardType() const;
    int32_t RewardAmount() const;
    // Gems and soul stones as "#,##0", a buff's seconds as whole "Minutes"; else empty.
    std::string RewardAmountString() const { return AmountText(RewardType(), RewardAmount()); }
    static std::string AmountText(game::AttendanceRewardType type, int32_t amount);
    // "AttendanceDay" with the day number.
    std::string Title() const;
    // A premium day before the premium is bought: open up to the last opened day.
    bool CanTake() const;
    bool IsCompleted() const;
};

class AttendancePopupCell : public ReuseCell<AttendancePopupCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/AttendancePopupCell";
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 160;

    engine::Ref<engine::Label> Title;
    engine::Ref<engine::GameObject> Gem;
    engine::Ref<engine::GameObject> Soul;
    engine::Ref<engine::GameObject> TouchGold;
    engine::Ref<engine::GameObject> AutoTouch;
    engine::Ref<engine::Label> Amount;
    engine::Ref<engine::GameObject> Completed;
    engine::Ref<engine::GameObject> CanNotTake;
    engine::Ref<engine::GameObject> CanTake;
    engine::Ref<ZrButton> Button;

    using ReuseCell<AttendancePopupCellData>::UpdateData;
    void UpdateData() override;
    // A premium day before the premium is bought leads to its purchase; other taps do nothing.
    void OnTouchCell();

    static void RegisterTemplate();
};

class AttendancePopup : public SingletonPopupBase<AttendancePopup> {
public:
    // Width below height times this: the popup shows at 90 %.
    static constexpr float kNarrowRatio = 1.5f;
    static constexpr float kNarrowScale = 0.9f;
    // The normal row scrolls at most this many days in.
    static constexpr int32_t kMostScrolledDays = 10;
    // Where the rows' scroll views stand unscrolled.
    static constexpr float kRowX = -60;

    engine::Ref<UIReuseGrid> FreeRewards;
    engine::Ref<UIReuseGrid> PremiumRewards;
    engine::Ref<AttendancePopupCell> NormalFinal;
    engine::Ref<AttendancePopupCell> PremiumFinal;

    static AttendancePopup* Show();
    // Rebinds the open popup's premium row (after the premium's grant); nothing without one.
    static void UpdatePremiumRewards();

    void InitializePopup() override;
    void StartPopup() override;
    void ClosePopup() override;

    void OnTouchFreeReward();
    void OnTouchPremiumReward();

    static void BuildTemplate(engine::GameObject& root);

private:
    void FillRow(UIReuseGrid* grid, bool isNormal);
    void ScrollToOpenDays();
    void RefreshRows();
    void TakeRow(bool isNormal);

    std::array<std::unique_ptr<AttendancePopupCellData>, 2> m_finals;
    std::vector<std::unique_ptr<AttendancePopupCellData>> m_items;
};

// The result of automatic rewards: one message. Nothing in the game opens it (automatic rewards
// report through the coupon result); a missing or empty message opens nothing.
class AutoRewardResultPopup : public PopupBase {
public:
    engine::Ref<engine::Label> Message;

    static AutoRewardResultPopup* Show(const std::string& message);

    static void BuildTemplate(engine::GameObject& root);
};

}  // namespace ui
