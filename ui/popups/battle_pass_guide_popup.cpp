/*
 * Fills two battle pass popups with reward slots: a guide to what a pass pays now and later, and a
 * summary of a finished take. BuildTemplate makes the slots hidden through SlotRow, and Show then
 * creates the popup and turns on a slot for each reward type it has to list. An amount below 0
 * means the type is not part of the reward, while 0 is shown as a value. The guide keeps its pass
 * in m_type for the buy button.
 */
#include "ui/popups/battle_pass_guide_popup.h"

#include <string>

#include "framework/text/text_manager.h"
#include "game/progression/economy/products.h"
#include "game/progression/economy/purchase_flow.h"
#include "game/progression/package_status.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"

namespace ui {

namespace {

using game::BattlePassModel;
using game::BattlePassRewardType;

constexpr float kSlotStep = 130;

// A product without a marker counts as not bought, the same as one whose marker is not set.
bool Bought(game::ProductTypes pass) {
    std::optional<framework::SecValueBitwise> bit = game::PackageStatus::Instance().ConsumeMarker(pass);
    return bit && bit->IsSet();
}

// A row of slots centred at y, each hidden until it is set.
template <size_t N>
void SlotRow(engine::GameObject* window, const char* name, float y,
             std::array<engine::Ref<BattlePassPopupCell>, N>& slots) {
    // Half the row's span left of the centre: three slots stand at -130, 0 and 130, and five would
    // start at -260. N comes from the array, so the row widens with it.
    const float first = -kSlotStep * static_cast<float>(N - 1) / 2;
    for (size_t i = 0; i < N; ++i) {
        BattlePassPopupCell* slot = BattlePassPopupCell::Make(window, name + std::to_string(i + 1),
                                                              first + kSlotStep * static_cast<float>(i), y);
        slot->gameObject()->SetActive(false);
        slots[i] = slot;
    }
}

// Turns a slot on but never off, so a slot without a reward keeps the hidden state SlotRow gave
// it. The amount is narrowed from 64 to 32 bits and has to fit in an int32_t. An empty ref is
// ignored.
void ShowSlot(const engine::Ref<BattlePassPopupCell>& slot, int32_t type, int64_t amount, bool purchased) {
    if (BattlePassPopupCell* cell = slot.Get()) {
        cell->gameObject()->SetActive(true);
        cell->Set(static_cast<BattlePassRewardType>(type), static_cast<int32_t>(amount), purchased, false);
    }
}

}  // namespace

BattlePassGuidePopup* BattlePassGuidePopup::Show(game::ProductTypes pass) {
    auto* popup = PopupManager::Create<BattlePassGuidePopup>(ZrPopupType::BattlePassGuidePopup);
    if (popup == nullptr) {
        return nullptr;
    }
    const std::pair<BattlePassModel::Amounts, BattlePassModel::Amounts> amounts =
        BattlePassModel::CanTakeRewards(pass);
    const bool purchased = Bought(pass);
    size_t slot = 0;
    // Types and slots are counted apart, as a pass may use only some of the types. A type's two
    // amounts share one column: 0 now and 1800 later put 0 in Immediately[0] and 1800 in
    // Conditional[0]. The bound on slot keeps both arrays in range.
    for (int32_t type = 0; type < BattlePassModel::NumberOfRewardTypes && slot < kSlots; ++type) {
        const auto entry = static_cast<size_t>(type);
        if (amounts.first[entry] >= 0) {
            ShowSlot(popup->Immediately[slot], type, amounts.first[entry], purchased);
        }
        if (amounts.second[entry] >= 0) {
            ShowSlot(popup->Conditional[slot], type, amounts.second[entry], purchased);
            ++slot;
        }
    }
    // Until this is set m_type holds NumberofProducts, and a press on the buy button does nothing.
    popup->m_type = pass;
    if (popup->Title) {
        popup->Title->SetText(game::Products::ProductName(pass));
    }
    if (popup->Price) {
        popup->Price->SetText(framework::TextManager::Get("PurchaseWithStore"));
    }
    return popup;
}

void BattlePassGuidePopup::Purchased() {
    // A guide already on its way out is left alone, so a grant that arrives after the player
    // pressed Close does not close it again.
    if (BattlePassGuidePopup* guide = Instance(); guide != nullptr && !guide->IsClosing()) {
        guide->ClosePopup();
    }
}

void BattlePassGuidePopup::OnTouchBuy() {
    if (m_type != game::ProductTypes::NumberofProducts) {
        game::PurchaseFlow::Buy(m_type);
    }
}

void BattlePassGuidePopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<BattlePassGuidePopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 720, 600);
    popup->Title = dialog::DarkLabel(window, "Title", 0, 250, 600, 50, 30);
    dialog::DarkLabel(window, "NowHeader", 0, 180, 600, 36, 24, "BattlePassGuideNow");
    SlotRow(window, "Immediately", 100, popup->Immediately);
    dialog::DarkLabel(window, "LaterHeader", 0, 10, 600, 36, 24, "BattlePassGuideLater");
    SlotRow(window, "Conditional", -70, popup->Conditional);
    popup->Price = dialog::DarkLabel(window, "Price", 0, -160, 400, 36, 24);
    dialog::Button(
        window, "BuyButton", "button_green", "Buy", -120, -230, [popup] { popup->OnTouchBuy(); },
        "OnTouchBuy");
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 120, -230, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

BattlePassRewardTakenPopup* BattlePassRewardTakenPopup::Show(const BattlePassModel::Amounts& amounts) {
    auto* popup = PopupManager::Create<BattlePassRewardTakenPopup>(ZrPopupType::BattlePassRewardTakenPopup);
    if (popup == nullptr) {
        return nullptr;
    }
    size_t cell = 0;
    for (int32_t type = 0; type < BattlePassModel::NumberOfRewardTypes; ++type) {
        // The cell index moves on only when a type is shown, so the slots fill without gaps. Cells
        // has one slot per type, enough for a take that pays them all.
        if (amounts[static_cast<size_t>(type)] >= 0 && cell < popup->Cells.size()) {
            ShowSlot(popup->Cells[cell++], type, amounts[static_cast<size_t>(type)], true);
        }
    }
    return popup;
}

void BattlePassRewardTakenPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<BattlePassRewardTakenPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 720, 420);
    dialog::DarkLabel(window, "Title", 0, 150, 600, 50, 30, "RewardTakenCompleted");
    SlotRow(window, "Cell", 20, popup->Cells);
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 0, -140, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

constexpr game::ProductTypes kSamplePass = game::ProductTypes::BattlePass1;

void ShowGuideSample() {
    BattlePassGuidePopup::Show(kSamplePass);
}

void ShowTakenSample() {
    // The first three slots show 1800, 120 and 30; the entries of -1 take no slot.
    BattlePassRewardTakenPopup::Show({1800, 120, 30, -1, -1});
}

const PopupRegistration kGuide{{.kind = ZrPopupType::BattlePassGuidePopup,
                                .samples = {{"battle-pass-guide", &ShowGuideSample}},
                                .build = &BattlePassGuidePopup::BuildTemplate}};
const PopupRegistration kTaken{{.kind = ZrPopupType::BattlePassRewardTakenPopup,
                                .samples = {{"battle-pass-taken", &ShowTakenSample}},
                                .build = &BattlePassRewardTakenPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
