/*
 * Fills and runs the cells of the decoration shop. A decoration cell binds up to two table rows to
 * its slots; a slot draws its row, rechecks the price on a timer and, when clicked, hides the shop
 * and runs the callback that Bind gave it, which starts placing on the cell's layer. Road slots
 * carry an index instead of a row, redraw themselves on every fixed step and pay inside the price
 * question's callback. Register builds the templates in code, one for each layer and one for the
 * roads.
 */
#include "ui/popups/decoration_purchase_cells.h"

#include "engine/core/time.h"
#include "engine/scene/templates.h"
#include "framework/text/text_manager.h"
#include "game/balance/common_header.h"
#include "game/ports/village_port.h"
#include "game/town/decoration_data.h"
#include "game/town/decoration_status.h"
#include "ui/list/reuse_grid.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popups/decoration_purchase_popup.h"
#include "ui/popups/list_layout.h"
#include "ui/text/label_text.h"

namespace ui {

namespace {

// A purchase slot's price row and buy button, in the slot's space.
constexpr float kPriceY = -14.0f;
constexpr float kPriceIconX = -20.0f;
constexpr float kPriceX = 50.0f;
constexpr float kBuyButtonY = -68.0f;

using Types = game::ZrResourceTypes;

engine::GameObject* Icon(engine::GameObject* parent, const char* name, const char* sprite, float x, float y) {
    return dialog::Icon(parent, name, sprite, x, y, 32, 32, 5)->gameObject();
}

// A button face with a caption; a click runs the handler when one is given.
engine::GameObject* Face(engine::GameObject* parent, const char* name, const char* sprite, float y,
                         std::function<void()> handler, const char* handlerName, const char* captionKey) {
    // A nullptr handler makes an empty std::function, which tests false here; the disabled buttons
    // use this to get a face that takes no click.
    if (handler) {
        return dialog::Button(parent, name, sprite, captionKey, 0, y, std::move(handler), handlerName)
            ->gameObject();
    }
    return dialog::Face(parent, name, sprite, captionKey, 0, y, {.fontSize = 26});
}

engine::Label* SlotLabel(engine::GameObject* parent, const char* name, float y, int height, int fontSize) {
    return dialog::DarkLabel(parent, name, 0, y, 260, height, fontSize);
}

// One purchase slot of a decoration cell, centred at y in the cell.
DecorationPurchasePopupCellSlot* DecoSlot(engine::GameObject& cell, const char* name, float y) {
    auto* object = engine::GameObject::Create(name, &cell);
    object->transform()->SetLocalPosition({0, y, 0});
    // UnitView is not set by this template, so Set shows the picture for every row, figure
    // decorations included.
    auto* slot = object->AddComponent<DecorationPurchasePopupCellSlot>();
    slot->Name = SlotLabel(object, "Name", 90, 32, 24);
    // Clear above the price's icon.
    slot->DecoImage = dialog::Icon(object, "DecoImage", "", -70, 30, 96, 96, 3, dialog::kTownAtlas);
    slot->Size = dialog::DarkLabel(object, "Size", 62, 40, 150, 28, 20);
    slot->DecorationPoint = dialog::DarkLabel(object, "DecorationPoint", 62, 8, 160, 28, 17);
    // The buy button under the price, clear of it.
    auto* buttons = engine::GameObject::Create("Buttons", object);
    buttons->transform()->SetLocalPosition({0, kBuyButtonY, 0});
    slot->EnabledButton = Face(
        buttons, "EnabledButton", "button_green", 0, [slot] { slot->OnTouchPurchase(); }, "OnTouchPurchase",
        "Buy");
    slot->DisabledButton = Face(buttons, "DisabledButton", "button_gray", 0, nullptr, "", "Buy");
    // Both currency icons share one position; Set switches them by the price's type.
    slot->GoldIcon = Icon(object, "GoldIcon", "Gold", kPriceIconX, kPriceY);
    slot->GemIcon = Icon(object, "GemIcon", "Gem", kPriceIconX, kPriceY);
    slot->Price = dialog::DarkLabel(object, "Price", kPriceX, kPriceY, 130, 28, 22);
    return slot;
}

// One layout serves the front, back and sky cells. The cell class is the only difference and
// supplies the picture scale and the layer.
template <typename Cell>
void RegisterDecoCell(const char* path) {
    engine::Templates::Register(path, [](engine::GameObject& root) {
        engine::GameObject* content =
            layout::CellBody(root, DecorationPurchaseCellTemplates::kWidth,
                             DecorationPurchaseCellTemplates::kHeight, "frame_light");
        auto* cell = root.AddComponent<Cell>();
        cell->Top = DecoSlot(*content, "Top", 105);
        cell->Bottom = DecoSlot(*content, "Bottom", -110);
    });
}

DecorationPurchasePopupRoadCellSlot* RoadSlot(engine::GameObject& cell, const char* name, float y) {
    auto* object = engine::GameObject::Create(name, &cell);
    object->transform()->SetLocalPosition({0, y, 0});
    auto* slot = object->AddComponent<DecorationPurchasePopupRoadCellSlot>();
    slot->Title = SlotLabel(object, "Title", 85, 32, 24);
    slot->RoadImage = dialog::Icon(object, "RoadImage", "", 0, 25, 220, 70, 3, dialog::kTownAtlas);
    auto* buttons = engine::GameObject::Create("Buttons", object);
    buttons->transform()->SetLocalPosition({0, -55, 0});
    slot->Enabled = Face(
        buttons, "Enabled", "button_green", 0, [slot] { slot->OnTouchButton(); }, "OnTouchButton", "Buy");
    slot->Disabled = Face(buttons, "Disabled", "button_gray", 0, nullptr, "", "Buy");
    // Relies on the button's caption being a child object named "Label".
    slot->ButtonLabel =
        slot->Enabled->transform()->Find("Label")->gameObject()->GetComponent<engine::Label>();
    // Unlike the decoration slot, this icon is not kept in a field, since a road slot never
    // switches it.
    Icon(object, "GoldIcon", "Gold", -60, -12);
    slot->Price = dialog::DarkLabel(object, "Price", 20, -12, 140, 28, 22);
    return slot;
}

}  // namespace

// True tells the caller that this cell has room for one more row, false that the pair is complete.
// Adding rows 7 and 8 gives {7, 8}. Call it at most twice per object, as a further call replaces
// the second row.
bool DecorationPurchasePopupCellDecoData::Add(int32_t row) {
    if (m_indice[0] == -1) {
        m_indice[0] = row;
        return true;
    }
    m_indice[1] = row;
    return false;
}

const game::DecorationDataRow* DecorationPurchasePopupCellDecoData::Get(int32_t i) const {
    if (i < 0 || i > 1 || m_indice[i] < 0 || m_dataFile == nullptr) {
        return nullptr;
    }
    return m_dataFile->Get(m_indice[i]);
}

void DecorationPurchasePopupCellSlot::Set(const game::DecorationDataRow& row) {
    // Only the address is kept, so the row has to outlive its use by this slot, including a later
    // click.
    m_data = &row;
    Name->SetText(row.Name());
    Size->SetText(framework::TextManager::Get(txtSize, row.Size));
    // A figure decoration without its figure here shows its picture too.
    const bool image = row.IsImage() || !UnitView;
    DecoImage->gameObject()->SetActive(image);
    if (UnitView) {
        UnitView->gameObject()->SetActive(!image);
    }
    DecoImage->SetSpriteName(row.SpriteName);
    DecorationPoint->SetText(framework::TextManager::Get("DecoPoint") + " +" +
                             std::to_string(row.DecoPoint.Value()));
    const game::ZrResource price = row.Price();
    GoldIcon->SetActive(price.Type() == Types::Gold);
    GemIcon->SetActive(price.Type() == Types::Gem);
    Price->SetText(price.AmountString());
    // Sets the buy face at once instead of leaving it to the timer.
    CheckAffordable();
}

// Does nothing while the slot shows a figure instead of a picture. Call it after Set, because the
// pixel size comes from the sprite that Set chose.
void DecorationPurchasePopupCellSlot::SetImageScale(float scale) {
    if (m_data == nullptr || (!m_data->IsImage() && UnitView)) {
        return;
    }
    DecoImage->MakePixelPerfect();
    // Bind passes a scale fixed by the cell class, so a reused slot never has to return from
    // another scale to 1.
    if (scale != 1.0f) {
        DecoImage->transform()->SetLocalScale({scale, scale, 1});
    }
}

void DecorationPurchasePopupCellSlot::CheckAffordable() {
    if (m_data == nullptr) {
        return;
    }
    game::ZrResource price = m_data->Price();
    const bool affordable = price.IsEnoughForConsume();
    EnabledButton->SetActive(affordable);
    DisabledButton->SetActive(!affordable);
}

void DecorationPurchasePopupCellSlot::LateUpdate() {
    // Unscaled time keeps the check going while the game's time is slowed or stopped. The timer
    // restarts from zero and drops the excess: with frames of 0.2 s the check comes after 0.6 s.
    m_updateTime += engine::Time::UnscaledDeltaTime();
    if (m_updateTime >= kCheckInterval) {
        m_updateTime = 0.0f;
        CheckAffordable();
    }
}

void DecorationPurchasePopupCellSlot::OnTouchPurchase() {
    if (m_data == nullptr) {
        return;
    }
    game::ZrResource price = m_data->Price();
    // The button face can be up to one check interval old, so the price is tested again at the
    // click.
    if (!price.IsEnoughForConsume()) {
        return;
    }
    // The shop is only hidden here, and nothing is charged at this point.
    DecorationPurchasePopup::SetVisible(false);
    if (m_purchaseCallback) {
        m_purchaseCallback(*m_data);
    }
}

void DecorationPurchasePopupCellBase::Bind(DecorationPurchasePopupCellSlot& slot,
                                           const game::DecorationDataRow* row) {
    slot.gameObject()->SetActive(row != nullptr);
    if (row == nullptr) {
        // With no row set, the price check and the click handler of a hidden slot return early
        // instead of using the row it showed before.
        slot.m_data = nullptr;
        return;
    }
    slot.Set(*row);
    slot.SetImageScale(ImageScale());
    // The layer is copied into the callback, which therefore does not depend on this cell.
    const game::DecorationLayer layer = Layer();
    slot.m_purchaseCallback = [layer](const game::DecorationDataRow& picked) {
        game::DecorationEditPort::Current().StartPlace(layer, picked);
    };
}

void DecorationPurchasePopupCellBase::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    // With an odd number of rows the last cell has no second one; Get then returns null and Bind
    // hides the bottom slot.
    Bind(*Top, m_data->Get(0));
    Bind(*Bottom, m_data->Get(1));
}

std::string DecorationPurchasePopupRoadCellSlot::RoadTitle(int32_t index) {
    return "Road " + std::to_string(index + 1);
}

void DecorationPurchasePopupRoadCellSlot::Set(int32_t index, DecorationPurchasePopupRoadCell* parent) {
    m_index = index;
    m_parent = parent;
    Show();
}

// Runs from Set and again on every fixed step, so the buy face follows the player's funds while
// the slot is shown.
void DecorationPurchasePopupRoadCellSlot::Show() {
    // The 21 roads fill ten cells and half of an eleventh: cell 10 asks for roads 20 and 21, and
    // 21 is out of range, so its bottom slot is hidden.
    if (m_index < 0 || m_index >= DecorationPurchasePopupRoadCellData::NumberOfRoads) {
        gameObject()->SetActive(false);
        return;
    }
    // Needed for reuse: a slot hidden for an index out of range comes back when Set gives it a
    // valid one.
    gameObject()->SetActive(true);
    RoadImage->SetSpriteName("road_" + std::to_string(m_index));
    Title->SetText(RoadTitle(m_index));
    game::ZrResource price = game::CommonHeader::Decoration().RoadPrice();
    const bool affordable = price.IsEnoughForConsume();
    Enabled->SetActive(affordable);
    Disabled->SetActive(!affordable);
    Price->SetText(price.AmountString());
}

void DecorationPurchasePopupRoadCellSlot::OnTouchButton() {
    if (m_index < 0 || m_index >= DecorationPurchasePopupRoadCellData::NumberOfRoads) {
        return;
    }
    const game::ZrResource price = game::CommonHeader::Decoration().RoadPrice();
    // Index, price and grid are captured by value, so the purchase stays with the road that was
    // asked about even if the list gives this slot another index meanwhile.
    const int32_t index = m_index;
    engine::Ref<UIReuseGrid> grid = m_parent != nullptr ? m_parent->ParentGrid : engine::Ref<UIReuseGrid>();
    auto buy = [price, index, grid] {
        // Pays from a clone, leaving the captured price as it was quoted.
        game::ZrResource paid = price.Clone();
        paid.Consume();
        // The choice is stored in the status and then shown in the village; the grid's cells are
        // updated last, after the payment and the new road are in place.
        game::DecorationStatus::Instance().CurrentRoad.SetValue(index);
        game::VillagePort::Current().SetRoadImage(index);
        if (grid) {
            grid->UpdateAllCellData();
        }
    };
    // Nothing is paid or changed by the click itself; that is left to the callback handed to the
    // question.
    AskWithPricePopup::Show(framework::TextManager::Get("AskDoGotcha", RoadTitle(index)), price, buy, false);
}

void DecorationPurchasePopupRoadCell::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    // Cell 3, for example, holds roads 6 and 7. The slots check the range themselves, so no test
    // is needed here.
    Top->Set(m_data->TopRoad(), this);
    Bottom->Set(m_data->BottomRoad(), this);
}

void DecorationPurchaseCellTemplates::Register() {
    RegisterDecoCell<DecorationPurchasePopupFrontCell>(kFront);
    RegisterDecoCell<DecorationPurchasePopupBackCell>(kBack);
    RegisterDecoCell<DecorationPurchasePopupSkyCell>(kSky);
    engine::Templates::Register(kRoad, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<DecorationPurchasePopupRoadCell>();
        cell->Top = RoadSlot(*content, "Top", 105);
        cell->Bottom = RoadSlot(*content, "Bottom", -110);
    });
}

}  // namespace ui
