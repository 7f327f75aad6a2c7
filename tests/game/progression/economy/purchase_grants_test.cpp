// What the shop's goods grant: gold by tap worth, daily and once-only rules, packages naming a
// hero, the newbie packages, gem goods and the capacity goods.
#include <gtest/gtest.h>

#include <optional>

#include "framework/time/session_clock.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/items/equipment_status.h"
#include "game/progression/attendance_status.h"
#include "game/progression/buff_model.h"
#include "game/progression/economy/package_model.h"
#include "game/progression/economy/purchase_model.h"
#include "game/progression/package_status.h"
#include "game/units/captain_model.h"
#include "game/units/hero_base.h"
#include "game/units/hero_store_status.h"
#include "tests/game/progression/economy/economy_fixture.h"
#include "tests/support/expected_errors.h"

namespace game {
namespace {

using P = ProductTypes;
using R = ZrResourceTypes;

struct FakeClock : framework::SessionClock {
    std::optional<int32_t> today = 20260101;
    FakeClock() { Register(this); }
    ~FakeClock() override { Unregister(this); }
    std::optional<int32_t> TodayNumber() const override { return today; }
};

class PurchaseGrantsTest : public EconomyTest {
protected:
    static int64_t Value(R type) { return ZrResource::Value(type); }
    static PackageStatus& Packages() { return PackageStatus::Instance(); }
    static bool Bit(P product) { return Packages().ConsumeMarker(product)->IsSet(); }
    int Toasts() const { return Told("toast "); }
};

TEST_F(PurchaseGrantsTest, GoldProductsPayTheirMultiplesOfTheTapWorthAtFifteen) {
    ZrResource::Buy(R::Gem, 50);
    struct Case {
        P product;
        int64_t gold;
    };
    for (const Case& c : {Case{P::IAPGold, 3'240'000}, Case{P::IAPGold2, 17'820'000},
                          Case{P::IAPGold3, 74'520'000}, Case{P::Gold, 810'000}}) {
        const int64_t before = Value(R::Gold);
        EXPECT_TRUE(PurchaseModel::IAPPurchaseResult(c.product, true)) << "the grant saves the page";
        EXPECT_EQ(Value(R::Gold) - before, c.gold) << static_cast<int32_t>(c.product);
    }
    EXPECT_EQ(Value(R::Gem), 0) << "the gem-priced gold cost its 50 gems";
    EXPECT_TRUE(CommonStatus::IsPurchasedUser());
}

TEST_F(PurchaseGrantsTest, ADailyProductWaitsForTheNextServerDate) {
    FakeClock clock;
    ASSERT_TRUE(PackageModel::CanPurchase(P::IAPSpecialGem1));
    PurchaseModel::IAPPurchaseResult(P::IAPSpecialGem1, true);
    EXPECT_EQ(Value(R::Gem), 1500);
    EXPECT_FALSE(PackageModel::CanPurchase(P::IAPSpecialGem1));
    EXPECT_TRUE(PackageModel::CanPurchase(P::IAPSpecialGem4)) << "each daily product has its own marker";
    clock.today = 20260102;
    EXPECT_TRUE(PackageModel::CanPurchase(P::IAPSpecialGem1));
}

TEST_F(PurchaseGrantsTest, OnceOnlyPackagesSetTheirBitAndTheSkinEventSetsNone) {
    PurchaseModel::IAPPurchaseResult(P::IAPHeroPiecePackageA, true);
    EXPECT_EQ(Value(ZrResource::PieceType(0, 2)), 45);
    EXPECT_EQ(Value(ZrResource::PieceType(12, 2)), 45);
    EXPECT_TRUE(Bit(P::IAPHeroPiecePackageA));
    EXPECT_FALSE(PackageModel::CanPurchase(P::IAPHeroPiecePackageA));

    PurchaseModel::IAPPurchaseResult(P::IAPTouchGoldPackage2, true);
    EXPECT_EQ(Value(R::Gem), 150);
    EXPECT_EQ(PackageModel::GetTouchGold(), 75);

    Packages().AddIAPPayload(static_cast<int32_t>(P::IAPSkinEvent),
                             PackageModel::MakeHeroSkinPackagePayload(4, 0));
    const int64_t word = Packages().PackageConsumeState1.Value();
    PurchaseModel::IAPPurchaseResult(P::IAPSkinEvent, true);
    EXPECT_EQ(HeroBase::Make(4, 0)->Evolution(), 1);
    EXPECT_EQ(Packages().PackageConsumeState1.Value(), word) << "the skin event leaves no bit";
    EXPECT_TRUE(PackageModel::CanPurchase(P::IAPSkinEvent));
}

TEST_F(PurchaseGrantsTest, AHeroPackageOpensThePayloadsHeroAndWithoutOneShowsNoResult) {
    testing_support::ExpectedErrors expected{"completed without a hero to grant"};
    EXPECT_EQ(PackageModel::MakeHeroPackagePayload(4), R"({"hero_type":4})");
    EXPECT_EQ(PackageModel::MakeHeroSkinPackagePayload(4, 2), R"({"hero_type":4,"hero_tier":2})");
    const auto key = static_cast<int32_t>(P::IAPHeroPackageS);
    Packages().AddIAPPayload(key, PackageModel::MakeHeroPackagePayload(7));
    PurchaseModel::IAPPurchaseResult(P::IAPHeroPackageS, true);
    EXPECT_TRUE(HeroStoreStatus::IsPurchased(7, 3));
    EXPECT_FALSE(Packages().GetIAPPayload(key).has_value()) << "the grant removes the payload";
    EXPECT_EQ(Told("purchased "), 1);

    Packages().AddIAPPayload(key, "not json");
    PurchaseModel::IAPPurchaseResult(P::IAPHeroPackageS, true);
    EXPECT_EQ(Packages().GetIAPPayload(key), "not json") << "an unusable payload stays";
    EXPECT_EQ(Told("purchased "), 1) << "no result without a hero";
}

TEST_F(PurchaseGrantsTest, TheFirstNewbiePackageKeepsAnOwnedSecondCostumeAndStillGivesTheEquipment) {
    CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume2).SetValue(3);
    const size_t items = EquipmentStatus::Instance().GetEquipments().size();
    PurchaseModel::IAPPurchaseResult(P::IAPNewbiePackage1, true);
    EXPECT_EQ(CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume2).Value(), 3);
    EXPECT_EQ(EquipmentStatus::Instance().GetEquipments().size(), items + 1);
    EXPECT_TRUE(Bit(P::IAPNewbiePackage1));

    CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume2).SetValue(0);
    PurchaseModel::IAPPurchaseResult(P::IAPNewbiePackage1, true);
    EXPECT_EQ(CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume2).Value(), 1);
}

TEST_F(PurchaseGrantsTest, GemGoodsSpendOnlyWhatIsAffordableAndToastOnlyWhatWasBought) {
    EXPECT_FALSE(PurchaseModel::ApplyPurchase(P::Soul2)) << "500 gems not held";
    EXPECT_EQ(Value(R::Gem), 0);
    EXPECT_EQ(Value(R::SoulStone), 0);
    EXPECT_EQ(Toasts(), 0);

    ZrResource::Buy(R::Gem, 75);
    EXPECT_TRUE(PurchaseModel::ApplyPurchase(P::Key));
    EXPECT_TRUE(PurchaseModel::ApplyPurchase(P::BuffShopGold));
    EXPECT_TRUE(BuffModel::IsActivated(BuffTypes::ShopGold));
    EXPECT_EQ(Value(R::Gem), 0);
    EXPECT_EQ(Toasts(), 2);
    EXPECT_FALSE(PurchaseModel::ApplyPurchase(P::IAPAutoTouchPackage)) << "no price: nothing";

    CommonStatus::Instance().MaxKeyLevel.SetValue(15);
    ZrResource::Buy(R::Gem, 50);
    EXPECT_FALSE(PurchaseModel::GetPrice(P::KeyMax).has_value());
    EXPECT_FALSE(PurchaseModel::ApplyPurchase(P::KeyMax)) << "top level: nothing spent, no toast";
    CommonStatus::Instance().MaxKeyLevel.SetValue(3);
    EXPECT_TRUE(PurchaseModel::ApplyPurchase(P::KeyMax));
    EXPECT_EQ(CommonStatus::Instance().MaxKeyLevel.Value(), 4);
    EXPECT_EQ(Value(R::Gem), 0);
    EXPECT_EQ(Toasts(), 3);
}

TEST_F(PurchaseGrantsTest, PassesAndThePremiumGeneratorsSetTheirBitsAndTheAttendanceItsRow) {
    PurchaseModel::IAPPurchaseResult(P::BattlePass2, true);
    PurchaseModel::IAPPurchaseResult(P::IAPFreeChargePremium, true);
    PurchaseModel::IAPPurchaseResult(P::IAPPremiumAttendance, true);
    EXPECT_TRUE(Bit(P::BattlePass2));
    EXPECT_FALSE(Bit(P::BattlePass1));
    EXPECT_TRUE(Bit(P::IAPFreeChargePremium));
    EXPECT_EQ(AttendanceStatus::Instance().PurchaseStatus.Value(), 1);
    EXPECT_FALSE(PurchaseModel::IAPPurchaseResult(P::IAPGem1, false)) << "a failed purchase grants nothing";
    EXPECT_EQ(Value(R::Gem), 0);
}

}  // namespace
}  // namespace game
