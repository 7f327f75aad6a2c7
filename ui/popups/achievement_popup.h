#pragma once
// The achievements: one row for each of the thirteen achievement types with the goal of the
// player's level, the progress towards it, its reward and a take button, and two buttons that
// open the game services' achievements and leaderboards screens. Every row reads the models each
// time it is drawn (and on every fixed step, so it follows the live counters); taking a row's
// reward is the popup's one change. The main menu's buttons are off while it is open.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/core/zr_resource.h"
#include "game/progression/achievement_model.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/popup_base.h"

namespace ui {

class AchievementPopupCellData : public ReuseCellData {
public:
    explicit AchievementPopupCellData(game::AchievementType type) : m_type(type) {}

    game::AchievementType Type() const { return m_type; }
    int32_t Level() const;
    bool IsMaxLevel() const;
    // The row of the level worked for; none at the maximum level.
    const game::AchievementDataRow* GetData() const;
    // The name of the level worked for; at the maximum level the last row's, with the level.
    std::string Title() const;
    // "-" at the maximum level; else value / goal, red while below it.
    std::string Progress() const;
    std::optional<game::ZrResource> Reward() const;
    bool CanReceive() const;
    // Takes the level's reward when it is reached; whether it was taken.
    bool Receive();

private:
    game::AchievementType m_type;
};

class AchievementPopupCell : public ReuseCell<AchievementPopupCellData> {
public:
    static constexpr const char* kTemplate = "Prefab/Cell/AchievementPopupCell";
    static constexpr int kWidth = 920;
    static constexpr int kHeight = 110;

    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> Progress;
    engine::Ref<engine::GameObject> GemIcon;
    engine::Ref<engine::GameObject> GoldIcon;
    engine::Ref<engine::GameObject> SoulIcon;
    engine::Ref<engine::Label> RewardAmount;
    engine::Ref<engine::GameObject> EnabledButton;
    engine::Ref<engine::GameObject> DisabledButton;
    engine::Ref<engine::Label> DisabledReason;

    using ReuseCell<AchievementPopupCellData>::UpdateData;
    void UpdateData() override;
    void OnTouchTakeRewared();

    static void RegisterTemplate();

protected:
    void FixedUpdate() override { UpdateData(); }
};

class AchievementPopup : public PopupBase {
public:
    engine::Ref<UIReuseGrid> Grid;
    engine::Ref<engine::GameObject> Header;

    static AchievementPopup* Show();

    void StartPopup() override;
    void ClosePopup() override;

    // The game services' screens; the popup stays open.
    void ShowAchievement();
    void ShowLeaderboard();

    static void BuildTemplate(engine::GameObject& root);

private:
    std::vector<std::unique_ptr<AchievementPopupCellData>> m_items;
};

}  // namespace ui
