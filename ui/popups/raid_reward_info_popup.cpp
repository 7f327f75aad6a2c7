/*
 * Shows the season rewards as two scrolling columns, ranks on the left and tries on the right. The
 * registration at the end ties the popup kind to its template builder and to the cell template
 * that both lists name. At opening, the rows are made into the popup's own vectors and the grids
 * receive pointers to them, so the vectors must stay unchanged while the grids use them.
 */
#include "ui/popups/raid_reward_info_popup.h"

#include <string>

#include "engine/scene/templates.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/list_layout.h"
#include "ui/popups/live_ops_parts.h"

namespace ui {

namespace {

// The columns stand at -235 and 235, so 470 apart; at 440 wide each, that leaves 30 between them.
constexpr float kColumnX = 235;
constexpr float kHeaderY = 215;
constexpr float kListY = -20;
// Room for 6.25 rows of 64. The table gives 16 rank rows and 9 try rows, so both lists are longer
// than their view.
constexpr int kListHeight = 400;

// Takes the rows by reference because the grid gets the address of each element; a copy would be
// gone when this returns.
void Fill(UIReuseGrid* grid, std::vector<RaidRewardInfoPopupCellData>& rows) {
    if (grid == nullptr) {
        return;
    }
    grid->InitData(nullptr);
    // Rows from an earlier filling go first, otherwise a second opening would add to them.
    grid->ClearItem(false);
    for (RaidRewardInfoPopupCellData& row : rows) {
        grid->AddItem(&row, false);
    }
    grid->UpdateAllCellBound();
}

UIReuseGrid* Column(engine::GameObject* window, const std::string& name, float x, const std::string& header) {
    dialog::DarkLabel(window, name + "Header", x, kHeaderY, RaidRewardInfoPopupCell::kWidth, 44, 28, header);
    layout::ListSpec list;
    list.name = name;
    list.x = x;
    list.y = kListY;
    list.width = RaidRewardInfoPopupCell::kWidth;
    list.height = kListHeight;
    list.cellWidth = RaidRewardInfoPopupCell::kWidth;
    list.cellHeight = RaidRewardInfoPopupCell::kHeight;
    list.cellTemplate = RaidRewardInfoPopupCell::kTemplate;
    return layout::MakeList(window, list);
}

}  // namespace

// Without data the labels keep what they had. Both labels are used unchecked, so the template has
// to set them.
void RaidRewardInfoPopupCell::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    Title->SetText(m_data->Title());
    GemAmount->SetText(m_data->Gem());
}

void RaidRewardInfoPopupCell::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        // The body is 4 lower than the cell, which leaves a gap between neighbouring rows.
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight - 4, "frame_light");
        auto* cell = root.AddComponent<RaidRewardInfoPopupCell>();
        cell->Title = dialog::DarkLabel(content, "Title", -80, 0, 260, 44, 24);
        live_ops::IconObject(content, "GemIcon", live_ops::kGemIcon, 95, 0, 40);
        cell->GemAmount = dialog::DarkLabel(content, "GemAmount", 172, 0, 90, 44, 24);
    });
}

RaidRewardInfoPopup* RaidRewardInfoPopup::Show() {
    return PopupManager::Create<RaidRewardInfoPopup>(ZrPopupType::RaidRewardInfoPopup);
}

void RaidRewardInfoPopup::StartPopup() {
    PopupBase::StartPopup();
    // Both vectors are complete before a grid sees them, since growing a vector later would move
    // the elements the grid points at.
    m_ranking = RaidRewardInfo::MakeRankingRewardCells();
    m_try = RaidRewardInfo::MakeTryRewardCells();
    Fill(RankingRewards.Get(), m_ranking);
    Fill(TryRewards.Get(), m_try);
}

void RaidRewardInfoPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<RaidRewardInfoPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 1000, 640);
    dialog::DarkLabel(window, "Title", 0, 280, 600, 50, 32, "RaidRewardInfo");
    popup->RankingRewards = Column(window, "RankingRewards", -kColumnX, "RaidRankingRewards");
    popup->TryRewards = Column(window, "TryRewards", kColumnX, "RaidTryRewards");
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 0, -270, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

// Constructed during static initialization, so no other code has to call it.
const PopupRegistration kRegistration{{.kind = ZrPopupType::RaidRewardInfoPopup,
                                       .parts = &RaidRewardInfoPopupCell::RegisterTemplate,
                                       .samples = {{"raid-reward-info", [] { RaidRewardInfoPopup::Show(); }}},
                                       .build = &RaidRewardInfoPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
