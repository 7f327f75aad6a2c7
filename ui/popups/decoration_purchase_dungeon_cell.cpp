/*
 * Turns a dungeon decoration type into a shop row and handles the touch on that row's button. The
 * row data stores nothing but the type and asks for a fresh upgradable on each query, so binding
 * the row again is enough to show a changed level. RegisterTemplate creates the objects,
 * UpdateData fills them and picks one of three states (upgrade, maximum, purchase), and
 * OnTouchButton acts on the same type and calls UpdateData again after a level change.
 */
#include "ui/popups/decoration_purchase_dungeon_cell.h"

#include "engine/scene/templates.h"
#include "engine/text/format.h"
#include "framework/text/text_manager.h"
#include "game/core/product_types.h"
#include "game/core/zr_resource_set.h"
#include "game/ports/dungeon_view_port.h"
#include "game/ports/main_menu_port.h"
#include "game/progression/economy/purchase_model.h"
#include "game/town/decoration_status.h"
#include "game/town/dungeon_deco_model.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popups/list_layout.h"
#include "ui/text/label_text.h"

namespace ui {

namespace {

using game::DungeonDecoTypes;

constexpr int32_t kPerMille = 1000;

// Text keys count from 1 while the enum counts from 0, so type 0 reads "DungeonDeco1" and
// "DungeonDecoDesc1".
int32_t Number(DungeonDecoTypes type) {
    return game::ToInt(type) + 1;
}

// The first resource of the upgradable's price at its level; none at the top.
std::optional<game::ZrResource> FirstPrice(game::Upgradable& upgradable) {
    // The clone is held by value, so the price can be used without pointing into the set that the
    // upgradable handed out.
    game::ZrResourceSet* price = upgradable.Price();
    if (price == nullptr) {
        return std::nullopt;
    }
    const game::ZrResource* first = price->Get();
    return first != nullptr ? std::optional<game::ZrResource>(first->Clone()) : std::nullopt;
}

// The ratio as whole thousandths. Callers divide by 10 to get a percentage with one decimal: 15
// becomes 1.5.
int32_t PerMille(game::Upgradable& upgradable) {
    return upgradable.EffectRatio().Value(kPerMille);
}

// Both touch buttons are created at the same place, which BtnMax shares, so no more than one of
// the three may be active at a time; UpdateData sees to that.
engine::GameObject* Button(engine::GameObject* parent, const char* name, const char* sprite,
                           const char* captionKey, DecorationPurchasePopupDungeonCell* cell) {
    return dialog::Button(
               parent, name, sprite, captionKey, 460, -15, [cell] { cell->OnTouchButton(); }, "OnTouchButton")
        ->gameObject();
}

}  // namespace

std::string DecorationPurchasePopupDungeonCellData::Name() const {
    return framework::TextManager::Get("DungeonDeco" + std::to_string(Number(m_type)));
}

std::string DecorationPurchasePopupDungeonCellData::SpriteName() const {
    return game::DungeonDecoModel::SpriteName(m_type);
}

std::unique_ptr<game::Upgradable> DecorationPurchasePopupDungeonCellData::GetUpgradable() const {
    return game::DungeonDecoModel::Upgradable(m_type);
}

// A missing level counts as not opened, just like level 0.
bool DecorationPurchasePopupDungeonCellData::IsOpened() const {
    const framework::SecValueInt32* level = game::DecorationStatus::DungeonDecoLevel(game::ToInt(m_type));
    return level != nullptr && level->Value() > 0;
}

// For these three types the effect is a duration in milliseconds, read through EffectLong; the
// others must not be shown in seconds.
bool DecorationPurchasePopupDungeonCellData::HasTimeEffect() const {
    return m_type == DungeonDecoTypes::StunHammer || m_type == DungeonDecoTypes::HealOne ||
           m_type == DungeonDecoTypes::CaptainSheild;
}

// Depends on the enum's order: a type up to and including HolyShrine that has no time effect
// counts as a ratio. A new value placed before HolyShrine would become a ratio type without any
// change here.
bool DecorationPurchasePopupDungeonCellData::HasRatioEffect() const {
    return !HasTimeEffect() && game::ToInt(m_type) <= game::ToInt(DungeonDecoTypes::HolyShrine);
}

std::string DecorationPurchasePopupDungeonCellData::Describe() const {
    const std::string key = "DungeonDecoDesc" + std::to_string(Number(m_type));
    std::unique_ptr<game::Upgradable> upgradable = GetUpgradable();
    // With no number to insert, the text is fetched without an argument. The soul shrine comes
    // this way, as it has no upgradable.
    if (upgradable == nullptr || (!HasRatioEffect() && !HasTimeEffect())) {
        return "[000000]" + framework::TextManager::Get(key) + "[-]";
    }
    // Both kinds end up with one decimal: a ratio of 125 thousandths shows as 12.5, a time of 2500
    // ms as 2.5. The number carries no unit here, unlike the one from UpgradeEffect.
    const std::string amount =
        HasRatioEffect()
            ? engine::Format("[FF0000]{0:#,##0.0}[-]", static_cast<float>(PerMille(*upgradable)) / 10.0f)
            : engine::Format("[FF0000]{0:#,##0.0}[-]",
                             static_cast<double>(upgradable->EffectLong()) / 1000.0);
    return "[000000]" + framework::TextManager::Get(key, amount) + "[-]";
}

std::string DecorationPurchasePopupDungeonCellData::UpgradeEffect() const {
    std::unique_ptr<game::Upgradable> upgradable = GetUpgradable();
    if (upgradable == nullptr || (!HasRatioEffect() && !HasTimeEffect())) {
        return {};
    }
    // The gain is a difference between two levels, so a clone is raised and upgradable stays
    // behind as the base for the subtraction.
    std::unique_ptr<game::Upgradable> next = upgradable->Clone();
    next->LevelUp(true);
    if (HasRatioEffect()) {
        // Going from 45 to 60 thousandths gives 15 / 10 = 1.5, shown as "+1.5%". A negative number
        // brings its own minus sign, so only the plus is written out; no change shows as "+0.0%".
        const float d = static_cast<float>(PerMille(*next) - PerMille(*upgradable)) / 10.0f;
        return engine::Format(d < 0 ? "{0:#,##0.0}%" : "+{0:#,##0.0}%", d);
    }
    // From 3000 to 3500 ms the difference is 500, which goes into the "Seconds" text as 0.5.
    const int64_t difference = next->EffectLong() - upgradable->EffectLong();
    const std::string seconds = framework::TextManager::Get(
        "Seconds", engine::Format("{0:#,##0.0}", static_cast<double>(difference) / 1000.0));
    return difference < 0 ? seconds : "+" + seconds;
}

// 125 seconds give 125 / 60 = 2 and 125 % 60 = 5, so "02 : 05".
std::string DecorationPurchasePopupDungeonCell::RemainTimeText(int64_t seconds) {
    return engine::Format("{0:D2} : {1:D2}", seconds / 60, seconds % 60);
}

void DecorationPurchasePopupDungeonCell::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    Name->SetText(m_data->Name());
    DecoImage->SetSpriteName(m_data->SpriteName());
    DecoImage->MakePixelPerfect();
    Describe->SetText(m_data->Describe());
    // The cell is reused for different rows, so whatever the last row switched on goes off first;
    // each path below then activates only its own parts.
    RemainTime->gameObject()->SetActive(false);
    BtnUpgrade->SetActive(false);
    BtnMax->SetActive(false);
    BtnPurchase->SetActive(false);
    // Has to return before the upgradable is looked at: the shrine has none, and the next check
    // would put the maximum mark on top of the buy button.
    if (m_data->Type() == DungeonDecoTypes::SoulShrine) {
        RemainTime->gameObject()->SetActive(true);
        RemainTime->SetText(RemainTimeText(game::DecorationStatus::AutoCollectRemainTime()));
        PurchasePrice->SetText(framework::TextManager::Get("SoulShrinePrice"));
        BtnPurchase->SetActive(true);
        return;
    }
    std::unique_ptr<game::Upgradable> upgradable = m_data->GetUpgradable();
    if (upgradable == nullptr || !upgradable->HasMoreLevel()) {
        BtnMax->SetActive(true);
        return;
    }
    BtnUpgrade->SetActive(true);
    const std::optional<game::ZrResource> price = FirstPrice(*upgradable);
    UpgradePrice->SetText(price ? price->AmountString() : std::string());
    UpgradeEffect->SetText(m_data->UpgradeEffect());
}

// Keeps the countdown running between bindings. The null check covers a cell that has no row yet.
void DecorationPurchasePopupDungeonCell::LateUpdate() {
    if (m_data != nullptr && m_data->Type() == DungeonDecoTypes::SoulShrine) {
        RemainTime->SetText(RemainTimeText(game::DecorationStatus::AutoCollectRemainTime()));
    }
}

void DecorationPurchasePopupDungeonCell::OnTouchButton() {
    if (m_data == nullptr) {
        return;
    }
    if (m_data->Type() == DungeonDecoTypes::SoulShrine) {
        // The grant rebinds the open shop's dungeon rows itself.
        game::PurchaseModel::IAPPurchaseResult(game::ProductTypes::SoulShrine, true);
        return;
    }
    std::unique_ptr<game::Upgradable> upgradable = m_data->GetUpgradable();
    if (upgradable == nullptr) {
        return;
    }
    std::optional<game::ZrResource> price = FirstPrice(*upgradable);
    if (!price) {
        return;
    }
    if (m_data->IsOpened()) {
        // The price is tested first, so LevelUp is not even tried when the resource is short. The
        // row and the menu's resources are refreshed only after a successful level up.
        if (price->IsEnoughForConsume() && upgradable->LevelUp(false)) {
            UpdateData();
            game::MainMenuPort::Current().UpdateResource();
        }
        return;
    }
    // The answer may come after the cell is gone or bound to another row. The Ref is therefore
    // tested before use, and the type is copied so that the purchase applies to the decoration the
    // question was about.
    engine::Ref<DecorationPurchasePopupDungeonCell> self = this;
    const DungeonDecoTypes type = m_data->Type();
    auto buy = [self, type] {
        // The upgradable is made anew because the local one is destroyed when OnTouchButton
        // returns, before a later answer.
        if (std::unique_ptr<game::Upgradable> opening = game::DungeonDecoModel::Upgradable(type)) {
            opening->LevelUp(false);
        }
        if (self) {
            self->UpdateData();
        }
        game::MainMenuPort::Current().UpdateResource();
        game::DungeonViewPort::Current().CheckDecos();
    };
    AskWithPricePopup::Show(framework::TextManager::Get("AskProductPurchase", m_data->Name()), *price, buy,
                            false);
}

void DecorationPurchasePopupDungeonCell::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<DecorationPurchasePopupDungeonCell>();
        cell->Name = dialog::DarkLabel(content, "Name", -260, 40, 420, 40, 28);
        cell->DecoImage = dialog::Icon(content, "DecoImage", "", -520, 0, 100, 100, 3);
        cell->Describe = dialog::DarkLabel(content, "Describe", -110, -20, 720, 70, 22);
        // Describe returns text with colour codes such as [FF0000], which need encoding support to
        // act as colours.
        cell->Describe->SetSupportEncoding(true);
        cell->RemainTime = dialog::DarkLabel(content, "RemainTime", 200, 40, 200, 36, 26);
        cell->BtnUpgrade = Button(content, "BtnUpgrade", "button_green", "Upgrade", cell);
        // As children of BtnUpgrade, the price and the gain disappear together with the button.
        // RemainTime hangs on the row itself and has to be switched separately.
        cell->UpgradePrice = dialog::DarkLabel(cell->BtnUpgrade.Get(), "UpgradePrice", 0, 55, 200, 30, 22);
        cell->UpgradeEffect =
            dialog::DarkLabel(cell->BtnUpgrade.Get(), "UpgradeEffect", -190, 0, 160, 30, 22);
        cell->BtnMax = engine::GameObject::Create("BtnMax", content);
        cell->BtnMax->transform()->SetLocalPosition({460, -15, 0});
        LabelSpec max;
        max.name = "Label";
        max.width = 200;
        max.height = 60;
        max.fontSize = 30;
        max.color = engine::Color(0.9f, 0.64f, 0.0f, 1);
        max.textKey = "MaxLevel";
        MakeLabel(cell->BtnMax.Get(), max);
        cell->BtnPurchase = Button(content, "BtnPurchase", "button_yellow", "Buy", cell);
        cell->PurchasePrice = dialog::DarkLabel(cell->BtnPurchase.Get(), "PurchasePrice", 0, 55, 200, 30, 22);
    });
}

}  // namespace ui
