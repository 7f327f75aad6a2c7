/*
 * Shows one hero for sale and starts the purchase of its package. Show makes the hero and stores
 * it on the new popup; StartPopup then derives the product from the hero's tier, places the hero's
 * figure and fills the texts, so the hero has to be stored before StartPopup runs. OnTouchPurchase
 * reuses the product chosen there. The shared instance pointer is set at the end of StartPopup and
 * cleared on close or destruction, so other code can find the open offer.
 */
#include "ui/popups/character_offer_popup.h"

#include "engine/skeleton/skeleton_animation.h"
#include "game/battle/hero.h"
#include "game/progression/economy/package_model.h"
#include "game/progression/economy/purchase_flow.h"
#include "game/units/unit_model.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/shop_hero_tabs.h"
#include "ui/popups/shop_money_price.h"
#include "ui/units/hero_attack_type_text.h"

namespace ui {

namespace {

constexpr const char* kFigureLayer = "Character";

// Returns null when the view has no transform or no skeleton under it; the caller then leaves the
// sorting as it is.
engine::SkeletonAnimation* FigureSkeleton(game::UnitViewPort& view) {
    engine::Transform* figure = view.ViewTransform();
    return figure != nullptr ? figure->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true)
                             : nullptr;
}

}  // namespace

CharacterOfferPopup* CharacterOfferPopup::Show(int32_t heroType, int32_t heroTier) {
    auto* popup = PopupManager::Create<CharacterOfferPopup>(ZrPopupType::CharacterOfferPopup);
    if (popup != nullptr) {
        popup->m_hero = game::Hero::Make(heroType, heroTier);
    }
    return popup;
}

// Uses the shop's own tier mapping, so the offer and the shop's hero tab sell the same product for
// a tier.
game::ProductTypes CharacterOfferPopup::GetProductType(int32_t heroTier) {
    return ShopPopupHeroProductTabCellData::GetProductType(heroTier);
}

void CharacterOfferPopup::StartPopup() {
    PopupBase::StartPopup();
    // Without a hero the tier passed is -1, which is outside 1..4, so the product is
    // NumberofProducts.
    m_productType = GetProductType(m_hero != nullptr ? m_hero->Tier() : -1);
    if (m_hero != nullptr) {
        Tier->SetSpriteName(game::UnitModel::TierSprite(m_hero->Tier()));
        if (std::shared_ptr<game::UnitViewPort> view = m_hero->View()) {
            // The figure is parented to UnitPosition first; the zero position after it then puts
            // the figure on that anchor, 110 below the window's centre.
            view->SetParent(UnitPosition->transform());
            view->SetPosition({0, 0, 0});
            view->SetDirection(game::UnitDirection::Right);
            view->WaitingMotion();
            view->SetLocalScale({kFigureScale, kFigureScale, 0});
            // The figure is a skeleton and not a sprite of the window, so its place in the drawing
            // order is set by sorting layer and order instead of by depth.
            if (engine::SkeletonAnimation* skeleton = FigureSkeleton(*view)) {
                skeleton->SetSortingLayerName(kFigureLayer);
                skeleton->SetSortingOrder(kFigureSortingOrder);
            }
        }
        Name->SetText(m_hero->Data().Name());
        Desc->SetText(HeroAttackTypeText(m_hero->Data()));
    }
    // Set outside the hero check, so the price label is written on every opening.
    Price->SetText(MoneyPriceText(m_productType));
    s_instance = this;
}

void CharacterOfferPopup::ClosePopup() {
    PopupBase::ClosePopup();
    // Cleared only if it still points at this popup: a second offer may have started since and
    // taken the pointer, and closing the older one must not wipe it.
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

// Covers a popup destroyed without ClosePopup. After a normal close the pointer no longer matches,
// and this does nothing.
void CharacterOfferPopup::OnDestroy() {
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

// The payload carries the hero's type, because the product depends on the tier alone and cannot
// tell which hero of that tier is bought. The popup does not close itself here.
void CharacterOfferPopup::OnTouchPurchase() {
    if (m_hero != nullptr) {
        game::PurchaseFlow::Buy(m_productType, game::PackageModel::MakeHeroPackagePayload(m_hero->Type()));
    }
}

void CharacterOfferPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<CharacterOfferPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 620, 560);
    dialog::DarkLabel(window, "Title", 0, 235, 540, 50, 30, "CharacterOfferTitle");
    // The sprite name is left empty because the tier is known only in StartPopup, which sets it.
    popup->Tier = dialog::Icon(window, "Tier", "", -220, 160, 80, 80, 4);
    popup->Name = dialog::DarkLabel(window, "Name", 40, 160, 400, 50, 30);
    popup->UnitPosition = engine::GameObject::Create("UnitPosition", window);
    popup->UnitPosition->transform()->SetLocalPosition({0, -110, 0});
    popup->Desc = dialog::DarkLabel(window, "Desc", 0, -140, 540, 40, 24);
    ZrButton* buy = dialog::Button(
        window, "PurchaseButton", "button_yellow", "", -110, -215, [popup] { popup->OnTouchPurchase(); },
        "OnTouchPurchase");
    // The button is built with an empty caption, and its caption label becomes the price label.
    // This relies on dialog::Button naming that child "Label"; a rename there has to be followed
    // here.
    popup->Price = buy->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::Label>();
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 130, -215, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

// Type 3 of tier 2, a tier within 1..4, so the sample has a real hero package to price.
void ShowOfferSample() {
    CharacterOfferPopup::Show(3, 2);
}

const PopupRegistration kRegistration{{.kind = ZrPopupType::CharacterOfferPopup,
                                       .samples = {{"character-offer", &ShowOfferSample}},
                                       .build = &CharacterOfferPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
