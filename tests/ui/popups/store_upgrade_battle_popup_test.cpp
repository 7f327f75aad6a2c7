// The hero-battle popup over a fresh game: a row per purchased store, the status block's faces
// (level 0, part-way, top level), the try's price from free to dearer, what a refused change or
// too little gold costs (nothing), and the upgrade effect when a row's level rose.
#include "ui/popups/store_upgrade_battle_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/store_upgrade_status.h"
#include "game/battle/storeupgrade/store_upgrade_model.h"
#include "game/core/common_status.h"
#include "game/ports/battle_effect_port.h"
#include "game/units/hero_store_status.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/toast_popup.h"
#include "ui/popups/store_upgrade_parts.h"
#include "ui/root/screen_changes.h"

namespace {

using ui::StoreUpgradeBattlePopup;
using ui::StoreUpgradeBattlePopupCell;

// Takes the place of the real battle effects and writes down what was asked for, so a test can
// tell whether a row played its effect, how often and on which object.
class RecordingEffects : public game::BattleEffectPort {
public:
    RecordingEffects() { m_installed += Install(*this); }
    void MakeEffect(game::EffectType type, const engine::Vector3&, engine::Transform* parent) override {
        made.push_back({type, parent});
    }
    struct Made {
        game::EffectType type;
        // Kept only to be compared with an object's transform; it is not owned and says nothing
        // about whether that object still lives.
        engine::Transform* parent;
    };
    std::vector<Made> made;

private:
    framework::HookHandles m_installed;
};

// The base constructor has already started the game when the members here are built, so the effect
// recorder and the screen change hook go in over a running game. A test sets up stores and
// progress first, then opens the popup and reads its rows.
class HeroBattlePopupTest : public uitest::TownPopupFixture {
protected:
    // Stands in for the change to the battle screen. The hook reads acceptChange when it is
    // called, not when it is installed, so a test can turn refusal on half-way through.
    HeroBattlePopupTest() {
        m_installed += ui::ScreenChanges::Instance().enterStoreUpgrade.Install(
            [this](game::StoreUpgradeProgress& progress) {
                // Written down before the answer is given, so a refused change leaves an entry
                // too.
                entered.push_back(progress.Type);
                return acceptChange;
            });
    }
    // The hook holds a pointer to this test while ScreenChanges is shared by them all, so it has
    // to come off before the test object goes.
    ~HeroBattlePopupTest() override { m_installed.RemoveAll(); }

    static void Purchase(int32_t type) { game::HeroStoreStatus::Instance().Get(type)->Open(0); }
    // Gives the game's own progress, not a copy: what a test writes through it shows up in an open
    // popup at the next redraw.
    static game::StoreUpgradeProgress& Progress(int32_t type) { return *game::store_upgrade::Get(type); }

    // Half a second is 30 frames of 1/60 s, which the popup gets to open and fill its rows before
    // a test reads them.
    StoreUpgradeBattlePopup* Open() {
        StoreUpgradeBattlePopup* popup = StoreUpgradeBattlePopup::Show();
        Seconds(0.5f);
        return popup;
    }
    // Goes through the pool and leaves out hidden cells and cells without data, so spare cells are
    // not taken for rows. The result keeps the pool's order, which the first test compares with
    // the type order.
    std::vector<StoreUpgradeBattlePopupCell*> Rows(StoreUpgradeBattlePopup* popup) {
        std::vector<StoreUpgradeBattlePopupCell*> rows;
        for (int i = 0; i < popup->Grid->PoolSize(); ++i) {
            auto* cell = dynamic_cast<StoreUpgradeBattlePopupCell*>(popup->Grid->GetCell(i));
            if (cell != nullptr && cell->gameObject()->ActiveSelf() && cell->Data() != nullptr) {
                rows.push_back(cell);
            }
        }
        return rows;
    }
    // Looks the row up by its store and not by its place in the pool. It returns null when no
    // shown row has the type, and callers use the result unchecked, so the store must be purchased
    // before the popup opens.
    StoreUpgradeBattlePopupCell* Row(StoreUpgradeBattlePopup* popup, int32_t type) {
        for (StoreUpgradeBattlePopupCell* cell : Rows(popup)) {
            if (static_cast<ui::StoreUpgradeBattlePopupCellData*>(cell->Data())->Type() == type) {
                return cell;
            }
        }
        return nullptr;
    }
    static int64_t Gold() { return game::CommonStatus::Instance().Gold.Value(); }
    // Taken from the same table lookup the game offers, so the expected prices follow the table
    // instead of being fixed numbers here.
    static int64_t LevelPrice(const game::StoreUpgradeProgress& progress) {
        return game::store_upgrade::Data(progress)->Price.Value();
    }
    static int64_t EnemyHP(const game::StoreUpgradeProgress& progress) {
        return game::store_upgrade::Data(progress)->EnemyHP.Value();
    }
    static ui::AskWithPricePopup* Question() { return ui::AskWithPricePopup::Instance(); }

    RecordingEffects effects;
    // One entry for each change asked for, in order, accepted or not.
    std::vector<int32_t> entered;
    bool acceptChange = true;

private:
    framework::HookHandles m_installed;
};

TEST_F(HeroBattlePopupTest, ListsThePurchasedStoresInTypeOrderAndTurnsTheMenuOffWhileOpen) {
    // A fixture's constructor cannot end a test, so each test on this fixture checks the start
    // itself before it touches the game's state.
    ASSERT_TRUE(started);
    for (int32_t type = 0; type < game::StoreUpgradeStatus::NumberOfStores; ++type) {
        // The start may already give some stores, so whatever is purchased is taken back: the
        // opened heroes and the open flag of tiers 0 to 4 both go to 0.
        if (game::HeroStoreStatus::IsPurchased(type)) {
            game::HeroStoreStatus::Instance().Get(type)->m_openedHeros.SetValue(0);
            for (int32_t tier = 0; tier < 5; ++tier) {
                game::HeroStoreStatus::Instance().Get(type, tier)->m_isOpened.SetValue(0);
            }
        }
    }
    StoreUpgradeBattlePopup* popup = Open();
    EXPECT_TRUE(Rows(popup).empty()) << "no store bought, an empty list";
    EXPECT_FALSE(views.menuEnabled);
    popup->ClosePopup();
    Seconds(0.5f);
    EXPECT_TRUE(views.menuEnabled);

    // Bought in falling order on purpose: {2, 7} can then only come from ordering by type, not
    // from the order of purchase.
    Purchase(7);
    Purchase(2);
    popup = Open();
    std::vector<int32_t> types;
    for (StoreUpgradeBattlePopupCell* cell : Rows(popup)) {
        types.push_back(static_cast<ui::StoreUpgradeBattlePopupCellData*>(cell->Data())->Type());
    }
    EXPECT_EQ(types, (std::vector<int32_t>{2, 7}));
    // Only the length is compared, eight characters, because the test does not fix the time that
    // is left.
    EXPECT_EQ(popup->RemainTime->Text().size(), std::string("00:00:00").size());
}

TEST_F(HeroBattlePopupTest, StatusBlockShowsLevelZeroPartWayAndTheTopLevel) {
    ASSERT_TRUE(started);
    Purchase(0);
    game::StoreUpgradeProgress& progress = Progress(0);
    // A quarter of the enemy's HP is dealt, so the block shows what remains: 1 - 0.25 gives the
    // label 75.0% and a bar scaled to 0.75.
    progress.accumulatedDamage.SetValue(EnemyHP(progress) / 4);
    StoreUpgradeBattlePopup* popup = Open();
    ui::StoreUpgradeParts* parts = Row(popup, 0)->UpgradeParts.Get();
    EXPECT_FALSE(parts->CurrentUpgradeStatus->ActiveSelf()) << "level 0 has no bonus yet";
    EXPECT_EQ(parts->NextEffect->Text(), "HP +20%");
    EXPECT_EQ(parts->ProgressLabel->Text(), "75.0%");
    EXPECT_FLOAT_EQ(parts->Progress->transform()->LocalScale().x, 0.75f);
    EXPECT_TRUE(parts->FreeTry->ActiveSelf());
    EXPECT_FALSE(parts->TryAgain->ActiveSelf());
    EXPECT_FALSE(parts->MaxLevelButton->ActiveSelf());

    // Each level adds 20% HP here: level 2 has 40% now and 60% next, as level 0 had nothing now
    // and 20% next.
    progress.Level.SetValue(2);
    progress.accumulatedDamage.SetValue(0);
    Frames(3);  // the rows redraw each fixed step
    EXPECT_TRUE(parts->CurrentUpgradeStatus->ActiveSelf());
    EXPECT_EQ(parts->CurrentUpgradeLevel->Text(), "Lv.2");
    EXPECT_EQ(parts->CurrentUpgradeEffect->Text(), "HP [FF0000]+40%");
    EXPECT_EQ(parts->NextEffect->Text(), "HP +60%");

    progress.Level.SetValue(game::StoreUpgradeModel::MaxLevel());
    Frames(3);
    EXPECT_EQ(parts->NextEffect->Text(), "MAX");
    EXPECT_FALSE(parts->ProgressLabel->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(parts->Progress->transform()->LocalScale().x, 1.0f);
    EXPECT_TRUE(parts->MaxLevelButton->ActiveSelf());
    EXPECT_FALSE(parts->HasLevelButton->ActiveSelf());
    // Called directly because the button for a try is hidden at the top level; the handler itself
    // must also turn the try down.
    parts->OnTouchUpgrade();
    EXPECT_TRUE(entered.empty()) << "no try at the top level";
}

TEST_F(HeroBattlePopupTest, TheDaysFirstTryIsFreeThenTheLevelPriceThenHalfAgainEachTry) {
    ASSERT_TRUE(started);
    Purchase(0);
    // Enough gold for the three paid tries, so that only the price rule is under test.
    game::CommonStatus::Instance().Gold.Earn(1'000'000'000);
    game::StoreUpgradeProgress& progress = Progress(0);
    StoreUpgradeBattlePopup* popup = Open();
    ui::StoreUpgradeParts* parts = Row(popup, 0)->UpgradeParts.Get();
    const int64_t price = LevelPrice(progress);

    int64_t before = Gold();
    // Goes through touch input and not the handler, so the button's own wiring is covered as well.
    Tap(parts->FreeTry.Get());
    EXPECT_EQ(Question(), nullptr) << "the free try asks nothing";
    EXPECT_EQ(entered, (std::vector<int32_t>{0}));
    EXPECT_EQ(progress.TryCount.Value(), 1);
    EXPECT_EQ(Gold(), before);
    Frames(3);
    EXPECT_TRUE(parts->TryAgain->ActiveSelf());
    EXPECT_TRUE(parts->TryTomorrow->ActiveSelf());

    // The half is taken of the level's price each time and does not build up: a price of 1000
    // gives 1000, 1500, 2000, not 2250. Multiplying before dividing keeps the whole-number
    // rounding to the end, so 101 gives 151 for the second paid try.
    const std::vector<int64_t> expected = {price, price * 150 / 100, price * 200 / 100};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(parts->TryPrice->Text(),
                  game::ZrResource(game::ZrResourceTypes::Gold, expected[i]).AmountString())
            << i;
        before = Gold();
        Tap(parts->TryAgain.Get());
        ASSERT_NE(Question(), nullptr) << i;
        EXPECT_EQ(Gold(), before) << "nothing paid before the answer";
        Question()->Buy();
        // Gives the question time to close and the row time to redraw, since the next round reads
        // the new price from the label.
        Seconds(0.5f);
        EXPECT_EQ(before - Gold(), expected[i]) << i;
        // The free try already counted as 1, so the first paid one (i = 0) brings the count to 2.
        EXPECT_EQ(progress.TryCount.Value(), static_cast<int32_t>(i) + 2);
    }
}

TEST_F(HeroBattlePopupTest, ARefusedChangeOrTooLittleGoldSpendsAndCountsNothing) {
    ASSERT_TRUE(started);
    Purchase(0);
    game::StoreUpgradeProgress& progress = Progress(0);
    StoreUpgradeBattlePopup* popup = Open();
    ui::StoreUpgradeParts* parts = Row(popup, 0)->UpgradeParts.Get();

    acceptChange = false;
    parts->OnTouchUpgrade();
    EXPECT_EQ(entered.size(), 1u);
    EXPECT_EQ(progress.TryCount.Value(), 0) << "a free try the changer refused is still free";

    // With the free try marked as used, the next touch takes the paid path at the plain level
    // price.
    progress.TryCount.SetValue(1);
    // Emptying the purse first makes the balance exact: one gold short of the price, the nearest
    // amount that must be turned down.
    game::CommonStatus::Instance().Gold.Consume(Gold());
    game::CommonStatus::Instance().Gold.Earn(LevelPrice(progress) - 1);
    parts->OnTouchUpgrade();
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("NotEnoughGold"));
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(progress.TryCount.Value(), 1);
    EXPECT_EQ(Gold(), LevelPrice(progress) - 1);

    // The balance now equals the price, which is enough for the question to appear. The changer
    // still refuses, so after Buy both the gold and the count must stand as they were.
    game::CommonStatus::Instance().Gold.Earn(1);
    parts->OnTouchUpgrade();
    ASSERT_NE(Question(), nullptr);
    Question()->Buy();
    EXPECT_EQ(progress.TryCount.Value(), 1) << "refused change: the price stays unpaid";
    EXPECT_EQ(Gold(), LevelPrice(progress));
}

TEST_F(HeroBattlePopupTest, ABattleBackRedrawsTheRowsAndARisenLevelPlaysItsEffectOnce) {
    ASSERT_TRUE(started);
    Purchase(0);
    Purchase(1);
    StoreUpgradeBattlePopup* popup = Open();
    StoreUpgradeBattlePopupCell* row = Row(popup, 0);
    // Drops whatever opening the popup may have recorded, so the counts below start from 0.
    effects.made.clear();

    StoreUpgradeBattlePopup::UpgradeBattleFinished();
    EXPECT_TRUE(effects.made.empty()) << "nothing changed, nothing plays";

    game::store_upgrade::LevelUp(Progress(0));
    // No frames run between this call and the checks, so the redraw and the effect must both
    // happen inside it.
    StoreUpgradeBattlePopup::UpgradeBattleFinished();
    ASSERT_EQ(effects.made.size(), 1u);
    EXPECT_EQ(effects.made[0].type, game::EffectType::HeroBattleUpgrade);
    EXPECT_EQ(effects.made[0].parent, row->TowerImage->transform());
    EXPECT_EQ(row->UpgradeParts->CurrentUpgradeLevel->Text(), "Lv.1");

    // The row has already shown level 1, so the same level is no rise for it the second time.
    StoreUpgradeBattlePopup::UpgradeBattleFinished();
    EXPECT_EQ(effects.made.size(), 1u) << "once";

    // A row redrawn for another store plays nothing, whatever its level.
    game::store_upgrade::LevelUp(Progress(1));
    game::store_upgrade::LevelUp(Progress(1));
    // Store 1 has gained two levels and so stands above the level 1 this row last drew. The row
    // must see that its store changed and not take the difference for a rise.
    row->UpdateData(popup->Grid->GetCell(1)->Data());
    EXPECT_EQ(effects.made.size(), 1u);
}

TEST_F(HeroBattlePopupTest, OnlyAStoreBelowItsTopLevelWithItsFreeTryLightsTheMenusNotice) {
    ASSERT_TRUE(started);
    game::CommonStatus::Instance().DungeonFloor.SetValue(1000);
    // Uses up the free try of every store, so that store 0 alone decides the answer below.
    for (int32_t type = 0; type < game::StoreUpgradeStatus::NumberOfStores; ++type) {
        Progress(type).TryCount.SetValue(1);
    }
    Purchase(0);
    Progress(0).TryCount.SetValue(0);
    Progress(0).Level.SetValue(game::StoreUpgradeModel::MaxLevel());
    EXPECT_FALSE(game::store_upgrade::FreeTry()) << "a top-level store has nothing to try";
    // The free try is the same as before; one level less is all that turns the answer around.
    Progress(0).Level.SetValue(game::StoreUpgradeModel::MaxLevel() - 1);
    EXPECT_TRUE(game::store_upgrade::FreeTry());
}

TEST(HeroBattlePopupTexts, RemainingTimeAndEnemyHPLeft) {
    // A negative time gives dashes, while 0 is still a real time and is written out.
    EXPECT_EQ(StoreUpgradeBattlePopup::RemainTimeText(-1), "--:--:--");
    EXPECT_EQ(StoreUpgradeBattlePopup::RemainTimeText(0), "00:00:00");
    EXPECT_EQ(StoreUpgradeBattlePopup::RemainTimeText(1800), "00:30:00");
    EXPECT_EQ(StoreUpgradeBattlePopup::RemainTimeText(86399), "23:59:59");
    // The argument is the share of damage dealt and the text is the share left, so 0.25 reads
    // 75.0%.
    EXPECT_EQ(ui::StoreUpgradeParts::RemainText(0.25f), "75.0%");
    EXPECT_EQ(ui::StoreUpgradeParts::RemainText(0.0f), "100.0%");
}

}  // namespace
