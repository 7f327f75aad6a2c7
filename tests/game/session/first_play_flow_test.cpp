// A first play built through the composition root, saved and read back by a restart: what the
// links between the models do only when the game's own start-up installs them. The check-in and
// the primary server stand in for the servers, recording views for the views.

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/runtime.h"
#include "framework/savepage/data_stream_helper.h"
#include "game/battle/hero_stat.h"
#include "game/core/zr_resource.h"
#include "game/items/equipment_model.h"
#include "game/items/pet_model.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/items/rune_model.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "game/skills/hero_research_model.h"
#include "game/units/hero_generator.h"
#include "game/units/unit_model.h"
#include "tests/game/ports/recording_views.h"
#include "tests/game/session/known_save_state.h"
#include "tests/support/closed_port.h"
#include "tests/support/expected_errors.h"
#include "tests/support/play_fixture.h"
#include "tests/support/resources_without.h"
#include "tests/support/save_test_env.h"

namespace game {
namespace {

// The owner index that stands for the captain where a hero's item takes HeroIndex().
constexpr int32_t kCaptain = 1000;

// The check-in and the primary server stand in for the servers; each frame is 20 ms.
class FirstPlayFlowTest : public testing_support::PlayTest {
protected:
    // Nothing listens on the port, so a request to the server fails on this machine instead of
    // reaching a real one.
    FirstPlayFlowTest()
        : PlayTest({.server = "http://127.0.0.1:" +
                              std::to_string(testing_support::ClosedLoopbackPort(SOCK_STREAM)),
                    .frame = 0.02f}) {}

    void Frames(int count, float delta = 0.02f) {
        for (int i = 0; i < count; ++i) {
            runtime->Tick(delta);
        }
    }

    static int32_t HeroIndex() { return UnitModel::Instance().GetData(0, 0)->Index; }
    // Looked up anew on each call, so after Restart it gives the reloaded record and not one from
    // before.
    static HeroStatus& FirstHero() { return *HeroStoreStatus::Instance().Get(0, 0); }
    // In a tower, where the captain's bonus does not hang on where the captain stands.
    static std::unique_ptr<UnitStat> Stat() {
        return HeroStat::Make(*HeroHolder::Get(0, 0), BattleStage::ChallengeTower);
    }
    static int64_t Damage() { return Stat()->Damage(); }

    testing_views::RecordingViews views;
};

TEST_F(FirstPlayFlowTest, ARuneEquippedRaisesTheHeroesDamageAfterASaveAndReload) {
    Start();
    ASSERT_TRUE(HeroStoreStatus::IsPurchased(0)) << "a first play opens the first store";
    RuneDeck* deck = RuneStatus::Instance().GetDeck(HeroIndex());
    ASSERT_NE(deck, nullptr) << "an opened hero has a rune deck";
    FirstHero().ATTLevel.SetValue(200);
    const int64_t bare = Damage();
    std::shared_ptr<Rune> rune = RuneModel::Make(0, 0);  // ATT twice
    deck->EquipSlot(0, rune);
    // The gear changed behind the holder's back; marking the hero dirty makes the next Damage()
    // count the new rune.
    HeroHolder::Dirty(0, 0);
    const int64_t armed = Damage();
    EXPECT_GT(armed, bare);

    Restart();
    // Fetched again because the restart reads the decks back from the save. The rune held from
    // before is a different object, so the two are compared by UUID.
    const RuneDeck* reloaded = RuneStatus::Instance().GetDeck(HeroIndex());
    ASSERT_NE(reloaded, nullptr);
    ASSERT_NE(reloaded->GetRune(0), nullptr);
    EXPECT_EQ(reloaded->GetRune(0)->UUID(), rune->UUID());
    // No Dirty call comes before this: loading alone has to tie the rune to its hero and bring the
    // same damage back.
    EXPECT_EQ(Damage(), armed);
}

TEST_F(FirstPlayFlowTest, WornEquipmentAndPetsAreOnTheirHeroAfterAReload) {
    Start();
    std::shared_ptr<Equipment> weapon = EquipmentModel::Make(HeroIndex(), 3);
    std::shared_ptr<Pet> pet = PetModel::Make(HeroIndex(), 2);
    FirstHero().SetEquipment(weapon.get());
    FirstHero().SetPet(pet.get());
    HeroHolder::Dirty(0, 0);
    // Taken with both the weapon and the pet on, so the same HP after the restart shows that they
    // count again and are not merely linked.
    const int64_t hp = Stat()->HP();

    Restart();
    const auto* worn = dynamic_cast<const Equipment*>(FirstHero().GetEquipment());
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->UUID(), weapon->UUID());
    EXPECT_TRUE(worn->Equipped());
    ASSERT_NE(FirstHero().GetPet(), nullptr);
    EXPECT_EQ(FirstHero().GetPet()->UUID(), pet->UUID());
    EXPECT_EQ(Stat()->HP(), hp);
}

TEST_F(FirstPlayFlowTest, TheCaptainsMarksAreRebuiltAfterALoad) {
    Start();
    // Both items are made for the captain but never put on, which leaves something to equip.
    // Making the weapon sets its mark at once; after the restart nothing is made, so the marks can
    // come only from the loaded items.
    EquipmentModel::Make(kCaptain, 0);
    PetModel::Make(kCaptain, 0);
    EXPECT_TRUE(RuneEquipmentMonitor::CaptainCanEquipEquipment());

    Restart();
    EXPECT_TRUE(RuneEquipmentMonitor::CaptainCanEquipEquipment());
    EXPECT_TRUE(RuneEquipmentMonitor::CaptainCanEquipPet());
}

TEST_F(FirstPlayFlowTest, FameCoinsEarnedTurnTheLaboratoryNoticeOn) {
    Start();
    EXPECT_FALSE(HeroResearchModel::HasNoti());
    // No frame runs between earning and the check, so the notice has to follow the change of the
    // balance itself. Consuming the same amount returns the balance to where it began and must
    // turn the notice off again.
    ZrResource::Earn(ZrResourceTypes::FameCoin, 10'000'000);
    EXPECT_TRUE(HeroResearchModel::HasNoti());
    ZrResource::Consume(ZrResourceTypes::FameCoin, 10'000'000);
    EXPECT_FALSE(HeroResearchModel::HasNoti());
}

TEST_F(FirstPlayFlowTest, AMissingTableStopsStartUpWithoutLoadingOrSavingAndKeepsThePage) {
    testing_support::ExpectedErrors expected{"Data file not found: Data/HeroResearch",
                                             "Unknown Text Key : GameDataError"};
    Start();
    ZrResource::Earn(ZrResourceTypes::Gold, 777);
    // Pausing writes the save, which gives the failed start below a real page that it could
    // overwrite.
    runtime->SetApplicationPause(true);
    const std::string stored = engine::Preferences::GetString(framework::DataStreamHelper::SaveDataKey);
    ASSERT_FALSE(stored.empty());
    // The game goes before the runtime it runs on. Then the state in memory is forgotten and the
    // preferences are reopened, so the next start has only the stored page to work from.
    root.reset();
    runtime.reset();
    Forget();
    env.ReopenPreferences();

    // Has to stand before the new game is built, since the tables are read during start-up. It
    // stays in scope to the end of the test, so the table is missing throughout.
    testing_support::ResourcesWithout missing("HeroResearch");
    runtime.emplace();
    root.emplace(play.root);
    root->StartMainScene();
    Frames(200, 0.25f);  // 50 s: two autosaves would have come due
    // Pause and quit are further moments at which a running game may save, so both are tried on
    // the one that failed to load.
    runtime->SetApplicationPause(true);
    runtime->NotifyApplicationQuit();
    ASSERT_NE(root->Data(), nullptr);
    EXPECT_FALSE(root->Data()->IsLoadCompleted());
    ASSERT_TRUE(root->Data()->LoadFailure().has_value());
    EXPECT_NE(root->Data()->LoadFailure()->find("Data/HeroResearch"), std::string::npos);
    // A search from position 0 that returns 0 means the text starts with "quit ". Reading the last
    // entry also checks that the views were told nothing after it.
    EXPECT_EQ(views.told.back().rfind("quit ", 0), 0u) << "the notice that ends the app";
    // The text is compared whole: neither the autosave time, the pause nor the quit may replace
    // the player's page with the unloaded state.
    EXPECT_EQ(engine::Preferences::GetString(framework::DataStreamHelper::SaveDataKey), stored);
}

}  // namespace
}  // namespace game
