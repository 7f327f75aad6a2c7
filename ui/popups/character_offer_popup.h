#pragma once
// The character offer: one hero not opened yet, its figure, tier, name, attack type and the
// money price of its hero package. Buying hands the package with the hero's payload to the
// store; a money grant with no shop open closes the offer.

#include <cstdint>
#include <memory>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/battle/unit_view_port.h"
#include "game/core/product_types.h"
#include "ui/popup/popup_base.h"

namespace game {
class Hero;
}

namespace ui {

class CharacterOfferPopup : public PopupBase {
public:
    // The figure's size and its order in the "Character" layer.
    static constexpr float kFigureScale = 1.5f;
    static constexpr int kFigureSortingOrder = 2;

    static CharacterOfferPopup* Instance() { return s_instance.Get(); }
    // Opens the offer of the hero of a type and tier.
    static CharacterOfferPopup* Show(int32_t heroType, int32_t heroTier);
    // IAPHeroPackageB .. SS for tiers 1..4; NumberofProducts for any other tier.
    static game::ProductTypes GetProductType(int32_t heroTier);

    engine::Ref<engine::Sprite> Tier;
    engine::Ref<engine::GameObject> UnitPosition;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> Desc;

    void StartPopup() override;
    void ClosePopup() override;
    void OnTouchPurchase();

    const std::shared_ptr<game::Hero>& OfferedHero() const { return m_hero; }
    game::ProductTypes ProductType() const { return m_productType; }

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<game::Hero> m_hero;
    std::shared_ptr<game::HeroUnitViewPort> m_view;
    game::ProductTypes m_productType = game::ProductTypes::NumberofProducts;

    static inline engine::Ref<CharacterOfferPopup> s_instance;
};

}  // namespace ui
