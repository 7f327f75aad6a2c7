#pragma once
// The three battle passes behind three tabs: the shown pass's levels, one row each with its
// threshold, whether it is reached and its free and two premium reward slots, and one button that
// takes every reward due. A tab's marker shows while its pass has a reward waiting. The premium
// slots of a pass not bought show a lock and lead to its guide (battle_pass_guide_popup.h). Every
// opening starts on the first pass; a take or a bought pass rebuilds the shown tab (Refresh).

#include <array>
#include <memory>
#include <vector>

#include "engine/ui/label.h"
#include "game/core/product_types.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/singleton_popup_base.h"
#include "ui/popups/battle_pass_slot.h"

namespace ui {

class BattlePassPopupCellData : public ReuseCellData {
public:
    BattlePassPopupCellData(game::ProductTypes pass, int index);

    game::ProductTypes Type;
    int32_t Condition = 0;
    BattlePassPopupCellSlotData FreeData;
    BattlePassPopupCellSlotData PremiumData1;
    BattlePassPopupCellSlotData PremiumData2;

    // The pass's counter now.
    int32_t ConditionTarget() const;
    bool BoxOn() const { return ConditionTarget() >= Condition; }
    bool NeedProgressLine() const { return Index() > 0 && BoxOn(); }
};

class BattlePassPopupRewardCell : public ReuseCell<BattlePassPopupCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/BattlePassPopupRewardCell";
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 120;

    engine::Ref<engine::Label> Condition;
    engine::Ref<BattlePassPopupCell> FreeCell;
    engine::Ref<BattlePassPopupCell> PremiumCell1;
    engine::Ref<BattlePassPopupCell> PremiumCell2;
    engine::Ref<engine::GameObject> BoxOn;
    engine::Ref<engine::GameObject> BoxOff;
    engine::Ref<engine::GameObject> ProgressLine;
    engine::Ref<engine::GameObject> NotOpened;

    using ReuseCell<BattlePassPopupCellData>::UpdateData;
    void UpdateData() override;
    // A locked premium slot: the guide of the row's pass.
    void OnTouchPremiumCell();

    static void RegisterTemplate();
};

class BattlePassPopup : public SingletonPopupBase<BattlePassPopup> {
public:
    // No pass shown: the next UpdateView rebuilds.
    static constexpr game::ProductTypes kNoPass = game::ProductTypes::NumberofProducts;
    static constexpr int32_t kPasses = 3;

    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> ConditionStatus;
    engine::Ref<UIReuseGrid> Grid;
    std::array<engine::Ref<engine::GameObject>, kPasses> TabNoti;

    static game::ProductTypes CurrentType() { return currentType; }
    // Opens the popup unless one is open.
    static BattlePassPopup* Show();
    // Rebuilds the open popup's shown tab; the next view rebuilds even without one.
    static void Refresh();

    void StartPopup() override;

    // The tab markers anew, then the pass's levels unless it is shown already.
    void UpdateView(game::ProductTypes pass);
    void OnTouchTab1();
    void OnTouchTab2();
    void OnTouchTab3();
    // Takes every reward due of the shown pass; the taken rewards' popup when any was paid.
    void OnTouchTake();
    // The shown pass's guide while it is not bought.
    void OnTouchPremiumCell();

    static void BuildTemplate(engine::GameObject& root);

private:
    static inline game::ProductTypes currentType = kNoPass;
    std::vector<std::unique_ptr<BattlePassPopupCellData>> m_items;
};

}  // namespace ui
