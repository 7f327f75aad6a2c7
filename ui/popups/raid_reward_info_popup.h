#pragma once
// The raid's reward information, opened by the raid lobby: the season's gems per rank bracket
// on the left and per number of tries on the right, each a list of RaidRewardInfo's rows, made
// again at every opening.

#include <vector>

#include "engine/ui/label.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/popup_base.h"
#include "ui/popups/raid_reward_info.h"

namespace ui {

class RaidRewardInfoPopupCell : public ReuseCell<RaidRewardInfoPopupCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/RaidRewardInfoPopupCell";
    static constexpr int kWidth = 440;
    static constexpr int kHeight = 64;

    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> GemAmount;

    using ReuseCell<RaidRewardInfoPopupCellData>::UpdateData;
    void UpdateData() override;

    static void RegisterTemplate();
};

class RaidRewardInfoPopup : public PopupBase {
public:
    engine::Ref<UIReuseGrid> RankingRewards;
    engine::Ref<UIReuseGrid> TryRewards;

    static RaidRewardInfoPopup* Show();

    void StartPopup() override;

    static void BuildTemplate(engine::GameObject& root);

private:
    std::vector<RaidRewardInfoPopupCellData> m_ranking;
    std::vector<RaidRewardInfoPopupCellData> m_try;
};

}  // namespace ui
