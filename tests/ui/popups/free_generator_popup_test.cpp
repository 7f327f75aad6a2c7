// The free generator popups over a fresh game with a server clock and the desktop ad stand-ins:
// a premium cell before the purchase opens the guide even while it waits; a video cell pays once
// after a filled video, nothing after a skipped one, and once for a video that ends after the
// popup closed; with the premium bought a video cell still needs a ready video; the guide buys
// the premium through the store, which closes it and turns the cells to free takes. The reward
// box closes only after its opening with confetti. Every opener copes with a refused popup.
#include "ui/popups/free_generator_popup.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/native/desktop_ad_stand_ins.h"
#include "game/core/common_status.h"
#include "game/ports/battle_effect_port.h"
#include "game/progression/ads/ads_manager.h"
#include "game/progression/ads/interstitial_manager.h"
#include "game/progression/economy/purchase_model.h"
#include "tests/ui/popups/live_ops_fixture.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/popups/achievement_popup.h"
#include "ui/popups/attendance_popup.h"
#include "ui/popups/battle_pass_guide_popup.h"
#include "ui/popups/free_generator_show_popup.h"

namespace {

using framework::DesktopAdStandIns;
using game::FreeGenerateModel;
using ui::FreeGeneratorPopup;

// The kind as a plain number serves both as the key of the model and as the index of the saved
// data set.
constexpr int32_t kGemVideo = static_cast<int32_t>(FreeGenerateModel::Types::GemVideo);

class FreeGeneratorPopupTest : public uitest::LiveOpsFixture {
protected:
    FreeGeneratorPopup* Open() {
        FreeGeneratorPopup* popup = FreeGeneratorPopup::Show();
        Settle();
        return popup;
    }
    DesktopAdStandIns& Ads() { return dynamic_cast<DesktopAdStandIns&>(game->Ads()); }
    // Returns a reference into the saved state, so a test can change a cell's wait or count
    // directly.
    static game::FreeGenerateDataSet& Set(int32_t kind) {
        return game::CommonStatus::Instance().FreeGenerateDatas[static_cast<size_t>(kind)];
    }
    static int64_t Gems() { return game::ZrResource::Value(game::ZrResourceTypes::Gem); }
    // Taps the video cell's take button and answers the question yes.
    void WatchFor(FreeGeneratorPopup* popup) {
        // The question is expected on top, as the last of the open popups. An ASSERT in a helper
        // leaves just the helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the
        // test as well.
        Tap(popup->VideoCells[0]->EnabledButton.Get());
        Settle();
        const auto popups = Manager().Popups();
        ASSERT_FALSE(popups.empty());
        auto* question = popups.back()->GetComponent<ui::YesOrNoPopup>();
        ASSERT_NE(question, nullptr) << "AskSeeAds";
        Tap(Child(question->gameObject(), "Window/YesButton"));
    }
    // Lets a running video end.
    void VideoEnds() { Seconds(static_cast<float>(DesktopAdStandIns::kVideoSeconds) + 1.0f); }

    // Registers itself for the length of the test and then puts the previous clock back. It moves
    // on with the engine's real time, so waits and videos are measured against it.
    uitest::ScopedServerClock clock;
};

TEST_F(FreeGeneratorPopupTest, APremiumCellBeforeThePurchaseOpensTheGuideEvenWhileItWaits) {
    ASSERT_TRUE(started);
    // A fresh mark and one take already counted put the first premium cell into its wait before
    // the popup reads it.
    Set(0).Mark();
    Set(0).GeneratedCount.SetValue(1);
    FreeGeneratorPopup* popup = Open();
    ui::FreeGeneratorCell* gems = popup->PremiumCells[0].Get();
    ASSERT_TRUE(gems->NeedsUpdate()) << "it waits";
    EXPECT_TRUE(Shown(popup->PurchaseButton));
    // A waiting cell shows its disabled button, so that is the one tapped. Without the purchase it
    // must still lead to the guide.
    Tap(gems->DIsabledButton.Get());
    Settle();
    EXPECT_NE(ui::FreeGeneratorPremiumGuide::Instance(), nullptr);
}

TEST_F(FreeGeneratorPopupTest, AVideoCellPaysOnceAfterAFilledVideoNothingAfterASkippedOneAndOnceWhenLate) {
    ASSERT_TRUE(started);
    Seconds(1.5f);  // the first videos are ready
    FreeGeneratorPopup* popup = Open();
    const FreeGenerateModel model = *FreeGenerateModel::Get(kGemVideo);
    const int64_t amount = model.Reward().Amount();
    const int64_t gems = Gems();
    // The gems earned by ads are kept as a second total, which has to rise by the same amount as
    // the balance.
    const int64_t adsGems = game::CommonStatus::Instance().AdsGem.Value();
    ASSERT_NO_FATAL_FAILURE(WatchFor(popup));
    VideoEnds();
    EXPECT_EQ(Gems() - gems, amount);
    EXPECT_EQ(game::CommonStatus::Instance().AdsGem.Value() - adsGems, amount);
    EXPECT_TRUE(popup->VideoCells[0]->NeedsUpdate()) << "the cell waits again";

    // Any of the three sources might supply the next video, so all of them are switched together.
    for (auto source : {DesktopAdStandIns::Source::Primary, DesktopAdStandIns::Source::Secondary,
                        DesktopAdStandIns::Source::Engine}) {
        Ads().SetMode(source, DesktopAdStandIns::Mode::Skip);
    }
    // Moves the last take 600 back, which ends the cell's wait without the test sitting through
    // it.
    Set(kGemVideo).LastTime.Sub(600);
    Seconds(0.1f);
    ASSERT_NO_FATAL_FAILURE(WatchFor(popup));
    VideoEnds();
    EXPECT_EQ(Gems() - gems, amount) << "a skipped video pays nothing";

    for (auto source : {DesktopAdStandIns::Source::Primary, DesktopAdStandIns::Source::Secondary,
                        DesktopAdStandIns::Source::Engine}) {
        Ads().SetMode(source, DesktopAdStandIns::Mode::Fill);
    }
    // Gives the sources time to have a filled video ready again. The cell's own clock needs no
    // change this time: the skipped video started no new wait.
    Seconds(1.5f);
    ASSERT_NO_FATAL_FAILURE(WatchFor(popup));
    // Closes the popup while the video is still running. From here on `popup` must not be used,
    // and the reward has to be paid without it.
    popup->ClosePopup();
    Settle();
    ASSERT_EQ(FreeGeneratorPopup::Instance(), nullptr);
    VideoEnds();
    // Three videos were watched and two paid: the first and the late one. Both the balance and the
    // take count must say two.
    EXPECT_EQ(Gems() - gems, 2 * amount) << "a video ending after the popup closed pays once";
    EXPECT_EQ(Set(kGemVideo).GeneratedCount.Value(), 2);
}

TEST_F(FreeGeneratorPopupTest, TheGuideBuysThePremiumWhoseGrantClosesItAndFreesTheCells) {
    ASSERT_TRUE(started);
    FreeGeneratorPopup* popup = Open();
    Tap(popup->PurchaseButton.Get());
    Settle();
    ui::FreeGeneratorPremiumGuide* guide = ui::FreeGeneratorPremiumGuide::Instance();
    ASSERT_NE(guide, nullptr);
    Tap(Child(guide->gameObject(), "Window/BuyButton"));
    // These frames let the store answer the purchase; the wait after them lets the popups that
    // open or close as a result finish.
    Frames(3);
    Settle();
    EXPECT_EQ(ui::FreeGeneratorPremiumGuide::Instance(), nullptr) << "the grant closes the guide";
    ASSERT_TRUE(FreeGeneratorPopup::PremiumBought());
    EXPECT_FALSE(Shown(popup->PurchaseButton));
    ASSERT_TRUE(popup->VideoCells[0]->ButtonLabel);
    EXPECT_EQ(popup->VideoCells[0]->ButtonLabel->TextKey, "TakeFreeReward");

    // The purchase's own result lies above the cells and would be in the way of the tap. The
    // balance is read after it is closed, so the rise measured next comes from the cell alone.
    CloseAbove(popup);
    const int64_t gems = Gems();
    Tap(popup->PremiumCells[0]->EnabledButton.Get());
    EXPECT_GT(Gems(), gems) << "a premium cell pays at once";
}

TEST_F(FreeGeneratorPopupTest, WithThePremiumBoughtAVideoCellStillNeedsAReadyVideo) {
    ASSERT_TRUE(started);
    // Reports the purchase as a success directly, without going through the guide or the store,
    // before the popup is opened.
    game::PurchaseModel::IAPPurchaseResult(game::ProductTypes::IAPFreeChargePremium, true);
    for (auto source : {DesktopAdStandIns::Source::Primary, DesktopAdStandIns::Source::Secondary,
                        DesktopAdStandIns::Source::Engine}) {
        Ads().SetMode(source, DesktopAdStandIns::Mode::Fail);
    }
    FreeGeneratorPopup* popup = Open();
    // Checks the premise first: no video is ready. A missing ads manager counts as not ready too.
    ASSERT_FALSE(game::AdsManager::Instance() != nullptr && game::AdsManager::Instance()->CanShowAd());
    const int64_t gems = Gems();
    Tap(popup->VideoCells[0]->EnabledButton.Get());
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("TryABitLater"));
    EXPECT_EQ(Gems(), gems);
}

// The effects the reward box asks the battle presentation for.
class RecordingEffects : public game::BattleEffectPort {
public:
    // Keeps the type of each effect in the order asked for and ignores the position and parent, so
    // the test can compare the full list.
    void MakeEffect(game::EffectType type, const engine::Vector3&, engine::Transform*) override {
        made.push_back(type);
    }
    std::vector<game::EffectType> made;
};

TEST_F(FreeGeneratorPopupTest, TheRewardBoxClosesOnlyAfterItsConfettiOpening) {
    ASSERT_TRUE(started);
    RecordingEffects effects;
    // The handle is declared after the recorder and so is destroyed first, while the recorder
    // still exists.
    const framework::HookHandle installed = game::BattleEffectPort::Install(effects);
    Seconds(1.5f);
    ASSERT_TRUE(game::InterstitialManager::CanShowAds());
    ui::FreeGeneratorShowPopup* box = ui::FreeGeneratorShowPopup::Show(*FreeGenerateModel::Get(kGemVideo));
    ASSERT_NE(box, nullptr);
    // Half a second in, the opening is still running: the close request is ignored and no confetti
    // has been asked for yet.
    Seconds(0.5f);
    box->ClosePopup();
    EXPECT_FALSE(box->IsClosing()) << "still opening";
    EXPECT_TRUE(effects.made.empty());
    // About two seconds after the start the opening is over. The list must hold one confetti
    // effect, so a second one would fail as well.
    Seconds(1.5f);
    EXPECT_EQ(effects.made, std::vector<game::EffectType>{game::EffectType::ConfettiBlast});
    EXPECT_TRUE(Shown(box->EnableButton));
    const int64_t gems = Gems();
    const int32_t shows = game::CommonStatus::Instance().AdsShowCount.Value();
    // Taking the reward pays the gems and adds one to the count of shown ads. After it the same
    // close call that was refused before works.
    Tap(box->EnableButton.Get());
    EXPECT_GT(Gems(), gems);
    EXPECT_EQ(game::CommonStatus::Instance().AdsShowCount.Value(), shows + 1);
    box->ClosePopup();
    EXPECT_TRUE(box->IsClosing());
}

// A popup asked for while another is being placed is refused: the openers give none and show
// nothing.
TEST_F(FreeGeneratorPopupTest, EveryOpenerCopesWithARefusedPopup) {
    ASSERT_TRUE(started);
    Seconds(1.5f);
    Manager().PopupUseTouchImpossible = true;  // another popup is being placed
    EXPECT_EQ(ui::AchievementPopup::Show(), nullptr);
    EXPECT_EQ(FreeGeneratorPopup::Show(), nullptr);
    EXPECT_EQ(ui::FreeGeneratorShowPopup::Show(*FreeGenerateModel::Get(kGemVideo)), nullptr);
    EXPECT_EQ(ui::BattlePassGuidePopup::Show(game::ProductTypes::BattlePass1), nullptr);
    EXPECT_EQ(ui::BattlePassRewardTakenPopup::Show({60, 1, 1, -1, -1}), nullptr);
    EXPECT_EQ(ui::AutoRewardResultPopup::Show("100 gems"), nullptr);
    // The flag is cleared before the last wait, so a popup that had merely been put off would now
    // appear; the empty list proves that the requests were dropped.
    Manager().PopupUseTouchImpossible = false;
    Settle();
    EXPECT_TRUE(Manager().Popups().empty());
}

// Screens narrower than 3 : 2 show the free-charge and attendance popups at 90 %.
TEST_F(FreeGeneratorPopupTest, NarrowScreensShowTheWideLiveOpsPopupsSmaller) {
    ASSERT_TRUE(started);
    // The middle row is the boundary: 1080 / 720 is exactly 1.5 and keeps full size, while 1024 /
    // 768 is about 1.33 and shrinks to 0.9.
    const struct {
        int width, height;
        float scale;
    } screens[] = {{1280, 720, 1.0f}, {1080, 720, 1.0f}, {1024, 768, 0.9f}};
    for (const auto& screen : screens) {
        engine::Screen::SetSize(screen.width, screen.height);
        // The list is built before the first pass, so both popups are already open together when
        // the first one is measured, and both were created at the new screen size. The casts give
        // them the one type the list needs.
        for (ui::PopupBase* popup : {static_cast<ui::PopupBase*>(FreeGeneratorPopup::Show()),
                                     static_cast<ui::PopupBase*>(ui::AttendancePopup::Show())}) {
            ASSERT_NE(popup, nullptr);
            Settle();
            EXPECT_FLOAT_EQ(Child(popup->gameObject(), "Window")->transform()->LocalScale().x, screen.scale)
                << popup->gameObject()->Name() << " on " << screen.width << " x " << screen.height;
            popup->ClosePopup();
            Settle();
        }
    }
    // The screen size is global and would carry over into later tests.
    engine::Screen::SetSize(1280, 720);
}

}  // namespace
