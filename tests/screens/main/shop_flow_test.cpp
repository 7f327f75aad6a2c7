// The shop played on the main screen by taps on its widgets: opened from the menu, every tab
// shown, a gem bundle bought through the stand-in store, a tower key for gems, a hero package, a
// red-stone skin, and the character offer after half an hour in the dungeon.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/find.h"
#include "game/battle/hero.h"
#include "game/core/zr_resource.h"
#include "game/ports/startup_port.h"
#include "game/units/hero_store_status.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "tests/support/starting_state.h"
#include "tests/ui/popups/shop_test_rows.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popups/character_offer_popup.h"
#include "ui/popups/purchase_result_popup.h"
#include "ui/popups/shop_hero_tabs.h"
#include "ui/popups/shop_popup.h"
#include "ui/popups/shop_product_tabs.h"
#include "ui/units/hero_attack_type_text.h"

namespace {

using game::ProductTypes;
using game::ZrResourceTypes;
using testing_support::Held;
using ui::ShopPopup;

// The longest frame the engine counts.
constexpr float kLongFrame = 1.0f / 3.0f;

engine::GameObject* Child(engine::GameObject* parent, const std::string& path) {
    engine::Transform* found = parent->transform()->Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
}

class ShopFlow : public screenstest::MainScreenFixture {
protected:
    // Closes the purchase result by its button.
    void ConfirmResult() {
        ASSERT_TRUE(
            Until([] { return engine::FindObjectOfType<ui::PurchaseResultPopup>() != nullptr; }, 2.0f));
        Seconds(0.4f);
        Tap(Child(engine::FindObjectOfType<ui::PurchaseResultPopup>()->gameObject(), "Window/OkButton"));
        Seconds(0.5f);
    }
    // Answers the open price question with its buy button.
    void AcceptPrice() {
        Seconds(0.4f);
        ui::AskWithPricePopup* ask = ui::AskWithPricePopup::Instance();
        ASSERT_NE(ask, nullptr);
        Tap(Child(ask->gameObject(), "Window/BuyButton"));
        Seconds(0.5f);
    }
    // The item row of a product, scrolled into view.
    ui::ShopPopupItemTabCell* ItemRow(ShopPopup* shop, ProductTypes type) {
        const auto& items = shop->ItemTab->Items();
        const auto at = std::find_if(items.begin(), items.end(),
                                     [type](const auto& item) { return item->Type() == type; });
        uitest::ScrollToRow(shop->ItemTab->Grid.Get(), static_cast<int>(at - items.begin()));
        Frames(2);
        return uitest::ShopRow<ui::ShopPopupItemTabCell, ui::ShopProductCellData>(
            shop->ItemTab->Grid.Get(), [type](const ui::ShopProductCellData& d) { return d.Type() == type; });
    }
};

TEST_F(ShopFlow, EveryTabAndEachKindOfPurchaseByTapsThenTheOfferAfterHalfAnHour) {
    Start();
    game::HeroStoreStatus& stores = game::HeroStoreStatus::Instance();
    stores.Get(3)->Open(0);
    testing_support::SetHeld(ZrResourceTypes::Gem, 100);
    testing_support::SetHeld(ZrResourceTypes::RedStone, 2000);
    const int64_t keys = Held(ZrResourceTypes::TowerKey);

    Tap(Child(Menu()->gameObject(), "Shop"));
    Seconds(0.5f);
    ShopPopup* shop = ShopPopup::Instance();
    ASSERT_NE(shop, nullptr);
    engine::GameObject* window = Child(shop->gameObject(), "Window");
    for (int tab = 5; tab >= 1; --tab) {
        Tap(Child(window, "Tab" + std::to_string(tab)));
        EXPECT_EQ(static_cast<int>(shop->CurrentTab()), tab - 1);
    }
    EXPECT_EQ(shop->ItemTab->Items().size(), 20u);
    EXPECT_EQ(shop->PackageTab->Items().size(), 13u)
        << "newbies, souls, auto touch, six pieces, tickets, gold";

    // A gem bundle through the stand-in store.
    uitest::ScrollToRow(shop->IAPTab->Grid.Get(), 4);
    Frames(2);
    auto* bundle = uitest::ShopRow<ui::ShopPopupIAPTabCell, ui::ShopProductCellData>(
        shop->IAPTab->Grid.Get(),
        [](const ui::ShopProductCellData& d) { return d.Type() == ProductTypes::IAPGem1; });
    ASSERT_NE(bundle, nullptr);
    Tap(Child(bundle->gameObject(), "Content/BuyButton"));
    ConfirmResult();
    EXPECT_EQ(Held(ZrResourceTypes::Gem), 400);

    // A tower key for gems.
    Tap(Child(window, "Tab2"));
    auto* key = ItemRow(shop, ProductTypes::Key);
    ASSERT_NE(key, nullptr);
    Tap(Child(key->gameObject(), "Content/BuyButton"));
    AcceptPrice();
    EXPECT_EQ(Held(ZrResourceTypes::Gem), 350);
    EXPECT_EQ(Held(ZrResourceTypes::TowerKey), keys + 50);

    // A hero package of store 3's tier B.
    Tap(Child(window, "Tab3"));
    ASSERT_EQ(ShopPopup::selectedTier, 1);
    auto* hero = uitest::ShopRow<ui::ShopPopupHeroProductTabCell, ui::ShopPopupHeroProductTabCellData>(
        shop->HeroTab->Grid.Get(),
        [](const ui::ShopPopupHeroProductTabCellData& d) { return d.Hero()->Type() == 3; });
    ASSERT_NE(hero, nullptr);
    Tap(Child(hero->gameObject(), "Content/BuyButton"));
    ConfirmResult();
    EXPECT_TRUE(game::HeroStoreStatus::IsPurchased(3, 1));

    // The red-stone skin of store 3's tier C.
    Tap(Child(window, "Tab4"));
    ASSERT_EQ(ShopPopup::selectedTierForSkin, 0);
    auto* skin = uitest::ShopRow<ui::ShopPopupSkinTabCell, ui::ShopPopupSkinTabCellData>(
        shop->SkinTab->Grid.Get(), [](const ui::ShopPopupSkinTabCellData& d) { return d.Type() == 3; });
    ASSERT_NE(skin, nullptr);
    Tap(Child(skin->gameObject(), "Content/BuyButton"));
    AcceptPrice();
    EXPECT_EQ(Held(ZrResourceTypes::RedStone), 0);
    EXPECT_EQ(stores.Get(3, 0)->Evolution.Value(), 1);

    Tap(Child(window, "CloseButton"));
    Seconds(0.5f);
    EXPECT_EQ(ShopPopup::Instance(), nullptr);
    EXPECT_EQ(Held(ZrResourceTypes::Gem), 350);

    // Half an hour in the dungeon with no popup open brings an offer of a missing hero.
    game::StartupPort::Current().InitCharacterOffer();
    ASSERT_FALSE(Until([] { return ui::CharacterOfferPopup::Instance() != nullptr; }, 1790.0f, kLongFrame));
    ASSERT_TRUE(Until([] { return ui::CharacterOfferPopup::Instance() != nullptr; }, 20.0f, kLongFrame));
    ui::CharacterOfferPopup* offer = ui::CharacterOfferPopup::Instance();
    ASSERT_NE(offer->OfferedHero(), nullptr);
    const int32_t type = offer->OfferedHero()->Type();
    EXPECT_TRUE(game::HeroStoreStatus::IsPurchased(type)) << "a hero of a built store";
    EXPECT_FALSE(game::HeroStoreStatus::IsPurchased(type, offer->OfferedHero()->Tier()))
        << "one not opened yet";
    EXPECT_EQ(offer->Desc->Text(), ui::HeroAttackTypeText(offer->OfferedHero()->Data()));
}

}  // namespace
