// The row templates of the shop's lists.
#include <string>

#include "engine/scene/templates.h"
#include "engine/ui/box_collider.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popups/list_layout.h"
#include "ui/popups/shop_hero_tabs.h"
#include "ui/popups/shop_popup_layout.h"
#include "ui/popups/shop_product_tabs.h"
#include "ui/popups/shop_unit_figure.h"

namespace ui::shop_layout {

namespace {

// Shared by the rows of four tabs, so that pictures, texts and buy buttons stay in line from tab
// to tab. SkinCell has two figures and two buttons and sets its own positions.
constexpr float kPictureX = -500.0f;
constexpr float kTextX = -200.0f;
constexpr float kBuyX = 460.0f;
constexpr int kPicture = 96;

engine::Label* Title(engine::GameObject* content, const char* name) {
    return dialog::DarkLabel(content, name, kTextX, 30, 480, 40, 28);
}

engine::Label* Description(engine::GameObject* content) {
    engine::Label* desc = dialog::DarkLabel(content, "Desc", kTextX, -25, 480, 60, 22);
    // Unlike a player's nickname, a description is the game's own text, and its colour codes are
    // meant to take effect.
    desc->SetSupportEncoding(true);
    return desc;
}

// A buy button and its caption label, which the row fills with the price.
template <typename Cell>
engine::Label* BuyButton(engine::GameObject* content, const char* name, float x, const char* sprite,
                         Cell* cell, void (Cell::*action)(), const char* handler) {
    // The caption is left empty for the row to fill. Taking the action as a member pointer lets
    // one helper serve every cell type; the captured cell is the component on the root of the same
    // row.
    ZrButton* button = dialog::Button(
        content, name, sprite, "", x, 0, [cell, action] { (cell->*action)(); }, handler);
    // Relies on dialog::Button naming its caption child "Label". The result is used unchecked, so
    // a renamed child would break every row at this point.
    return button->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::Label>();
}

// A bare object that groups parts: one SetActive on it shows or hides them all, and their
// positions count from its own.
engine::GameObject* Empty(engine::GameObject* parent, const char* name, float x, float y) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, y, 0});
    return object;
}

// Creates the area for a unit's figure without a texture; depth 4 puts it on the same layer as the
// pictures of the other rows.
engine::TextureWidget* Figure(engine::GameObject* content, const char* name, float x) {
    auto* texture = engine::GameObject::Create(name, content)->AddComponent<engine::TextureWidget>();
    texture->transform()->SetLocalPosition({x, 0, 0});
    texture->SetDimensions(kShopFigureWidth, kShopFigureHeight);
    texture->SetDepth(4);
    return texture;
}

void IAPCell(engine::GameObject& root) {
    engine::GameObject* content = layout::CellBody(root, kRowWidth, kRowHeight, "frame_light");
    auto* cell = root.AddComponent<ShopPopupIAPTabCell>();
    cell->Image = dialog::Icon(content, "Image", "", kPictureX, 0, kPicture, kPicture, 4);
    cell->Title = Title(content, "Title");
    cell->Desc = Description(content);
    cell->EventPanel = Badge(content, "EventPanel", "ShopEvent", kPictureX + 20, 50);
    cell->DC = Badge(content, "DC", "ShopBonus", 200, 40, "button_green");
    cell->IAPPrice = BuyButton(content, "BuyButton", kBuyX, "button_yellow", cell,
                               &ShopPopupIAPTabCell::OnTouchPurchase, "OnTouchPurchase");
    // The gem price is a sibling of the buy button, placed over it, not its child. Switching the
    // button off therefore leaves the gem price as it is, and the row has to handle both. It
    // starts hidden, so a fresh row shows the button's own caption.
    cell->NonIAPParts = Empty(content, "NonIAPParts", kBuyX, 0);
    dialog::Icon(cell->NonIAPParts.Get(), "Gem", "Gem", -60, 0, 32, 32, 6);
    cell->RscPrice = dialog::DarkLabel(cell->NonIAPParts.Get(), "RscPrice", 20, 0, 120, 30, 22);
    cell->NonIAPParts->SetActive(false);
}

void ItemCell(engine::GameObject& root) {
    engine::GameObject* content = layout::CellBody(root, kRowWidth, kRowHeight, "frame_light");
    auto* cell = root.AddComponent<ShopPopupItemTabCell>();
    // Both pictures lie on the same spot and differ in their atlas: Image2 draws from the
    // equipment atlas. Shown together they would cover each other.
    cell->Image = dialog::Icon(content, "Image", "", kPictureX, 0, kPicture, kPicture, 4);
    cell->Image2 = dialog::Icon(content, "Image2", "", kPictureX, 0, kPicture, kPicture, 4, kEquipmentsAtlas);
    cell->MaxIcon = Badge(content, "MaxIcon", "ShopMax", kPictureX, -50, "button_green");
    cell->Title = Title(content, "Title");
    cell->Desc = Description(content);
    cell->IAPPrice = BuyButton(content, "BuyButton", kBuyX, "button_yellow", cell,
                               &ShopPopupItemTabCell::OnTouchPurchase, "OnTouchPurchase");
    // BuyButton returns the caption, so its parent is the button itself. ResourcePrices goes under
    // the button, and the gem and the amount disappear along with it, unlike NonIAPParts in
    // IAPCell.
    engine::GameObject* button = cell->IAPPrice->gameObject()->transform()->Parent()->gameObject();
    cell->ResourcePrices = Empty(button, "ResourcePrices", 0, 0);
    cell->GemIcon =
        dialog::Icon(cell->ResourcePrices.Get(), "GemIcon", "Gem", -55, 0, 34, 34, 6)->gameObject();
    cell->Price = dialog::OutlinedLabel(
        cell->ResourcePrices.Get(), dialog::LabelAt("Price", 20, 0, 110, 40, 26, 6), dialog::kButtonOutline);
}

void PackageCell(engine::GameObject& root) {
    engine::GameObject* content = layout::CellBody(root, kRowWidth, kRowHeight, "frame_light");
    auto* cell = root.AddComponent<ShopPopupPackageTabCell>();
    // Image, TouchGold, TicketKey, Newbie1 and Newbie2 all occupy the picture's place, Tier and
    // CaptainIcon share its corner, and OnePerDay and Once share one badge place. The template
    // leaves every one of them active, so choosing what a package shows is up to the row, and an
    // alternative added here has to be switched there as well.
    cell->Image = dialog::Icon(content, "Image", "", kPictureX, 0, kPicture, kPicture, 4);
    cell->Tier = dialog::Icon(content, "Tier", "", kPictureX + 40, -35, 40, 40, 5);
    cell->CaptainIcon =
        dialog::Icon(content, "CaptainIcon", "ui_hero_tier_100", kPictureX + 40, -35, 40, 40, 5);
    cell->TouchGold =
        dialog::Icon(content, "TouchGold", "ui_buff_touchgold", kPictureX, 0, 88, 88, 4)->gameObject();
    cell->TicketKey = Empty(content, "TicketKey", kPictureX, 0);
    // The two icons are 70 wide with centres 44 apart, so they overlap by 26; the key's greater
    // depth draws it over the ticket.
    dialog::Icon(cell->TicketKey.Get(), "Ticket", "shop_ui_ticket", -22, 10, 70, 70, 4);
    dialog::Icon(cell->TicketKey.Get(), "Key", "shop_ui_key", 22, -10, 70, 70, 5);
    cell->Newbie1 =
        dialog::Icon(content, "Newbie1", "shop_ui_newbie_package1", kPictureX, 0, 96, 96, 4)->gameObject();
    cell->Newbie2 =
        dialog::Icon(content, "Newbie2", "shop_ui_newbie_package2", kPictureX, 0, 96, 96, 4)->gameObject();
    cell->Name = Title(content, "Name");
    cell->Desc = Description(content);
    cell->DC = Badge(content, "DC", "ShopBonus", 200, 40, "button_green");
    cell->OnePerDay = Badge(content, "OnePerDay", "ShopOnePerDay", 200, -10, "button_blue");
    cell->Once = Badge(content, "Once", "ShopOnce", 200, -10, "button_blue");
    cell->Price = BuyButton(content, "BuyButton", kBuyX, "button_yellow", cell,
                            &ShopPopupPackageTabCell::OnTouchPurchase, "OnTouchPurchase");
}

void HeroProductCell(engine::GameObject& root) {
    // Takes its size from the cell class instead of kRowWidth and kRowHeight, as the row has to
    // hold a unit's figure.
    engine::GameObject* content = layout::CellBody(root, ShopPopupHeroProductTabCell::kWidth,
                                                   ShopPopupHeroProductTabCell::kHeight, "frame_light");
    auto* cell = root.AddComponent<ShopPopupHeroProductTabCell>();
    cell->UnitView = Figure(content, "UnitView", kPictureX);
    cell->Tier = dialog::Icon(content, "Tier", "", kPictureX + 110, 0, 56, 56, 4);
    cell->HeroName = dialog::DarkLabel(content, "HeroName", kTextX, 0, 480, 44, 30);
    cell->Price = BuyButton(content, "BuyButton", kBuyX, "button_yellow", cell,
                            &ShopPopupHeroProductTabCell::OnTouchPurchase, "OnTouchPurchase");
}

void SkinCell(engine::GameObject& root) {
    engine::GameObject* content =
        layout::CellBody(root, ShopPopupSkinTabCell::kWidth, ShopPopupSkinTabCell::kHeight, "frame_light");
    auto* cell = root.AddComponent<ShopPopupSkinTabCell>();
    cell->FromView = Figure(content, "FromView", -510);
    // From the look before the skin to the one after: the arrow (drawn pointing down) turned to
    // point right.
    dialog::Icon(content, "Arrow", "ui_arrow", -420, 0, 36, 36, 5, dialog::kTownAtlas)
        ->transform()
        ->SetLocalEulerAngles({0, 0, 90});
    cell->ToView = Figure(content, "ToView", -330);
    cell->Tier = dialog::Icon(content, "Tier", "", -225, 0, 56, 56, 4);
    cell->HeroName = dialog::DarkLabel(content, "HeroName", 0, 35, 330, 40, 28);
    cell->PerformanceDesc = dialog::DarkLabel(content, "PerformanceDesc", 0, -20, 330, 56, 22);
    cell->EventPanel = Badge(content, "EventPanel", "ShopEvent", -420, 55);
    // Two ways to pay side by side, each with its own button and handler: the first for an in-app
    // purchase, the second for red stones.
    cell->IAPPrice = BuyButton(content, "IAPBuyButton", 260, "button_yellow", cell,
                               &ShopPopupSkinTabCell::OnTouchIAPPurchase, "OnTouchIAPPurchase");
    cell->Price = BuyButton(content, "BuyButton", 475, "button_green", cell,
                            &ShopPopupSkinTabCell::OnTouchPurchase, "OnTouchPurchase");
    engine::GameObject* redButton = cell->Price->gameObject()->transform()->Parent()->gameObject();
    dialog::Icon(redButton, "RedStone", "RedStone", -70, 0, 30, 30, 6);
    // Makes room for the stone: its icon spans -85 to -55 on the button, and a caption 140 wide
    // centred at 15 starts at -55, so the two meet without overlapping.
    cell->Price->transform()->SetLocalPosition({15, 0, 0});
    cell->Price->SetDimensions(140, 56);
    // Over both buy buttons: taps stop here while the lower hero lacks its skin.
    cell->ButtonBlock = Empty(content, "ButtonBlock", 367, 0);
    // The shade is 440 wide around x 367, midway between the buttons at 260 and 475. Depth 8 puts
    // it above the red stone icon at 6, and its alpha lets the buttons show through faintly.
    auto* block = dialog::Icon(cell->ButtonBlock.Get(), "Shade", "frame_dark", 0, 0, 440, 80, 8);
    block->SetAlpha(0.85f);
    block->gameObject()->AddComponent<engine::BoxCollider>();
    // The collider has to be on the object before ResizeCollider can fit it to the shade. The
    // explicit call sizes it now, without waiting for a later change of the sprite.
    block->autoResizeBoxCollider = true;
    block->ResizeCollider();
    // The message is an object of its own beside ButtonBlock, not a child of it, so the two have
    // to be switched together. Its label has depth 9 to stay readable above the shade.
    cell->NeedLowerSkin = Empty(content, "NeedLowerSkin", 367, 0);
    LabelSpec need = dialog::LabelAt("NeedLowerSkinLabel", 0, 0, 420, 70, 22, 9);
    need.color = engine::Color(1.0f, 0.85f, 0.4f, 1);
    cell->NeedLowerSkinLabel = MakeLabel(cell->NeedLowerSkin.Get(), need);
}

}  // namespace

// Has to run before a shop list makes its first row, since rows are created from the template's
// name. A new row type needs its kTemplate and builder added here.
void RegisterCellTemplates() {
    engine::Templates::Register(ShopPopupIAPTabCell::kTemplate, &IAPCell);
    engine::Templates::Register(ShopPopupItemTabCell::kTemplate, &ItemCell);
    engine::Templates::Register(ShopPopupPackageTabCell::kTemplate, &PackageCell);
    engine::Templates::Register(ShopPopupHeroProductTabCell::kTemplate, &HeroProductCell);
    engine::Templates::Register(ShopPopupSkinTabCell::kTemplate, &SkinCell);
}

}  // namespace ui::shop_layout
