// Money purchases played through the composition root and the desktop stand-in store: a hero
// package opens its hero and is saved; cancelled and failed purchases change nothing; a hero
// package without a hero is not sold; a grant whose save a cloud download held is paid once when
// the store delivers it again at the next start.
#include "game/progression/economy/purchase_flow.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/find.h"
#include "framework/native/desktop_stand_in_store.h"
#include "framework/savepage/save_services.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/ports/startup_port.h"
#include "game/progression/economy/character_offer_model.h"
#include "game/progression/economy/package_model.h"
#include "game/progression/economy/purchase_links.h"
#include "game/progression/package_status.h"
#include "game/units/hero_store_status.h"
#include "tests/game/ports/recording_views.h"
#include "tests/game/session/fresh_play_fixture.h"
#include "tests/support/expected_errors.h"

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
    testing_support::ExpectedErrors expected{testing_support::ExpectedErrors::MayCome{},
                                             {"Unknown Text Key : ProductTitleHeroPackage"}};
    // The cloud copy is taken once the store has heard of the saved grant: it notes no grant.
    std::optional<size_t> notesInCloudCopy;
    framework::HookHandle watch = PurchaseLinks::Links().cloudSave.Install(
        [&] { notesInCloudCopy = PackageStatus::Instance().m_grantedPurchases.size(); });
    ASSERT_FALSE(HeroStoreStatus::IsPurchased(5, 2));
    ASSERT_TRUE(PurchaseFlow::Buy(ProductTypes::IAPHeroPackageA, PackageModel::MakeHeroPackagePayload(5)));
    EXPECT_FALSE(HeroStoreStatus::IsPurchased(5, 2)) << "the store answers a frame later";
    Frame();
    EXPECT_TRUE(HeroStoreStatus::IsPurchased(5, 2));
    EXPECT_TRUE(CommonStatus::IsPurchasedUser());
    EXPECT_TRUE(game->Data()->HasSaveData());
    EXPECT_EQ(Store().UnfinishedCount(), 0u) << "the grant saved the page, so the store finished it";
    EXPECT_EQ(notesInCloudCopy, 0u);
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
    testing_support::ExpectedErrors expected{"is not sold without a hero", "is not sold for money"};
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

// Two runs of the game over one save: the second starts from the page the first stored.
class PurchaseRestartTest : public ::testing::Test {
protected:
    void SetUp() override {
        fresh_play::Reset();
        ASSERT_NO_FATAL_FAILURE(StartRun());
    }
    void TearDown() override {
        game.reset();
        runtime.reset();
        fresh_play::Restore();
    }
    void StartRun() {
        runtime.emplace();
        game.emplace();
        ASSERT_TRUE(fresh_play::Start(*game, *runtime));
        Frame();  // the store starts once the page has loaded
        Frame();  // and delivers what an earlier run left unfinished
    }
    // The app ends without a further save and starts again.
    void Restart() {
        game.reset();
        runtime.reset();
        fresh_play::Reset();
        env.ReopenPreferences();
        ASSERT_NO_FATAL_FAILURE(StartRun());
    }
    void Frame(float delta = fresh_play::kFrame) { runtime->Tick(delta); }
    framework::DesktopStandInStore& Store() {
        return dynamic_cast<framework::DesktopStandInStore&>(game->Store());
    }

    testing_support::SaveTestEnv env;
    std::optional<engine::Runtime> runtime;
    std::optional<GameRoot> game;
};

TEST_F(PurchaseRestartTest, AGrantHeldByACloudDownloadIsPaidOnceWhetherALaterSaveKeptItOrNot) {
    testing_support::ExpectedErrors expected{testing_support::ExpectedErrors::MayCome{},
                                             {"Unknown Text Key : ProductTitleGem"}};
    // A cloud download on its way holds every save for 60 s.
    class HangingCloud : public framework::ICloudSaveService {
    public:
        bool CanUseCloud() override { return true; }
        void LoadRequest(LoadHandler handler) override { pending = std::move(handler); }
        void SaveRequest(std::vector<uint8_t>, SaveHandler handler) override {
            handler(framework::CloudSaveResult::SaveFailed);
        }
        LoadHandler pending;
    } cloud;
    framework::SaveServices::InstallCloud(&cloud);
    ASSERT_TRUE(game->Data()->CloudLoad(nullptr));
    const int64_t gems = ZrResource::Value(ZrResourceTypes::Gem);
    ASSERT_TRUE(PurchaseFlow::Buy(ProductTypes::IAPGem4));
    Frame();
    const int64_t granted = ZrResource::Value(ZrResourceTypes::Gem) - gems;
    ASSERT_GT(granted, 0);
    EXPECT_EQ(Store().UnfinishedCount(), 1u) << "the held save leaves the completion unfinished";

    // The hold ends and a later save keeps the grant.
    for (int second = 0; second < 61; ++second) {
        Frame(1.0f);
    }
    ASSERT_TRUE(game->Data()->SaveData(false));
    framework::SaveServices::InstallCloud(nullptr);

    // The next start: the store delivers the completion again.
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gem), gems + granted) << "paid once";
    EXPECT_EQ(Store().UnfinishedCount(), 0u) << "the kept grant finished the completion";
    EXPECT_TRUE(PackageStatus::Instance().m_grantedPurchases.empty());

    // A grant that no save kept before the app ended is paid at the next start, once.
    framework::SaveServices::InstallCloud(&cloud);
    ASSERT_TRUE(game->Data()->CloudLoad(nullptr));
    ASSERT_TRUE(PurchaseFlow::Buy(ProductTypes::IAPGem4));
    Frame();
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gem), gems + 2 * granted);
    framework::SaveServices::InstallCloud(nullptr);
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gem), gems + 2 * granted) << "the lost grant came again";
    EXPECT_EQ(Store().UnfinishedCount(), 0u);
}

}  // namespace
}  // namespace game
