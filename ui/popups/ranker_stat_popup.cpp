/*
 * Shows one ranker's rank and nickname above a list of tier rows, using the cells and row data of
 * the ranker statistics view. Whoever creates the popup puts the ranker's data into its public
 * fields before StartPopup reads them; with the fields empty it still opens, with rank 0, no name
 * and rows without heroes. The popup owns the row data and the grid works on pointers to it.
 * Closing first clears the figures out of the cells, then runs the base close.
 */
#include "ui/popups/ranker_stat_popup.h"

#include "framework/text/text_manager.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/ranker_stat_view.h"
#include "ui/popups/ranking_samples.h"

namespace ui {

namespace {

// The popup's rows belong to no ranker.
constexpr int32_t kNoRanker = 0;
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 660;

}  // namespace

// Both arguments are ignored and no popup is created; the sample below goes through the manager
// directly.
void RankerStatPopup::Show(std::shared_ptr<const framework::ZrJson> /*targetInfo*/,
                           std::optional<game::HeroSerializer> /*serial*/) {}

void RankerStatPopup::StartPopup() {
    PopupBase::StartPopup();
    if (RankerInfo) {
        // "r" holds the rank and "n" the nickname.
        const int32_t rank = m_targetInfo ? m_targetInfo->GetInt32("r") : 0;
        RankerInfo->SetText(framework::TextManager::Get("Rank", rank) + "\n" +
                            (m_targetInfo ? m_targetInfo->GetString("n") : std::string()));
    }
    if (Grid) {
        Grid->InitData(nullptr);
        Grid->ClearItem(false);
        // The assignment destroys the rows of an earlier opening, so the grid is cleared before
        // it.
        m_items = TierRows(kNoRanker, m_serial);
        for (const std::unique_ptr<RankerStatPopupCellData>& item : m_items) {
            Grid->AddItem(item.get(), false);
        }
        Grid->UpdateAllCellBound();
    }
}

void RankerStatPopup::ClosePopup() {
    // A second call during closing ends here, so the base close isn't started twice.
    if (IsClosing()) {
        return;
    }
    if (Grid) {
        // Stops each cell's walking routines and gives the figures back while the cells still
        // exist.
        Grid->IterateAction<RankerStatPopupCell>([](RankerStatPopupCell& cell) { cell.ClearRow(); });
    }
    PopupBase::ClosePopup();
}

void RankerStatPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<RankerStatPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, kWindowWidth, kWindowHeight);
    engine::Label* info = dialog::OutlinedLabel(window, dialog::LabelAt("RankerInfo", -90, 270, 360, 80, 26),
                                                dialog::kButtonOutline);
    // A nickname is the server's text: shown as written.
    info->SetSupportEncoding(false);
    popup->RankerInfo = info;
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 200, 270, [popup] { popup->ClosePopup(); },
        "ClosePopup");
    popup->Grid = MakeTierRowList(window, -50, 520);
}

namespace {

void ShowRankerStatSample() {
    auto* popup = PopupManager::Create<RankerStatPopup>(ZrPopupType::RankerStatPopup);
    if (popup != nullptr) {
        // The fields are set after Create returns, which works because StartPopup reads them
        // later. The JSON uses the same two keys that StartPopup looks up.
        popup->m_targetInfo = framework::ZrJson::ParseJson(R"({"n":"Ranker2","r":2})");
        popup->m_serial = std::make_shared<game::HeroSerializer>(SampleRankerSummary());
    }
}

const PopupRegistration kRegistration{{.kind = ZrPopupType::RankerStatPopup,
                                       .parts = &RankerStatPopupCell::RegisterTemplate,
                                       .samples = {{"ranker-stat", &ShowRankerStatSample}},
                                       .build = &RankerStatPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
