/*
 * Shows the battle passes on three tabs, each pass as a list of levels with one free and two
 * premium rewards. StartPopup, the tabs and Refresh all go through UpdateView, which rebuilds the
 * list only when the pass differs from currentType; a forced redraw therefore sets currentType to
 * kNoPass first. The grid points to level data that m_items owns. Premium presses lead to the
 * guide popup, and a take that paid something ends with the popup of taken rewards.
 */
#include "ui/popups/battle_pass_popup.h"

#include <string>

#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton_drawing.h"
#include "engine/ui/sprite.h"
#include "framework/text/text_manager.h"
#include "game/ports/main_menu_port.h"
#include "game/progression/economy/battle_pass_model.h"
#include "game/progression/economy/products.h"
#include "game/progression/package_status.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/battle_pass_guide_popup.h"
#include "ui/popups/list_layout.h"
#include "ui/popups/live_ops_parts.h"

namespace ui {

namespace {

using game::BattlePassModel;
using game::ProductTypes;
using live_ops::SetShown;

constexpr ProductTypes kFirstPass = ProductTypes::BattlePass1;

// The other passes are reached by adding to the first one's value, so their enumerators have to
// stay consecutive. UpdateView subtracts the same base to get the tab back.
ProductTypes PassAt(int32_t tab) {
    return static_cast<ProductTypes>(static_cast<int32_t>(kFirstPass) + tab);
}

bool Bought(ProductTypes pass) {
    std::optional<framework::SecValueBitwise> bit = game::PackageStatus::Instance().ConsumeMarker(pass);
    return bit && bit->IsSet();
}

// Picks one entry of a level's reward: 0 is the free one, 1 and 2 are the premium ones. The marker
// is the pass for a premium slot and empty for the free one. The taken state is passed as a
// function, so that it can be asked again after a take.
BattlePassPopupCellSlotData Slot(const BattlePassModel::Reward& reward, size_t entry,
                                 std::optional<ProductTypes> marker, std::function<bool()> taken) {
    return {reward.Types[entry], reward.Amounts[entry], marker, std::move(taken)};
}

engine::GameObject* Mark(engine::GameObject* parent, const char* name, const char* sprite, float x, float y,
                         int width, int height, int depth) {
    auto* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, y, 0});
    auto* mark = object->AddComponent<engine::Sprite>();
    mark->SetSprite(dialog::kAtlas, sprite);
    mark->type = engine::SpriteType::Sliced;
    mark->SetDimensions(width, height);
    mark->SetDepth(depth);
    return object;
}

}  // namespace

// The conditions and the rewards are checked apart, as either may be missing or shorter than the
// index. What is missing stays at its default.
BattlePassPopupCellData::BattlePassPopupCellData(ProductTypes pass, int index) : Type(pass) {
    SetIndex(index);
    const game::balance::Ints* conditions = BattlePassModel::Conditions(pass);
    const auto level = static_cast<size_t>(index);
    if (conditions != nullptr && level < conditions->size()) {
        Condition = (*conditions)[level].Value();
    }
    const std::optional<std::vector<BattlePassModel::Reward>> rewards = BattlePassModel::GetRewards(pass);
    if (!rewards || level >= rewards->size()) {
        return;
    }
    const BattlePassModel::Reward& reward = (*rewards)[level];
    // The taken index covers every level up to itself: at 2, levels 0, 1 and 2 count as taken and
    // level 3 does not. The functions capture pass and index by value, so they outlive the local
    // copy of the rewards.
    FreeData = Slot(reward, 0, std::nullopt,
                    [pass, index] { return BattlePassModel::FreeRewardTakenIndex(pass)->Value() >= index; });
    const auto premiumTaken = [pass, index] {
        return BattlePassModel::PremiumRewardTakenIndex(pass)->Value() >= index;
    };
    // Both premium rewards of a level share one taken index, so they always read as taken
    // together.
    PremiumData1 = Slot(reward, 1, pass, premiumTaken);
    PremiumData2 = Slot(reward, 2, pass, premiumTaken);
}

int32_t BattlePassPopupCellData::ConditionTarget() const {
    const framework::SecValueInt32* counter = BattlePassModel::ConditionTarget(Type);
    return counter != nullptr ? counter->Value() : 0;
}

void BattlePassPopupRewardCell::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    Condition->SetText(std::to_string(m_data->Condition));
    const bool reached = m_data->BoxOn();
    SetShown(BoxOn.Get(), reached);
    SetShown(BoxOff.Get(), !reached);
    SetShown(NotOpened.Get(), !reached);
    SetShown(ProgressLine.Get(), m_data->NeedProgressLine());
    FreeCell->Set(m_data->FreeData);
    PremiumCell1->Set(m_data->PremiumData1);
    PremiumCell2->Set(m_data->PremiumData2);
}

void BattlePassPopupRewardCell::OnTouchPremiumCell() {
    if (m_data != nullptr) {
        BattlePassGuidePopup::Show(m_data->Type);
    }
}

void BattlePassPopupRewardCell::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<BattlePassPopupRewardCell>();
        // One row high and centred on the row's upper edge, the line reaches from this level's box
        // towards the one above. At depth 3 it passes behind the boxes at 4.
        cell->ProgressLine =
            Mark(content, "ProgressLine", "button_yellow", -380, kHeight / 2.0f, 12, kHeight, 3);
        cell->BoxOn = Mark(content, "BoxOn", "button_yellow", -380, 0, 90, 70, 4);
        cell->BoxOff = Mark(content, "BoxOff", "button_gray", -380, 0, 90, 70, 4);
        cell->Condition = dialog::DarkLabel(content, "Condition", -380, 0, 84, 40, 26);
        cell->Condition->SetDepth(6);
        cell->FreeCell = BattlePassPopupCell::Make(content, "FreeCell", -120, 0);
        const auto onTap = [cell] { cell->OnTouchPremiumCell(); };
        cell->PremiumCell1 = BattlePassPopupCell::Make(content, "PremiumCell1", 170, 0, onTap);
        cell->PremiumCell2 = BattlePassPopupCell::Make(content, "PremiumCell2", 300, 0, onTap);
        cell->NotOpened = live_ops::Veil(content, "NotOpened", kWidth, kHeight, 9, 0.25f);
    });
}

BattlePassPopup* BattlePassPopup::Show() {
    if (Instance() != nullptr) {
        return Instance();
    }
    return PopupManager::Create<BattlePassPopup>(ZrPopupType::BattlePassPopup);
}

void BattlePassPopup::Refresh() {
    // UpdateView returns early for the pass already shown, so currentType is cleared to make it
    // rebuild, and the old value brings back the same tab. With no open popup currentType stays at
    // kNoPass.
    const ProductTypes shown = currentType;
    currentType = kNoPass;
    if (BattlePassPopup* popup = Instance()) {
        popup->UpdateView(shown);
    }
}

void BattlePassPopup::StartPopup() {
    SingletonPopupBase::StartPopup();
    if (Grid) {
        Grid->InitData(nullptr);
    }
    // If currentType still held the first pass, UpdateView would return before it filled the new
    // grid.
    currentType = kNoPass;
    UpdateView(kFirstPass);
}

void BattlePassPopup::UpdateView(ProductTypes pass) {
    // Done before the early return, so the notices are brought up to date even when the pass does
    // not change.
    for (int32_t tab = 0; tab < kPasses; ++tab) {
        SetShown(TabNoti[static_cast<size_t>(tab)].Get(), BattlePassModel::HasReward(PassAt(tab)));
    }
    if (pass == currentType) {
        return;
    }
    currentType = pass;
    if (Title) {
        Title->SetText(game::Products::ProductName(pass));
    }
    const int32_t tab = static_cast<int32_t>(pass) - static_cast<int32_t>(kFirstPass);
    const framework::SecValueInt32* counter = BattlePassModel::ConditionTarget(pass);
    if (ConditionStatus && counter != nullptr) {
        ConditionStatus->SetText(
            framework::TextManager::Get("BattlePassCondition" + std::to_string(tab + 1), counter->Value()));
    }
    if (!Grid) {
        return;
    }
    // The grid drops its pointers before m_items frees the data behind them; the other way round
    // it would briefly hold dangling pointers.
    Grid->ClearItem(false);
    m_items.clear();
    const game::balance::Ints* conditions = BattlePassModel::Conditions(pass);
    const int levels = conditions != nullptr ? static_cast<int>(conditions->size()) : 0;
    for (int level = 0; level < levels; ++level) {
        m_items.push_back(std::make_unique<BattlePassPopupCellData>(pass, level));
        Grid->AddItem(m_items.back().get(), false);
    }
    Grid->UpdateAllCellBound();
}

void BattlePassPopup::OnTouchTab1() {
    UpdateView(PassAt(0));
}

void BattlePassPopup::OnTouchTab2() {
    UpdateView(PassAt(1));
}

void BattlePassPopup::OnTouchTab3() {
    UpdateView(PassAt(2));
}

void BattlePassPopup::OnTouchTake() {
    if (currentType == kNoPass) {
        return;
    }
    const BattlePassModel::Amounts amounts = BattlePassModel::TakeRewards(currentType);
    bool paid = false;
    // Each entry is tested by itself, since a negative amount stands for an absent type and could
    // cancel a payment in a sum. Zeros do not count: a take with nothing above 0 ends without a
    // popup.
    for (int64_t amount : amounts) {
        paid = paid || amount > 0;
    }
    if (!paid) {
        return;
    }
    // The pass is still the same after a take, so calling UpdateView with it would leave the old
    // list in place.
    Refresh();
    game::MainMenuPort::Current().UpdateInfo();
    BattlePassRewardTakenPopup::Show(amounts);
}

void BattlePassPopup::OnTouchPremiumCell() {
    if (currentType != kNoPass && !Bought(currentType)) {
        BattlePassGuidePopup::Show(currentType);
    }
}

void BattlePassPopup::BuildTemplate(engine::GameObject& root) {
    // The tab markers' picture is on the town's atlas.
    engine::SkeletonAtlas(dialog::kTownAtlas);
    auto* popup = root.AddComponent<BattlePassPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 1100, 680);
    popup->Title = dialog::DarkLabel(window, "Title", 0, 300, 600, 50, 32);
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 440, 300, [popup] { popup->ClosePopup(); },
        "ClosePopup");
    using Touch = void (BattlePassPopup::*)();
    constexpr std::array<Touch, kPasses> kTabs = {
        &BattlePassPopup::OnTouchTab1, &BattlePassPopup::OnTouchTab2, &BattlePassPopup::OnTouchTab3};
    constexpr dialog::FaceLook kTab{.width = 260, .captionWidth = 236, .outline = dialog::kButtonOutline};
    for (int32_t tab = 0; tab < kPasses; ++tab) {
        const std::string number = std::to_string(tab + 1);
        // The tabs stand at x = -300, 0 and 300, which leaves gaps of 40 between faces 260 wide.
        // The handler copies its member pointer, because kTabs is local to this function.
        ZrButton* button = dialog::Button(
            window, "Tab" + number, "button_blue", "BattlePass" + number,
            -300 + 300 * static_cast<float>(tab), 225,
            [popup, touch = kTabs[static_cast<size_t>(tab)]] { (popup->*touch)(); }, "OnTouchTab" + number,
            kTab);
        engine::Sprite* notice =
            dialog::Icon(button->gameObject(), "TabNoti", "ui_notice", 90, 30, 28, 28, 6, dialog::kTownAtlas);
        popup->TabNoti[static_cast<size_t>(tab)] = notice->gameObject();
        notice->gameObject()->SetActive(false);
    }
    popup->ConditionStatus = dialog::DarkLabel(window, "ConditionStatus", -330, 150, 360, 40, 26);
    constexpr dialog::FaceLook kWide{.width = 240, .captionWidth = 216, .outline = dialog::kButtonOutline};
    dialog::Button(
        window, "PremiumButton", "button_yellow", "PremiumBuy", 90, 150,
        [popup] { popup->OnTouchPremiumCell(); }, "OnTouchPremiumCell", kWide);
    dialog::Button(
        window, "TakeButton", "button_green", "BattlePassTakeAll", 370, 150,
        [popup] { popup->OnTouchTake(); }, "OnTouchTake", kWide);
    // The headers follow the columns of the row template: the free cell stands at -120, and 235 is
    // the middle of the premium cells at 170 and 300. Moving a cell there means moving its header
    // here.
    dialog::DarkLabel(window, "FreeHeader", -120, 95, 200, 32, 22, "RewardRowFree");
    dialog::DarkLabel(window, "PremiumHeader", 235, 95, 260, 32, 22, "RewardRowPremium");
    layout::ListSpec list;
    list.name = "List";
    list.y = -130;
    list.width = BattlePassPopupRewardCell::kWidth;
    list.height = 400;
    list.cellWidth = BattlePassPopupRewardCell::kWidth;
    list.cellHeight = BattlePassPopupRewardCell::kHeight;
    list.cellTemplate = BattlePassPopupRewardCell::kTemplate;
    popup->Grid = layout::MakeList(window, list);
}

namespace {

void ShowBattlePassSample() {
    BattlePassPopup::Show();
}

// The parts entry registers the row template that the list looks up by name.
const PopupRegistration kRegistration{{.kind = ZrPopupType::BattlePassPopup,
                                       .parts = &BattlePassPopupRewardCell::RegisterTemplate,
                                       .samples = {{"battle-pass", &ShowBattlePassSample}},
                                       .build = &BattlePassPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
