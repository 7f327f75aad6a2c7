#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battleview/units/hero_unit_view.h"
#include "battleview/units/monster_unit_view.h"
#include "battleview/units/skeleton_list.h"
#include "battleview/units/unit_view_makers.h"
#include "engine/skeleton/skeleton_library.h"
#include "game/battle/hero.h"
#include "game/battle/monster.h"
#include "game/session/game_root.h"
#include "tests/battleview/units/unit_view_fixture.h"
#include "tests/game/battle/fight.h"
#include "tests/game/battle/monster_test_data.h"
#include "tests/game/battle/stand_in_view_makers.h"
#include "tests/game/units/units_fixture.h"
#include "ui/render/unit_render_texture.h"

namespace battleview {
namespace {

using game::testing::Fight;
using game::testing::HitRecord;

// A hit as either side sees it, without the run's unit ids.
struct Hit {
    bool byHero;
    int64_t damage;
    int64_t hpLeft;
    float at;
    // Compares all four fields, the time as an exact float, so two runs are equal only if they add
    // up the same frame steps.
    bool operator==(const Hit&) const = default;
};

// Owns the monster's table row and battle data, because the monster and the data are handed raw
// pointers to the row.
class UnitsThroughViewsTest : public game::testing_units::UnitsFixture {
protected:
    std::shared_ptr<game::Monster> MakeMonster(int32_t att, int32_t hp) {
        // Replaces the row of the previous call, so a monster made earlier must no longer be in
        // use. FightOnce keeps to this, as its monster is a local.
        m_row = std::make_unique<game::MonsterDataRow>(50, att, hp, 100, 1200,
                                                       game::MonsterSkin("monster_03", "default"), 1, 2);
        m_floor = std::make_shared<game::testing::TestMonsterBattleData>(
            game::BattleStage::Dungeon, std::vector<const game::MonsterDataRow*>{m_row.get()});
        auto monster = std::make_shared<game::Monster>(m_floor, m_row.get(), false, false);
        monster->MakeStat(game::BattleStage::Dungeon);
        return monster;
    }

    // A hero of the first store against a monster that needs a few of its hits, fought to the end
    // with the views played by `play` after the units each frame. The periods are off the frame
    // grid, so that every hit falls well inside a frame.
    std::vector<Hit> FightOnce(const std::function<void(game::Hero&, game::Monster&)>& makeViews,
                               const std::function<void(float)>& play) {
        auto hero = game::Hero::Make(0, 0);
        // The stats come first because the monster is measured from them. A hero with 600 health
        // and 20 damage would meet a monster with 100 attack and 100 health, worth five plain
        // hits.
        hero->MakeStat(game::BattleStage::Dungeon);
        auto monster =
            MakeMonster(static_cast<int32_t>(hero->MaxHP() / 6), static_cast<int32_t>(hero->Damage() * 5));
        makeViews(*hero, *monster);
        Fight fight(hero, monster, 0.93f, 1.27f);
        fight.Run(play);
        std::vector<Hit> hits;
        for (const HitRecord& hit : fight.hits) {
            hits.push_back({hit.attacker == hero->UUID(), hit.damage, hit.hpLeft, hit.at});
        }
        return hits;
    }

    std::unique_ptr<game::MonsterDataRow> m_row;
    std::shared_ptr<game::testing::TestMonsterBattleData> m_floor;
};

TEST_F(UnitsThroughViewsTest, AFightShownOnSkeletonsLandsTheHitsItsAnimationsTime) {
    std::vector<Hit> shown;
    {
        testing::LiveEngine engine;
        SkeletonUnitViewMakers makers;
        shown = FightOnce(
            [](game::Hero& hero, game::Monster& monster) {
                // A failed ASSERT leaves only this lambda. The fight itself would still run.
                ASSERT_NE(dynamic_cast<HeroUnitView*>(hero.View().get()), nullptr);
                ASSERT_NE(dynamic_cast<MonsterUnitView*>(monster.View().get()), nullptr);
            },
            [&](float delta) { engine.runtime.Tick(delta); });
    }

    // The same fight on views that only keep time, from the same two skeleton files.
    game::testing::InstalledViewMakers standIns;
    const auto timing = [](const std::string& path, const char* attack, auto& view) {
        const auto data = engine::SkeletonLibrary::Load(path).data;
        ASSERT_NE(data, nullptr) << path;
        const engine::Animation* animation = data->FindAnimation(attack);
        view.AttackDuration = animation->duration;
        view.AttackHits.clear();
        for (const engine::EventKey& key : animation->events) {
            view.AttackHits.push_back(key.time);
        }
    };
    const std::vector<Hit> timed = FightOnce(
        [&](game::Hero& hero, game::Monster& monster) {
            hero.View();
            monster.View();
            timing("Prefab/Heros/" + hero.Skin().Prefab, "attack1", *standIns->Heroes[0]);
            auto& monsterView = *standIns->Monsters[0];
            // With a length of 1 s the budget is 1.1 s, which puts the single hit at 0.77 s.
            monsterView.AttackDuration = 1.0f;
            // Monsters hit once, at 70 % of their attack's budget (its length + 0.1 s).
            monsterView.AttackHits = {0.7f * (1.0f + 0.1f)};
            monsterView.PlaysAtOwnSpeed = true;
        },
        [&](float delta) {
            standIns->Heroes[0]->Advance(delta);
            standIns->Monsters[0]->Advance(delta);
        });

    // Guards the comparison below, since two empty or very short lists could be equal without
    // showing anything.
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(shown, timed);
}

TEST_F(UnitsThroughViewsTest, EveryHeroAndCostumeShowsItsLookAndTheLoadingFillsThePools) {
    testing::LiveEngine engine;
    SkeletonUnitViewMakers makers;
    game::GameRoot game({.session = false});
    // The engine and the skeleton makers are already in place here, because loading the tables is
    // what puts the skeletons into the pools.
    Model().ParseTables();
    // One skeleton of each hero template waits, taken and given back once.
    for (int32_t type = 1; type <= 13; ++type) {
        // Pads to two digits: type 9 gives heros_09 and type 10 gives heros_10.
        const std::string prefab = (type < 10 ? "heros_0" : "heros_") + std::to_string(type);
        EXPECT_EQ(SkeletonList<game::HeroSkin>::Get(prefab).size(), 1u) << prefab;
    }
    EXPECT_EQ(SkeletonList<game::HeroSkin>::Get("heros_captain").size(), 1u);

    std::vector<std::shared_ptr<game::Hero>> heroes;
    for (int32_t costume = 0; costume < 11; ++costume) {
        heroes.push_back(game::Hero::MakeCaptain(static_cast<game::CaptainCostumeTypes>(costume)));
    }
    game::Hero::IterateAllHeros(std::function<bool(game::Hero&)>(),
                                [&](const std::shared_ptr<game::Hero>& hero) { heroes.push_back(hero); });
    // The 11 captain costumes made above and 65 heroes from the iteration.
    ASSERT_EQ(heroes.size(), 76u);
    for (const std::shared_ptr<game::Hero>& hero : heroes) {
        auto* view = dynamic_cast<HeroUnitView*>(hero->View().get());
        ASSERT_NE(view, nullptr) << hero->Name();
        const engine::Skin* skin = view->SkeletonView()->Skeleton()->GetSkeleton().CurrentSkin();
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->name, hero->Skin().Skin) << hero->Name();
        EXPECT_EQ(view->MagicCircle() != nullptr, hero->IsCaptain()) << hero->Name();
    }
}

TEST_F(UnitsThroughViewsTest, AHeroWhoseFigureTheUnitGridGaveBackWearsANewOne) {
    testing::LiveEngine engine;
    SkeletonUnitViewMakers makers;
    ui::UnitRenderTexture* grid = ui::UnitRenderTexture::Create(engine::GameObject::Create("Scene"));
    // Puts the view in the grid's slot 0 and reports whether the grid really holds it. The grid
    // knows views only as IReturnable, hence the cast across interfaces.
    const auto place = [grid](const std::shared_ptr<game::UnitViewPort>& view) {
        auto* returnable = dynamic_cast<ui::IReturnable*>(view.get());
        grid->Set(returnable, 0, {});
        return grid->Holds(returnable);
    };
    auto hero = game::Hero::Make(0, 0);
    grid->StartJob();
    // Keeping this pointer to the end also keeps the old view's address taken, so the later check
    // that the second view differs can't be fooled by reused memory.
    const std::shared_ptr<game::UnitViewPort> first = hero->View();
    ASSERT_TRUE(place(first));
    EXPECT_FALSE(first->IsReturned());
    // The popup closes: its grid gives the figure back behind the hero's back.
    grid->EndJob();
    EXPECT_TRUE(first->IsReturned());
    // The hero isn't told of the return, so it has to notice from the view's own state that it
    // needs another one.
    EXPECT_FALSE(hero->ViewIsPrepared());

    grid->StartJob();
    const std::shared_ptr<game::UnitViewPort> second = hero->View();
    ASSERT_NE(second, first);
    EXPECT_FALSE(second->IsReturned());
    ASSERT_NE(second->SkeletonView(), nullptr) << "a skeleton from the pool again";
    EXPECT_TRUE(place(second));
    // A view that hasn't been returned is handed out again, not replaced.
    EXPECT_EQ(hero->View(), second);
    hero->Return();
    EXPECT_TRUE(second->IsReturned());
    // Giving back also works from the hero's side: the grid must let go of a view it didn't return
    // itself.
    EXPECT_FALSE(grid->Holds(dynamic_cast<ui::IReturnable*>(second.get())));
}

}  // namespace
}  // namespace battleview
