/*
 * Shows the attendance calendar as two rows of day cells, and lets the player take open days or
 * buy the premium row. StartPopup makes one data object per day, owned by m_items and m_finals,
 * and hands raw pointers to the grids and the two standing cells. A data object stores its row and
 * day index and asks AttendanceModel for the rest each time, so after a take or a purchase a
 * redraw is enough. The cell template has to be registered before BuildTemplate instantiates it
 * for the final days.
 */
#include "ui/popups/attendance_popup.h"

#include "engine/scene/templates.h"
#include "engine/text/format.h"
#include "engine/ui/sprite.h"
#include "framework/text/text_manager.h"
#include "game/core/product_types.h"
#include "game/ports/main_menu_port.h"
#include "game/progression/attendance_model.h"
#include "game/progression/economy/purchase_flow.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/popups/list_layout.h"
#include "ui/popups/live_ops_parts.h"

namespace ui {

namespace {

using game::AttendanceModel;
using game::AttendanceRewardType;
using live_ops::SetShown;

// Days 1 to 14 scroll; day 15 (the last index) stands beside them.
constexpr int32_t kFinalDay = AttendanceModel::MaxReward - 1;
constexpr int kRowWidth = 840;
constexpr float kFinalX = 470;
constexpr float kFreeRowY = 70;
constexpr float kPremiumRowY = -170;

// Shared by a tap on a premium day and the premium row's button. It redraws nothing: the open
// popup changes through UpdatePremiumRewards.
void BuyPremium() {
    game::PurchaseFlow::Buy(game::ProductTypes::IAPPremiumAttendance);
}

}  // namespace

AttendanceRewardType AttendancePopupCellData::RewardType() const {
    return AttendanceModel::RewardType(IsNormal, Index());
}

int32_t AttendancePopupCellData::RewardAmount() const {
    return AttendanceModel::RewardAmount(IsNormal, Index());
}

std::string AttendancePopupCellData::AmountText(AttendanceRewardType type, int32_t amount) {
    switch (type) {
        case AttendanceRewardType::Gem:
        case AttendanceRewardType::Soul:
            return engine::Format("{0:#,##0}", amount);
        case AttendanceRewardType::AutoTouch:
        case AttendanceRewardType::TouchGold:
            return live_ops::Minutes(amount);
        default:
            return {};
    }
}

std::string AttendancePopupCellData::Title() const {
    // The index counts from 0 and the text from 1, so kFinalDay (14) reads as day 15.
    return framework::TextManager::Get("AttendanceDay", Index() + 1);
}

// Before the purchase a premium day is judged by the calendar alone; otherwise the model decides.
// LastOpenedRewards is compared as an index and counts itself in: at 4, indexes 0 to 4 (days 1 to
// 5) pass and index 5 does not.
bool AttendancePopupCellData::CanTake() const {
    if (!IsNormal && !AttendanceModel::PremiumPurchased()) {
        return AttendanceModel::LastOpenedRewards() >= Index();
    }
    return AttendanceModel::CanTakeReward(IsNormal, Index());
}

bool AttendancePopupCellData::IsCompleted() const {
    return AttendanceModel::GetRewardStatus(IsNormal, Index());
}

// Sets each icon and veil on or off on every call, because a reused cell would otherwise keep what
// it showed for its last day. A cell without data is left as it is.
void AttendancePopupCell::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    if (Title) {
        Title->SetText(m_data->Title());
    }
    const AttendanceRewardType type = m_data->RewardType();
    SetShown(Gem.Get(), type == AttendanceRewardType::Gem);
    SetShown(Soul.Get(), type == AttendanceRewardType::Soul);
    SetShown(TouchGold.Get(), type == AttendanceRewardType::TouchGold);
    SetShown(AutoTouch.Get(), type == AttendanceRewardType::AutoTouch);
    Amount->SetText(m_data->RewardAmountString());
    const bool canTake = m_data->CanTake();
    const bool completed = m_data->IsCompleted();
    const bool premiumBought = AttendanceModel::PremiumPurchased();
    SetShown(CanNotTake.Get(), !canTake);
    SetShown(Completed.Get(), completed);
    SetShown(CanTake.Get(), canTake && !completed && !premiumBought);
    // Only premium cells have their button switched, since a tap there has no use once the premium
    // is bought. On a normal cell OnTouchCell ignores the tap instead.
    if (!m_data->IsNormal && Button) {
        Button->SetEnabled(!premiumBought);
    }
}

void AttendancePopupCell::OnTouchCell() {
    if (m_data != nullptr && !m_data->IsNormal && !AttendanceModel::PremiumPurchased()) {
        BuyPremium();
    }
}

void AttendancePopupCell::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<AttendancePopupCell>();
        cell->Title = dialog::DarkLabel(content, "Title", 0, 58, 110, 32, 20);
        // The four icons share one spot, which works because UpdateData shows at most one of them.
        cell->Gem = live_ops::IconObject(content, "Gem", live_ops::kGemIcon, 0, 8, 56);
        cell->Soul = live_ops::IconObject(content, "Soul", live_ops::kSoulIcon, 0, 8, 56);
        cell->TouchGold = live_ops::IconObject(content, "TouchGold", live_ops::kTouchGoldIcon, 0, 8, 56);
        cell->AutoTouch = live_ops::IconObject(content, "AutoTouch", live_ops::kAutoTouchIcon, 0, 8, 56);
        cell->Amount = dialog::DarkLabel(content, "Amount", 0, -48, 110, 32, 22);
        // A yellow frame over a day that can be taken; a dark veil over one that cannot.
        auto* frame = engine::GameObject::Create("CanTake", content);
        auto* yellow = frame->AddComponent<engine::Sprite>();
        yellow->SetSprite(dialog::kAtlas, "button_yellow");
        yellow->type = engine::SpriteType::Sliced;
        yellow->SetDimensions(kWidth, kHeight);
        yellow->SetDepth(3);
        yellow->SetColor(engine::Color(1, 1, 1, 0.35f));
        cell->CanTake = frame;
        // The depths stack the overlays: the frame at 3, this veil at 6, the taken veil at 7 and
        // its caption at 8, so that nothing here covers the caption.
        cell->CanNotTake = live_ops::Veil(content, "CanNotTake", kWidth, kHeight, 6, 0.35f);
        cell->Completed = live_ops::Veil(content, "Completed", kWidth, kHeight, 7, 0.55f);
        MakeLabel(cell->Completed.Get(), dialog::LabelAt("Label", 0, 0, 110, 40, 22, 8, "RewardTakenMark"));
        cell->Button = root.AddComponent<ZrButton>();
        cell->Button->onClick.Add([cell] { cell->OnTouchCell(); }, "OnTouchCell");
    });
}

AttendancePopup* AttendancePopup::Show() {
    return PopupManager::Create<AttendancePopup>(ZrPopupType::AttendancePopup);
}

// The cells keep their data objects and read the purchase state anew, so the row is neither
// refilled nor scrolled here. With no open popup nothing is lost, because StartPopup reads the
// model when the next one opens.
void AttendancePopup::UpdatePremiumRewards() {
    AttendancePopup* popup = Instance();
    if (popup == nullptr) {
        return;
    }
    if (popup->PremiumRewards) {
        popup->PremiumRewards->UpdateAllCellData();
    }
    if (popup->PremiumFinal) {
        popup->PremiumFinal->UpdateData();
    }
}

void AttendancePopup::InitializePopup() {
    PopupBase::InitializePopup();
    live_ops::FitNarrowScreen(*this);
}

void AttendancePopup::StartPopup() {
    SingletonPopupBase::StartPopup();
    for (int row = 0; row < 2; ++row) {
        const bool isNormal = row == 0;
        m_finals[static_cast<size_t>(row)] = std::make_unique<AttendancePopupCellData>(isNormal, kFinalDay);
        if (AttendancePopupCell* final = (isNormal ? NormalFinal : PremiumFinal).Get()) {
            final->UpdateData(m_finals[static_cast<size_t>(row)].get());
        }
    }
    // Cleared once for both rows and not in FillRow, which appends to this shared vector: clearing
    // it for the second row would free the data the first grid points to.
    m_items.clear();
    FillRow(FreeRewards.Get(), true);
    FillRow(PremiumRewards.Get(), false);
    // Comes last, as it shifts the filled rows by a relative offset. A second call would add its
    // offset to the first.
    ScrollToOpenDays();
}

void AttendancePopup::FillRow(UIReuseGrid* grid, bool isNormal) {
    if (grid == nullptr) {
        return;
    }
    grid->InitData(nullptr);
    grid->ClearItem(false);
    for (int32_t day = 0; day < kFinalDay; ++day) {
        // The grid gets a raw pointer and m_items keeps the object. Each object is allocated by
        // itself, so when the vector grows only the unique_ptrs move and the grid's pointers stay
        // valid.
        m_items.push_back(std::make_unique<AttendancePopupCellData>(isNormal, day));
        grid->AddItem(m_items.back().get(), false);
    }
    grid->UpdateAllCellBound();
}

void AttendancePopup::ScrollToOpenDays() {
    // Used as an index, n is also the number of days before the one to show first: at 4 the normal
    // row moves 4 * 120 = 480 to the left and day 5 leads. At 0 or below the rows stay where they
    // are.
    const int32_t n = std::min(AttendanceModel::LastOpenedRewards(), kMostScrolledDays);
    if (n <= 0) {
        return;
    }
    // From where a row stands as the popup opens.
    const auto scrollTo = [](UIReuseGrid* grid, float x) {
        UIReuseScrollView* view = grid != nullptr ? grid->m_ReuseScrollView.Get() : nullptr;
        if (view != nullptr) {
            view->MoveRelative({x, 0, 0});
        }
    };
    const auto cell = static_cast<float>(AttendancePopupCell::kWidth);
    scrollTo(FreeRewards.Get(), -cell * static_cast<float>(n));
    if (AttendanceModel::PremiumPurchased()) {
        // Walks back from the day before index n and stops at the first taken one. With n = 4,
        // days 1 and 2 taken and days 3 and 4 not, untaken is 2 and the shift is 120 * (2 - 4) =
        // -240, so day 3 leads. If day 4 is taken, untaken stays 0 and the row moves as far as the
        // normal one.
        int32_t untaken = 0;
        for (int32_t day = n - 1; day >= 0 && !AttendanceModel::GetRewardStatus(false, day); --day) {
            ++untaken;
        }
        scrollTo(PremiumRewards.Get(), cell * static_cast<float>(untaken - n));
    }
}

void AttendancePopup::ClosePopup() {
    // A second close while the popup is already closing stops here, so the menu is not refreshed
    // twice.
    if (IsClosing()) {
        return;
    }
    SingletonPopupBase::ClosePopup();
    game::MainMenuPort::Current().UpdateInfo();
}

void AttendancePopup::RefreshRows() {
    for (UIReuseGrid* grid : {FreeRewards.Get(), PremiumRewards.Get()}) {
        if (grid != nullptr) {
            grid->UpdateAllCellData();
        }
    }
    // The final days belong to no grid, so the loop above misses them and they are redrawn by
    // hand.
    for (AttendancePopupCell* final : {NormalFinal.Get(), PremiumFinal.Get()}) {
        if (final != nullptr) {
            final->UpdateData();
        }
    }
}

// With nothing to take it returns without a toast. Otherwise the model changes first, because the
// cells draw from it and would show the old state if refreshed before the take.
void AttendancePopup::TakeRow(bool isNormal) {
    if (!AttendanceModel::CanTakeReward(isNormal)) {
        return;
    }
    AttendanceModel::TakeReward(isNormal);
    RefreshRows();
    game::MainMenuPort::Current().UpdateInfo();
    ToastPopup::Show("RewardTakenCompleted");
}

void AttendancePopup::OnTouchFreeReward() {
    TakeRow(true);
}

void AttendancePopup::OnTouchPremiumReward() {
    if (!AttendanceModel::PremiumPurchased()) {
        BuyPremium();
        return;
    }
    TakeRow(false);
}

void AttendancePopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<AttendancePopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 1200, 640);
    dialog::DarkLabel(window, "Title", 0, 280, 600, 50, 32, "MenuAttendance");
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 480, 280, [popup] { popup->ClosePopup(); },
        "ClosePopup");
    // One entry describes a whole row. The pointers to members let a single loop fill the grid and
    // the final cell of either row and bind the matching touch handler.
    struct Row {
        const char* name;
        const char* captionKey;
        const char* buttonKey;
        float y;
        engine::Ref<UIReuseGrid> AttendancePopup::*grid;
        engine::Ref<AttendancePopupCell> AttendancePopup::*final;
        void (AttendancePopup::*touch)();
        const char* touchName;
    };
    static constexpr Row kRows[] = {
        {"Free", "RewardRowFree", "TakeReward", kFreeRowY, &AttendancePopup::FreeRewards,
         &AttendancePopup::NormalFinal, &AttendancePopup::OnTouchFreeReward, "OnTouchFreeReward"},
        {"Premium", "RewardRowPremium", "PremiumBuy", kPremiumRowY, &AttendancePopup::PremiumRewards,
         &AttendancePopup::PremiumFinal, &AttendancePopup::OnTouchPremiumReward, "OnTouchPremiumReward"},
    };
    for (const Row& row : kRows) {
        dialog::DarkLabel(window, std::string(row.name) + "Name", -420, row.y + 100, 300, 36, 26,
                          row.captionKey);
        layout::ListSpec list;
        list.name = std::string(row.name) + "Rewards";
        list.x = AttendancePopup::kRowX;
        list.y = row.y;
        list.width = kRowWidth;
        list.height = AttendancePopupCell::kHeight;
        list.movement = engine::ScrollView::Movement::Horizontal;
        list.cellWidth = AttendancePopupCell::kWidth;
        list.cellHeight = AttendancePopupCell::kHeight;
        list.cellTemplate = AttendancePopupCell::kTemplate;
        popup->*row.grid = layout::MakeList(window, list);
        engine::GameObject* final = engine::Templates::Instantiate(AttendancePopupCell::kTemplate, window);
        if (final != nullptr) {
            final->SetName(std::string(row.name) + "Final");
            // Half a cell left and half a cell up from the wanted centre, as the cell is placed by
            // its top left corner: in the free row that is 470 - 60 = 410 and 70 + 80 = 150.
            final->transform()->SetLocalPosition({kFinalX - AttendancePopupCell::kWidth / 2.0f,
                                                  row.y + AttendancePopupCell::kHeight / 2.0f, 0});
            popup->*row.final = final->GetComponent<AttendancePopupCell>();
        }
        constexpr dialog::FaceLook kRowButton{.width = 240,
                                              .height = 56,
                                              .captionWidth = 220,
                                              .captionHeight = 46,
                                              .fontSize = 24,
                                              .outline = dialog::kButtonOutline};
        dialog::Button(
            window, std::string(row.name) + "Button", "button_green", row.buttonKey, 400, row.y + 115,
            [popup, touch = row.touch] { (popup->*touch)(); }, row.touchName, kRowButton);
    }
}

AutoRewardResultPopup* AutoRewardResultPopup::Show(const std::string& message) {
    // Tested before Create, so that an empty message does not leave a bare popup on screen.
    if (message.empty()) {
        return nullptr;
    }
    AutoRewardResultPopup* popup =
        PopupManager::Create<AutoRewardResultPopup>(ZrPopupType::AutoRewardResultPopup);
    if (popup != nullptr && popup->Message) {
        popup->Message->SetText(dialog::DarkText(message));
    }
    return popup;
}

void AutoRewardResultPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<AutoRewardResultPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 600, 400);
    popup->Message = dialog::Message(window, 40, 520, 220);
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 0, -140, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

void ShowAttendanceSample() {
    AttendancePopup::Show();
}

void ShowAutoRewardSample() {
    AutoRewardResultPopup::Show("Gems x 100\nSoul stones x 20");
}

const PopupRegistration kAttendance{{.kind = ZrPopupType::AttendancePopup,
                                     .parts = &AttendancePopupCell::RegisterTemplate,
                                     .samples = {{"attendance", &ShowAttendanceSample}},
                                     .build = &AttendancePopup::BuildTemplate}};
// No parts entry is given, since this popup has no list and needs no cell template.
const PopupRegistration kAutoReward{{.kind = ZrPopupType::AutoRewardResultPopup,
                                     .samples = {{"auto-reward-result", &ShowAutoRewardSample}},
                                     .build = &AutoRewardResultPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
