// Money purchases played through the composition root and the desktop stand-in store: a hero
// package opens its hero and is saved; cancelled and failed purchases change nothing; a hero
// package without a hero is not sold.
#include "game/progression/economy/purchase_flow.h"

#include <gtest/gtest.h>

#include "engine/scene/find.h"
#include "framework/native/desktop_stand_in_store.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/ports/startup_port.h"
#include "game/progression/economy/character_offer_model.h"
#include "game/progression/economy/package_model.h"
#include "game/progression/package_status.h"
#include "game/units/hero_store_status.h"
#include "tests/game/ports/recording_views.h"
#include "tests/game/session/fresh_play_fixture.h"

namespace game {
namespace {

using Outcome = framework::DesktopStandInStore::Outcome;

class PurchaseFlowTest : public fresh_play::FreshPlayTest {
protected:
    void SetUp() override {
        FreshPlayTest::SetUp();
        Start();
        runtime.Tick(fresh_play::kFrame);  // the store starts once the page has loaded
    }
    framework::DesktopStandInStore& Store() {
        return dynamic_cast<framework::DesktopStandInStore&>(game->Store());
    }
    void Frame() { runtime.Tick(fresh_play::kFrame); }

    testing_views::RecordingViews views;
};

TEST_F(PurchaseFlowTest, AHeroPackageBoughtInTheStoreOpensTheHeroAndIsSavedAndFinished) {
    ASSERT_FALSE(HeroStoreStatus::IsPurchased(5, 2));
    ASSERT_TRUE(PurchaseFlow::Buy(ProductTypes::IAPHeroPackageA, PackageModel::MakeHeroPackagePayload(5)));
    EXPECT_FALSE(HeroStoreStatus::IsPurchased(5, 2)) << "the store answers a frame later";
    Frame();
    EXPECT_TRUE(HeroStoreStatus::IsPurchased(5, 2));
    EXPECT_TRUE(CommonStatus::IsPurchasedUser());
    EXPECT_TRUE(game->Data()->HasSaveData());
    EXPECT_EQ(Store().UnfinishedCount(), 0u) << "the grant saved the page, so the store finished it";
}

TEST_F(PurchaseFlowTest, ACancelledAndAFailedPurchaseChangeNothing) {
    Store().ScriptOutcomes({Outcome::Cancel, Outcome::Fail});
    ASSERT_TRUE(PurchaseFlow::Buy(ProductTypes::IAPGem4));
    ASSERT_TRUE(PurchaseFlow::Buy(ProductTypes::IAPHeroPackageSS, PackageModel::MakeHeroPackagePayload(2)));
    Frame();
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gem), 0);
    EXPECT_FALSE(HeroStoreStatus::IsPurchased(2, 4));
    EXPECT_FALSE(CommonStatus::IsPurchasedUser());
    EXPECT_EQ(Store().UnfinishedCount(), 0u);
}

TEST_F(PurchaseFlowTest, AHeroOrSkinPackageWithoutAHeroIsNotSoldAndGemGoodsAreNotMoneyGoods) {
    EXPECT_FALSE(PurchaseFlow::Buy(ProductTypes::IAPHeroPackageB, ""));
    EXPECT_FALSE(PurchaseFlow::Buy(ProductTypes::IAPHeroPackageB, R"({"hero_type":13})"));
    EXPECT_FALSE(PurchaseFlow::Buy(ProductTypes::IAPSkin2, R"({"hero_type":100,"hero_tier":100})"));
    EXPECT_FALSE(PurchaseFlow::Buy(ProductTypes::Soul1));
    Frame();
    EXPECT_FALSE(CommonStatus::IsPurchasedUser());
    EXPECT_FALSE(
        PackageStatus::Instance().GetIAPPayload(static_cast<int32_t>(ProductTypes::IAPHeroPackageB)));
}

TEST_F(PurchaseFlowTest, TheMainScenesLoadingStartsTheCharacterOffersThroughTheRoot) {
    EXPECT_EQ(engine::FindObjectOfType<CharacterOfferModel>(), nullptr);
    StartupPort::Current().InitCharacterOffer();
    EXPECT_NE(engine::FindObjectOfType<CharacterOfferModel>(), nullptr);
}

}  // namespace
}  // namespace game
