/*
 * Lists one item per hero type and lets the player buy a store straight from its row. The popup
 * owns the items while the grid and its reused cells only point at them, so a rebuild must keep
 * the old items alive until the grid has been filled again. A purchase goes from the cell to the
 * game's purchase rule, then back through the popup, which re-sorts the whole list. Opening also
 * changes the village, the main menu and the package button, and closing sets them back.
 */
#include "ui/units/hero_store_purchase_popup.h"

#include "engine/scene/templates.h"
#include "framework/text/text_manager.h"
#include "game/core/sound_manager.h"
#include "game/ports/main_menu_port.h"
#include "game/ports/village_port.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/town/hero_store_purchase.h"
#include "game/units/hero_data_row.h"
#include "game/units/hero_store_status.h"
#include "game/units/hero_types.h"
#include "game/units/unit_model.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/list_layout.h"
#include "ui/text/label_text.h"
#include "ui/widgets/package_button.h"

namespace ui {

namespace {

// The store picture's height in its cell.
constexpr int kTowerImageHeight = 140;

constexpr int32_t kTierC = static_cast<int32_t>(game::HeroTier::TierC);

engine::GameObject* Group(engine::GameObject* parent, const char* name) {
    auto* object = engine::GameObject::Create(name, parent);
    return object;
}

}  // namespace

// The row is looked up once and may be null, which is why Desc and Price test it before reading.
HeroStorePurchasePopupCellData::HeroStorePurchasePopupCellData(int32_t type)
    : m_heroStore(type), m_data(game::UnitModel::Instance().GetData(type, kTierC)) {}

std::string HeroStorePurchasePopupCellData::Name() const {
    return framework::TextManager::Get("HeroTowerName" + std::to_string(Type()));
}

std::string HeroStorePurchasePopupCellData::Desc() const {
    return m_data != nullptr ? m_data->Desc() : std::string();
}

std::optional<game::ZrResource> HeroStorePurchasePopupCellData::Price() const {
    return m_data != nullptr ? m_data->BuildPrice() : std::nullopt;
}

bool HeroStorePurchasePopupCellData::IsPurchased() const {
    return game::HeroStoreStatus::IsPurchased(Type());
}

void HeroStorePurchasePopupCellData::SetTowerImage(engine::Sprite& sprite) const {
    sprite.SetSpriteName(m_heroStore.SpriteName());
    // The sprite's own size must be restored first, since a reused cell may still carry the scaled
    // size of the store it showed before.
    sprite.MakePixelPerfect();
    // Kept inside its cell: a tall store is scaled down to the cell's picture height.
    if (sprite.Height() > kTowerImageHeight) {
        // Width and height share one factor to keep the proportions: a picture of 200 by 280 gives
        // 0.5 and becomes 100 by 140. Smaller pictures are not enlarged.
        const float k = static_cast<float>(kTowerImageHeight) / static_cast<float>(sprite.Height());
        sprite.SetDimensions(static_cast<int>(static_cast<float>(sprite.Width()) * k), kTowerImageHeight);
    }
}

void HeroStorePurchasePopupCell::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    if (TowerImage) {
        m_data->SetTowerImage(*TowerImage);
    }
    Name->SetText(m_data->Name());
    Desc->SetText(m_data->Desc());
    const std::optional<game::ZrResource> price = m_data->Price();
    Price->SetText(price ? price->AmountString() : std::string());
    // Hidden before the early return for a bought store; otherwise a reused cell could keep the
    // warning of the row it showed earlier.
    NotEnoughDecoPoint->SetActive(false);
    if (m_data->IsPurchased()) {
        BeforePurchaseButtons->SetActive(false);
        Purchased->SetActive(true);
        return;
    }
    BeforePurchaseButtons->SetActive(true);
    Purchased->SetActive(false);
    // The same check result decides both the button face and the warning, so the two agree when
    // the row is bound.
    const game::CheckResult check = UpdatePurchaseFace();
    NotEnoughDecoPoint->SetActive(check.RefusedFor(game::HeroStorePurchase::kDecoPointShort));
}

// Exactly one of the two faces is active afterwards. The result is handed back so that UpdateData
// can read the reason for a refusal without checking twice.
game::CheckResult HeroStorePurchasePopupCell::UpdatePurchaseFace() {
    game::CheckResult check = game::HeroStorePurchase::Check(m_data->Type());
    PurchaseButton->SetActive(check.IsAllowed());
    CanNotPurchase->SetActive(!check.IsAllowed());
    return check;
}

// Whether a store may be bought can change while the popup stands open, so the faces are checked
// again at each fixed step. The decoration point warning is not touched here; it changes only with
// UpdateData.
void HeroStorePurchasePopupCell::FixedUpdate() {
    if (m_data != nullptr && !m_data->IsPurchased()) {
        UpdatePurchaseFace();
    }
}

// Purchase both decides and pays. When it returns false nothing has to be refreshed, so the list,
// the village and the sound are left alone.
void HeroStorePurchasePopupCell::OnPurchaseButtonTouch() {
    if (m_data == nullptr || !game::HeroStorePurchase::Purchase(m_data->Type())) {
        return;
    }
    // The rebuild below rebinds this cell too; nothing of it is read afterwards.
    if (HeroStorePurchasePopup* popup = HeroStorePurchasePopup::Instance()) {
        popup->UpdateAllCellData();
    }
    game::VillagePort::Current().UpdateStoreList();
    game::SoundManager::Instance().PlaySound(game::SoundType::HeroPurchased);
}

void HeroStorePurchasePopupCell::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<HeroStorePurchasePopupCell>();
        cell->BG = root.GetComponent<engine::Sprite>();
        cell->TowerImage = dialog::Icon(content, "TowerImage", "", -380, 0, 140, 140, 3, dialog::kTownAtlas);
        cell->Name = dialog::DarkLabel(content, "Name", -60, 45, 440, 44, 30);
        cell->Desc = dialog::DarkLabel(content, "Desc", -60, -25, 440, 90, 22);
        // Both faces, the price and its icon hang under this one object, so UpdateData hides them
        // together once the store is bought.
        cell->BeforePurchaseButtons = Group(content, "BeforePurchaseButtons");
        cell->PurchaseButton =
            dialog::Button(
                cell->BeforePurchaseButtons.Get(), "PurchaseButton", "button_green", "PurchaseStore", 330,
                -20, [cell] { cell->OnPurchaseButtonTouch(); }, "OnPurchaseButtonTouch")
                ->gameObject();
        // Same place and caption as the green button, so switching faces looks like the button
        // turning gray. It is given no touch handler.
        cell->CanNotPurchase = dialog::Face(cell->BeforePurchaseButtons.Get(), "CanNotPurchase",
                                            "button_gray", "PurchaseStore", 330, -20);
        dialog::Icon(cell->BeforePurchaseButtons.Get(), "GoldIcon", "Gold", 265, 45, 36, 36, 4);
        cell->Price = dialog::DarkLabel(cell->BeforePurchaseButtons.Get(), "Price", 350, 45, 140, 40, 26);
        cell->NotEnoughDecoPoint = Group(content, "NotEnoughDecoPoint");
        LabelSpec warning = dialog::LabelAt("Label", 330, -68, 300, 26, 18, dialog::kLabelDepth,
                                            game::HeroStorePurchase::kDecoPointShort);
        warning.color = engine::Color(1.0f, 0.21f, 0.21f, 1);
        MakeLabel(cell->NotEnoughDecoPoint.Get(), warning);
        cell->Purchased = dialog::Face(content, "Purchased", "button_yellow", "Purchased", 330, 0);
    });
}

void HeroStorePurchasePopup::StartPopup() {
    SingletonPopupBase::StartPopup();
    if (!game::HeroStorePurchase::EnoughDecoPoint()) {
        game::VillagePort::Current().SetNotEnoughPoint(true);
    }
    // Read once at opening: a tutorial that finishes while the popup is open does not change this
    // flag by itself.
    CanClosePopup = game::TutorialModel::Finished();
    UpdateAllCellData();
    game::MainMenuPort::Current().SetEnabled(false);
    PackageButton::Show();
    // The list was filled just above, so the lock only stops scrolling and does not keep rows from
    // being shown.
    if (!game::TutorialModel::Finished() && Grid && Grid->m_ReuseScrollView) {
        Grid->m_ReuseScrollView->scrollLock = true;
    }
}

// Also called after each purchase, so a store just bought moves from its place to the end of the
// list.
void HeroStorePurchasePopup::UpdateAllCellData() {
    if (!Grid) {
        return;
    }
    // The grid is initialised on the first call only; later calls just empty it and fill it again.
    if (!Grid->IsInit()) {
        Grid->InitData(nullptr);
    }
    Grid->ClearItem(false);
    std::vector<std::unique_ptr<HeroStorePurchasePopupCellData>> bought;
    // The grid may still hold the old items while they are replaced: keep them until it is rebuilt.
    std::vector<std::unique_ptr<HeroStorePurchasePopupCellData>> old = std::move(m_items);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly
    // before new items go in.
    m_items.clear();
    // Unbought items go to the grid at once and bought ones wait in their own list. If only types
    // 1 and 3 are bought, the order is 0, 2, 4 and so on up to the last type, then 1, 3.
    for (int32_t type = 0; type < game::NumberOfHeroTypes; ++type) {
        auto item = std::make_unique<HeroStorePurchasePopupCellData>(type);
        if (item->IsPurchased()) {
            bought.push_back(std::move(item));
        } else {
            Grid->AddItem(item.get(), false);
            // The grid got a raw pointer just before; moving the unique_ptr moves only the
            // ownership, so that address stays valid.
            m_items.push_back(std::move(item));
        }
    }
    for (auto& item : bought) {
        Grid->AddItem(item.get(), false);
        m_items.push_back(std::move(item));
    }
    Grid->UpdateAllCellBound();
}

// A refused close returns before the base class runs, so the popup, the menu and the village all
// keep their state.
void HeroStorePurchasePopup::ClosePopup() {
    if (!CanClosePopup) {
        return;
    }
    SingletonPopupBase::ClosePopup();
    // Cleared whether or not StartPopup had set it, so no record of the opening state is needed.
    game::VillagePort::Current().SetNotEnoughPoint(false);
    game::MainMenuPort::Current().SetEnabled(true);
    PackageButton::Hide();
}

void HeroStorePurchasePopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<HeroStorePurchasePopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 1040, 660);
    dialog::DarkLabel(window, "Title", 0, 285, 600, 56, 34, "HeroStorePurchaseTitle");
    layout::ListSpec list;
    list.name = "List";
    list.y = -30;
    // 940 for the cell plus 40 makes a list 980 wide, which fits the window's 1040.
    list.width = HeroStorePurchasePopupCell::kWidth + 40;
    list.height = 520;
    list.cellWidth = HeroStorePurchasePopupCell::kWidth;
    list.cellHeight = HeroStorePurchasePopupCell::kHeight;
    list.cellTemplate = HeroStorePurchasePopupCell::kTemplate;
    popup->Grid = layout::MakeList(window, list);
    popup->CloseButton = dialog::Button(
                             window, "CloseButton", "button_red", "Close", 400, 285,
                             [popup] { popup->ClosePopup(); }, "ClosePopup")
                             ->gameObject()
                             ->GetComponent<engine::Sprite>();
}

namespace {

const PopupRegistration kRegistration{{.kind = ZrPopupType::HeroStorePurchasePopup,
                                       .parts = &HeroStorePurchasePopupCell::RegisterTemplate,
                                       .build = &HeroStorePurchasePopup::BuildTemplate}};

}  // namespace

}  // namespace ui
