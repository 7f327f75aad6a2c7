/*
 * Builds and runs the daily mission dialog. StartPopup fills the list through refreshGrid, which
 * makes one data object per row, keeps ownership of it and hands the grid a raw pointer. A cell
 * draws its mission from that data object in UpdateData and corrects the moving parts in
 * FixedUpdate. The popup's own FixedUpdate watches the remaining time for a daily refresh and
 * writes the countdown. Taking a reward in a row redraws both that row and the total row.
 */
#include "ui/popups/daily_mission_popup.h"

#include "engine/scene/templates.h"
#include "engine/text/format.h"
#include "framework/text/text_manager.h"
#include "framework/time/session_clock.h"
#include "game/core/common_status.h"
#include "game/progression/ads/interstitial_manager.h"
#include "game/progression/daily_mission_model.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/popups/list_layout.h"
#include "ui/popups/live_ops_parts.h"

namespace ui {

namespace {

using game::DailyMissionModel;
using game::DailyMissionRewardType;
using game::DailyMissionType;
using live_ops::SetShown;

constexpr int32_t kBannerScreen = 0;
constexpr int64_t kHour = 60 * 60;
constexpr int64_t kHoursPerDay = 24;
constexpr float kTotalY = 170;
constexpr int kListQueueStep = 3;

// The kinds whose progress moves while the popup is open.
bool FollowsLive(DailyMissionType type) {
    return type == DailyMissionType::MonsterKill || type == DailyMissionType::PlayTime ||
           type == DailyMissionType::BossKill || type == DailyMissionType::TotalMission;
}

}  // namespace

std::string DailyMissionPopupCellData::Title() const {
    // The total mission has a fixed key; the other kinds use their enum value plus one, so value 0
    // reads "DailyMission1" and number 0 stays with the total. The mission's goal is passed along
    // as the text's argument.
    const std::string key = Type() == DailyMissionType::TotalMission
                                ? "DailyMission0"
                                : "DailyMission" + std::to_string(static_cast<int32_t>(Type()) + 1);
    return framework::TextManager::Get(key, m_mission.Condition());
}

std::string DailyMissionPopupCellData::ProgressText() const {
    return framework::TextManager::Get("GuideMissionProgress", {m_mission.Progress(), m_mission.Condition()});
}

std::string DailyMissionPopupCellData::AmountText(DailyMissionRewardType type, int32_t amount) {
    if (type == DailyMissionRewardType::TouchGold || type == DailyMissionRewardType::AutoTouch) {
        return live_ops::Minutes(amount);
    }
    return std::to_string(amount);
}

// Full redraw from the bound data. Without data the cell keeps whatever it showed before.
void DailyMissionPopupCell::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    const DailyMissionRewardType type = m_data->RewardType();
    // The four icons sit on the same spot in the template, so showing them by reward type leaves
    // at most one visible.
    SetShown(Gem.Get(), type == DailyMissionRewardType::Gem);
    SetShown(TouchGold.Get(), type == DailyMissionRewardType::TouchGold);
    SetShown(Soul.Get(), type == DailyMissionRewardType::Soul);
    SetShown(AutoTouch.Get(), type == DailyMissionRewardType::AutoTouch);
    Title->SetText(m_data->Title());
    Progress->SetText(m_data->ProgressText());
    Amount->SetText(m_data->AmountText());
    // Exactly one of the three faces is shown, and taken wins over cleared: a cleared mission that
    // has already paid shows only Taken.
    const bool taken = m_data->RewardTaken();
    SetShown(Taken.Get(), taken);
    SetShown(CanTake.Get(), !taken && m_data->IsCleared());
    SetShown(CanNotTake.Get(), !taken && !m_data->IsCleared());
}

// Does nothing for rows that cannot change by themselves: no data, reward already taken, or a kind
// outside FollowsLive.
void DailyMissionPopupCell::FixedUpdate() {
    if (m_data == nullptr || m_data->RewardTaken() || !FollowsLive(m_data->Type())) {
        return;
    }
    // Of the live kinds only play time has its text rewritten on each step; the faces below follow
    // for all four. Taken needs no update here, because taken rows have already returned.
    if (m_data->Type() == DailyMissionType::PlayTime) {
        Progress->SetText(m_data->ProgressText());
    }
    const bool cleared = m_data->IsCleared();
    SetShown(CanTake.Get(), cleared);
    SetShown(CanNotTake.Get(), !cleared);
}

void DailyMissionPopupCell::TakeReward() {
    // The mission itself decides whether it pays. A false result ends the click with no redraw and
    // no toast.
    if (m_data == nullptr || !m_data->TakeReward()) {
        return;
    }
    UpdateData();
    // The total row lies outside the grid and has to be redrawn by hand. It is built from this
    // same cell class, so a click on its own button just redraws it twice.
    if (DailyMissionPopup* popup = DailyMissionPopup::Instance(); popup != nullptr && popup->TotalCell) {
        popup->TotalCell->UpdateData();
    }
    ToastPopup::Show("BossClearReward");
}

// Registers the builder of one mission row. The list and the total row are both made from this
// template, so a change here shows in both.
void DailyMissionPopupCell::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<DailyMissionPopupCell>();
        cell->Gem = live_ops::IconObject(content, "Gem", live_ops::kGemIcon, -400, 12, 50);
        cell->Soul = live_ops::IconObject(content, "Soul", live_ops::kSoulIcon, -400, 12, 50);
        cell->AutoTouch = live_ops::IconObject(content, "AutoTouch", live_ops::kAutoTouchIcon, -400, 12, 50);
        cell->TouchGold = live_ops::IconObject(content, "TouchGold", live_ops::kTouchGoldIcon, -400, 12, 50);
        cell->Amount = dialog::DarkLabel(content, "Amount", -400, -32, 100, 28, 20);
        cell->Title = dialog::DarkLabel(content, "Title", -80, 18, 520, 36, 26);
        cell->Progress = dialog::DarkLabel(content, "Progress", -80, -22, 520, 32, 22);
        constexpr dialog::FaceLook kLook{.width = 230,
                                         .height = 66,
                                         .captionWidth = 214,
                                         .captionHeight = 52,
                                         .fontSize = 24,
                                         .outline = dialog::kButtonOutline};
        // The button's object is kept, not the button, so that SetShown can switch it like the two
        // plain faces. All three share position and look, which keeps the row steady when the
        // state changes.
        cell->CanTake = dialog::Button(
                            content, "CanTake", "button_green", "TakeReward", 325, 0,
                            [cell] { cell->TakeReward(); }, "TakeReward", kLook)
                            ->gameObject();
        cell->CanNotTake =
            dialog::Face(content, "CanNotTake", "button_gray", "MissionInProgress", 325, 0, kLook);
        cell->Taken = dialog::Face(content, "Taken", "frame_dark", "RewardTakenMark", 325, 0, kLook);
    });
}

DailyMissionPopup* DailyMissionPopup::Show() {
    return PopupManager::Create<DailyMissionPopup>(ZrPopupType::DailyMissionPopup);
}

// For example, 3,725 seconds give "01:02:05". Hours wrap at 24, so 90,000 seconds (25 hours) read
// "01:00:00".
std::string DailyMissionPopup::Countdown(int64_t seconds) {
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", (seconds / kHour) % kHoursPerDay, (seconds / 60) % 60,
                          seconds % 60);
}

void DailyMissionPopup::StartPopup() {
    SingletonPopupBase::StartPopup();
    m_builds = 0;
    // The baseline for the refresh check in FixedUpdate, read before the list is built so that a
    // refresh falling in between is still noticed there.
    m_remainTime = DailyMissionModel::GetRemainTime();
    if (Grid) {
        if (engine::Panel* list = Grid->m_ReuseScrollView->gameObject()->GetComponent<engine::Panel>();
            list != nullptr && GetPanel() != nullptr &&
            GetPanel()->renderQueue == engine::RenderQueue::StartAt) {
            // The list draws over its popup's window.
            list->renderQueue = engine::RenderQueue::StartAt;
            // Placed a few queue steps after the popup's own start: a panel starting at 3000 gives
            // a list starting at 3003.
            list->startingRenderQueue = GetPanel()->startingRenderQueue + kListQueueStep;
        }
        Grid->InitData(nullptr);
    }
    refreshGrid();
    // Has to be set before the call below, since FixedUpdate returns at once while it is false.
    // The direct call fills the countdown without waiting for the next fixed step.
    m_started = true;
    FixedUpdate();
    game::BannerManager::Show(kBannerScreen);
}

void DailyMissionPopup::ClosePopup() {
    // A repeated close must not hide the banner a second time.
    if (IsClosing()) {
        return;
    }
    SingletonPopupBase::ClosePopup();
    game::BannerManager::Hide(kBannerScreen);
}

void DailyMissionPopup::refreshGrid() {
    ++m_builds;
    // The assignment frees the previous total data, so the total cell is given the new pointer
    // right after it.
    m_total = std::make_unique<DailyMissionPopupCellData>(DailyMissionType::TotalMission, false);
    if (TotalCell) {
        TotalCell->UpdateData(m_total.get());
    }
    if (!Grid) {
        return;
    }
    // The grid drops its items first, because clearing m_items destroys the objects its raw
    // pointers refer to.
    Grid->ClearItem(false);
    m_items.clear();
    // With six kinds, items 0 to 5 are the easy missions and 6 to 11 the hard ones.
    for (const bool easy : {true, false}) {
        for (int32_t type = 0; type < DailyMissionModel::NumberOfTypes; ++type) {
            m_items.push_back(
                std::make_unique<DailyMissionPopupCellData>(static_cast<DailyMissionType>(type), easy));
            // The pointer stays valid when m_items grows: the vector moves its unique_ptrs, not
            // the data objects.
            Grid->AddItem(m_items.back().get(), false);
        }
    }
    Grid->UpdateAllCellBound();
}

void DailyMissionPopup::FixedUpdate() {
    if (!m_started || IsClosing()) {
        return;
    }
    const int32_t remain = DailyMissionModel::GetRemainTime();
    // The remaining time falls until a refresh makes it jump up, so a rise over the baseline means
    // a new period. With a baseline of 500, a reading of 80,000 rebuilds the list and becomes the
    // new baseline; the next reading of 79,999 does nothing.
    if (m_remainTime < remain) {
        refreshGrid();
        m_remainTime = remain;
    }
    if (!RemainTime) {
        return;
    }
    const framework::SessionClock* clock = framework::SessionClock::Current();
    // A missing clock and a clock without a time yet both end up as an empty optional and show the
    // placeholder.
    const std::optional<int64_t> now = clock != nullptr ? clock->CurrentSecond() : std::nullopt;
    if (!now) {
        RemainTime->SetText(kNoClock);
        return;
    }
    const int64_t next =
        DailyMissionModel::GetNextRefreshTime(game::CommonStatus::Instance().DailyMissionStampSecond.Value());
    RemainTime->SetText(Countdown(next - *now));
}

void DailyMissionPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<DailyMissionPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 1000, 680);
    dialog::DarkLabel(window, "Title", 0, 300, 500, 50, 32, "MenuDailyMission");
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 400, 300, [popup] { popup->ClosePopup(); },
        "ClosePopup");
    dialog::DarkLabel(window, "RemainCaption", 220, 240, 240, 36, 24, "DailyMissionResetIn");
    popup->RemainTime = dialog::DarkLabel(window, "RemainTime", 400, 240, 160, 36, 26);
    engine::GameObject* total = engine::Templates::Instantiate(DailyMissionPopupCell::kTemplate, window);
    if (total != nullptr) {
        total->SetName("TotalCell");
        // Works out to x -460 and y 220: half a cell left of the window's middle and half a cell
        // above kTotalY.
        total->transform()->SetLocalPosition(
            {-DailyMissionPopupCell::kWidth / 2.0f, kTotalY + DailyMissionPopupCell::kHeight / 2.0f, 0});
        popup->TotalCell = total->GetComponent<DailyMissionPopupCell>();
    }
    layout::ListSpec list;
    list.name = "List";
    list.y = -110;
    list.width = DailyMissionPopupCell::kWidth;
    list.height = 420;
    list.cellWidth = DailyMissionPopupCell::kWidth;
    list.cellHeight = DailyMissionPopupCell::kHeight;
    list.cellTemplate = DailyMissionPopupCell::kTemplate;
    popup->Grid = layout::MakeList(window, list);
}

namespace {

void ShowDailyMissionSample() {
    DailyMissionPopup::Show();
}

// The parts entry registers the cell template that BuildTemplate instantiates for the total row
// and names for the list.
const PopupRegistration kRegistration{{.kind = ZrPopupType::DailyMissionPopup,
                                       .parts = &DailyMissionPopupCell::RegisterTemplate,
                                       .samples = {{"daily-mission", &ShowDailyMissionSample}},
                                       .build = &DailyMissionPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
