// The dungeon played from a fresh save with the units' figures on pooled skeletons, against the
// same play headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "battleview/units/hero_unit_view.h"
#include "battleview/units/monster_unit_view.h"
#include "battleview/units/unit_hp_bar.h"
#include "battleview/units/unit_view_makers.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/monster.h"
#include "game/battle/unit_state_base.h"
#include "game/core/common_status.h"
#include "game/progression/achievement_status.h"
#include "game/progression/touch_gold_model.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/hero_generator.h"
#include "tests/game/session/known_save_state.h"
#include "tests/support/save_test_env.h"
#include "tests/support/starting_state.h"

namespace battleview {
namespace {

// One simulated step. The loops below count 30 of them to a second.
constexpr float kFrame = 1.0f / 30.0f;

// What one run leaves behind for comparison. The counts of heroes on skeletons and of most
// skeletons stay at zero in a headless run, as they are filled only with views.
struct Play {
    int32_t floor = 0;
    int32_t kills = 0;
    size_t mostInDungeon = 0;
    size_t heroesSeenOnSkeletons = 0;
    size_t mostWalking = 0;
    size_t skeletonsAfterLoad = 0;
    size_t mostSkeletons = 0;
};

// Counts skeletons in use and those waiting in a pool alike. Objects already asked to go but not
// yet removed are left out, or a replaced skeleton would count beside its successor.
size_t SkeletonCount(const engine::Runtime& runtime) {
    size_t count = 0;
    for (const auto& object : runtime.Objects()) {
        count += !object->IsDestroyRequested() && object->GetComponent<SkeletonView>() != nullptr;
    }
    return count;
}

class DungeonThroughViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        // A loopback port on which normally nothing listens, so the play does not depend on a
        // server's answers. TearDown puts the default back for later tests.
        game::Director::Server = "http://127.0.0.1:1";
    }
    void TearDown() override {
        game::BattleModel::Dungeon().Reset();
        game::Director::Server = game::Director::DefaultServer();
    }

    // Three minutes of play from a fresh save with the tutorial done.
    Play Run(bool withViews) {
        // These states outlive a run, and the test makes two in one process. Without the resets
        // the second run would start from the floor and heroes of the first, and the comparison
        // would mean nothing.
        known_save_state::ResetAll();
        game::HeroGenerator::Reset();
        game::BattleModel::Dungeon().Reset();
        game::TouchGoldModel::Reset();
        game::DungeonDecoModel::Reset();
        testing_support::SaveTestEnv env;
        engine::Runtime runtime;
        std::unique_ptr<SkeletonUnitViewMakers> makers;
        if (withViews) {
            // Made before the game root, so that figures are already available when the game
            // loads. The locals go in reverse order: the game first, then the makers, then the
            // runtime.
            makers = std::make_unique<SkeletonUnitViewMakers>();
        }
        game::GameRoot game;
        game.StartMainScene();
        game::DataManager* data = game.Data();
        // Loading takes frames, so the game is ticked until it reports completion, ten times at
        // most.
        for (int i = 0; i < 10 && !data->IsLoadCompleted(); ++i) {
            runtime.Tick(kFrame);
        }
        // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(data->IsLoadCompleted());
        Play play;
        testing_support::FinishTutorial();
        // Taken before the first frame of play, so it holds what loading made and not what the
        // fights added.
        play.skeletonsAfterLoad = SkeletonCount(runtime);

        game::DungeonBattleModel& dungeon = game::BattleModel::Dungeon();
        for (int frame = 0; frame < 30 * 180; ++frame) {
            runtime.Tick(kFrame);
            play.mostInDungeon = std::max(play.mostInDungeon, dungeon.InDungeon().size());
            play.mostWalking = std::max(play.mostWalking, dungeon.Village().Count());
            // Views are checked once per simulated second, so the skeleton maximum comes from 180
            // samples, while the crowd sizes above are read on every frame.
            if (withViews && frame % 30 == 0) {
                for (const std::shared_ptr<game::Hero>& hero : dungeon.InDungeon()) {
                    auto* view = dynamic_cast<HeroUnitView*>(hero->View().get());
                    EXPECT_TRUE(view != nullptr && view->SkeletonView() != nullptr) << hero->Name();
                    // A failed EXPECT lets the run go on, so a missing view has to be skipped
                    // before it is dereferenced.
                    if (view == nullptr || view->SkeletonView() == nullptr) {
                        continue;
                    }
                    // A pooled skeleton may have served another hero before; its skin must be that
                    // of the hero who has it now.
                    EXPECT_EQ(view->SkeletonView()->Skeleton()->GetSkeleton().CurrentSkin()->name,
                              hero->Skin().Skin);
                    ++play.heroesSeenOnSkeletons;
                }
                // There may be no monster, or a dead one, at the sampled frame; only a living one
                // must have a figure.
                if (const auto& monster = dungeon.CurrentMonster(); monster && monster->IsAlive) {
                    EXPECT_NE(dynamic_cast<MonsterUnitView*>(monster->View().get()), nullptr);
                }
                play.mostSkeletons = std::max(play.mostSkeletons, SkeletonCount(runtime));
            }
        }
        // Read at the end of the run, because the next run resets the save these values live in.
        play.floor = game::CommonStatus::Instance().DungeonFloor.Value();
        play.kills = game::AchievementStatus::Instance().DungeonMonsterKill.Value();
        return play;
    }
};

TEST_F(DungeonThroughViewsTest, TheDungeonsUnitsShowOnPooledSkeletonsAndFightAsTheyDoHeadless) {
    const Play headless = Run(false);
    const Play shown = Run(true);

    EXPECT_GT(shown.heroesSeenOnSkeletons, 0u);
    EXPECT_GE(shown.mostInDungeon, 2u);
    // The loading filled the pools, and figures go back to them: about 40 heroes and 10 monsters
    // came and went, yet no more skeletons were made than units stood at once.
    EXPECT_GE(shown.skeletonsAfterLoad, 13u);
    // With 13 skeletons after loading, 4 heroes in the dungeon and 6 walking, for instance, the
    // limit would be 13 + 4 + 6 + 2 = 25. If figures did not give theirs back, the count would
    // grow with every arrival and pass it.
    EXPECT_LE(shown.mostSkeletons, shown.skeletonsAfterLoad + shown.mostInDungeon + shown.mostWalking + 2);
    // A shown hit lands at the attack animation's hit mark instead of at once; over minutes of
    // fighting that makes no more than a floor of difference.
    EXPECT_GE(headless.floor, 3);
    // If the headless run reaches floor 3, the shown one may end on 2, 3 or 4.
    EXPECT_NEAR(shown.floor, headless.floor, 1)
        << shown.kills << " kills shown, " << headless.kills << " headless";
}

}  // namespace
}  // namespace battleview
