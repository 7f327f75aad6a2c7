/*
 * Plays attacks on hero and monster figures whose animation length and hit marks are set by each
 * test, and records when the callbacks come. The fixture replaces the source of missiles, so a
 * launched missile is a stub that notes its row, scale and effect. Attack() passes callbacks that
 * stamp each impact and finish with the fixture's clock, which Frames moves on. The tests then
 * compare these records with times worked out from the length, the period and the speed increase.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battleview/units/hero_unit_view.h"
#include "battleview/units/monster_unit_view.h"
#include "battleview/units/unit_missile_view.h"
#include "tests/battleview/units/unit_view_fixture.h"

namespace battleview {
namespace {

using testing::kFrame;
using testing::MeasuredSkeleton;

// Missiles that remember the row they were made for and where they were placed.
class RecordedMissile : public UnitMissileView {
public:
    explicit RecordedMissile(std::string prefab) : Prefab(std::move(prefab)) {}
    // Does nothing, not even call the function it is given. The recorded impacts thus come from
    // the attack's own callback and not from a missile's flight.
    void Fire(engine::Transform*, engine::Transform*, std::function<void()>,
              const engine::Vector3&) override {}
    void Return() override {}
    void Place(UnitView&, game::BattleStage, const std::optional<std::string>& impactEffect) override {
        Effect = impactEffect;
    }
    engine::Vector3 LocalScale() const override { return m_scale; }
    void SetLocalScale(const engine::Vector3& scale) override { m_scale = scale; }

    std::string Prefab;
    std::optional<std::string> Effect;

private:
    // Starts at one, so the scale read after a launch is the growth factor itself.
    engine::Vector3 m_scale = engine::Vector3::One();
};

class AttackProtocolTest : public testing::UnitViewFixture {
protected:
    AttackProtocolTest()
        : source(UnitMissileView::InstallSource([this](const game::UnitMissileDataRow& row) {
              // The fixture owns each missile and the view gets a bare pointer. The pointer stays
              // valid when the vector grows, since only the unique_ptrs move.
              missiles.push_back(std::make_unique<RecordedMissile>(row.Prefab));
              return missiles.back().get();
          })) {}

    // A hero figure whose attack lasts `length` with hits at `hits`.
    std::shared_ptr<HeroUnitView> Hero(float length, std::vector<float> hits, int32_t evolution = 0) {
        // Registered before Make, under a path that ends in the skin's prefab name, so that the
        // figure is built on this skeleton. Each call sets the length and marks anew for the next
        // hero.
        RegisterMeasured("Prefab/Heros/measured", MeasuredSkeleton("attack1", length, hits));
        return HeroUnitView::Make(game::HeroSkin{"measured", "default", evolution});
    }

    // Attacks and records every impact (the missile's row, or "-" for none) and the finish time.
    bool Attack(game::UnitViewPort& view, const std::vector<game::UnitMissileDataRow>* rows, float period,
                int32_t increase = 0, bool critical = false) {
        // The result tells whether the attack was accepted; a refused one must not be counted as
        // running.
        return view.AttackMotion(
            game::BattleStage::Dungeon, period, rows,
            [this](game::UnitMissileViewPort* missile) {
                // A hit without a missile passes null. The cast of null is null as well, so such a
                // hit is recorded as "-".
                auto* recorded = dynamic_cast<RecordedMissile*>(missile);
                impacts.push_back(recorded != nullptr ? recorded->Prefab : "-");
                impactTimes.push_back(clock);
            },
            [this] { finishedAt.push_back(clock); }, critical, increase);
    }

    std::vector<std::unique_ptr<RecordedMissile>> missiles;
    // Declared after the missiles, so it is destroyed before them: members go in reverse order,
    // and the installed lambda fills that vector.
    framework::HookHandle source;
    std::vector<std::string> impacts;
    std::vector<float> impactTimes;
    std::vector<float> finishedAt;
};

TEST_F(AttackProtocolTest, EachHitMarkLaunchesTheNextMissileRowThenTheAttackFinishesOnce) {
    const std::vector<game::UnitMissileDataRow> two{{"arrow", 1.0f, 0, 0, 100},
                                                    {"fireball", 1.0f, 0, 0, 100}};
    struct Case {
        const std::vector<game::UnitMissileDataRow>* rows;
        std::vector<std::string> impacts;
    };
    // A hero without missiles has an empty list: it hits as one without a list.
    const std::vector<game::UnitMissileDataRow> none;
    // All three cases have three hit marks. With two rows the third mark finds no row left and
    // gives no impact; without rows every mark gives one.
    for (const Case& c :
         {Case{&two, {"arrow", "fireball"}}, Case{nullptr, {"-", "-", "-"}}, Case{&none, {"-", "-", "-"}}}) {
        impacts.clear();
        finishedAt.clear();
        // Set back so that the finish time below counts from this case's attack and not from the
        // first one's.
        clock = 0.0f;
        auto view = Hero(1.0f, {0.2f, 0.4f, 0.6f});
        ASSERT_TRUE(Attack(*view, c.rows, 1.0f));
        Frames(90);
        EXPECT_EQ(impacts, c.impacts);
        ASSERT_EQ(finishedAt.size(), 1u);
        EXPECT_NEAR(finishedAt[0], 1.0f, kFrame);
        view->Return();
    }
}

TEST_F(AttackProtocolTest, AnAttackIsRefusedWhileItRunsAndAfterItEndsUntilTheNextMotion) {
    auto view = Hero(1.0f, {0.5f});
    ASSERT_TRUE(Attack(*view, nullptr, 1.0f));
    Frames(10);
    EXPECT_FALSE(Attack(*view, nullptr, 1.0f));
    Frames(60);
    // The first attack has ended by now, and its single finish shows that the refused one added
    // none. Ending alone does not free the figure for another attack; WaitingMotion does.
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_FALSE(Attack(*view, nullptr, 1.0f));
    view->WaitingMotion();
    EXPECT_TRUE(Attack(*view, nullptr, 1.0f));
    view->Return();
}

TEST_F(AttackProtocolTest, TheAttackLastsOnePeriodShortenedByTheIncrease) {
    // 1.2 s of animation over a 2 s period: 0.6; 25 % faster: 0.75, so it ends after 1.6 s.
    auto view = Hero(1.2f, {0.6f});
    ASSERT_TRUE(Attack(*view, nullptr, 2.0f, 25));
    EXPECT_FLOAT_EQ(view->SkeletonView()->TimeScale(), 0.75f);
    Frames(120);
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_NEAR(finishedAt[0], 1.6f, kFrame);
    // The mark lies 0.6 s into the animation, which runs at 0.75, so it is reached after 0.6 /
    // 0.75 = 0.8 s. The end follows the same way: 1.2 / 0.75 = 1.6 s.
    EXPECT_NEAR(impactTimes[0], 0.8f, kFrame);
    view->Return();
}

TEST_F(AttackProtocolTest, AnEvolvedHerosCriticalMissilesGrowTwiceAndCarryItsImpactEffect) {
    const std::vector<game::UnitMissileDataRow> one{{"arrow", 1.0f, 0, 0, 100}};
    auto view = Hero(1.0f, {0.5f}, 1);
    ASSERT_TRUE(Attack(*view, &one, 1.0f, 0, true));
    Frames(40);
    ASSERT_EQ(missiles.size(), 1u);
    // The stub starts at one, so two growths of 1.5 give 1.5 x 1.5 = 2.25. Either growth alone
    // would leave 1.5.
    EXPECT_FLOAT_EQ(missiles[0]->LocalScale().x, 2.25f);
    // A figure made from a bare look has no impact effect, even when asked for one.
    view->UseImpactEffect(true);
    EXPECT_FALSE(view->UsesImpactEffect());
    EXPECT_EQ(missiles[0]->Effect, std::nullopt);
    view->Return();
}

TEST_F(AttackProtocolTest, AMonsterHitsOnceAtSeventyPercentOfItsBudget) {
    // The two early marks are there to be ignored: a monster that followed them would hit twice,
    // at 0.1 s and 0.2 s.
    RegisterMeasured("Prefab/Monsters/measured", MeasuredSkeleton("attack", 1.0f, {0.1f, 0.2f}));
    auto view = MonsterUnitView::Make(game::MonsterSkin("measured", "default"));
    // Played at its own speed whatever the period: 0.7 x (1.0 + 0.1) = 0.77 s.
    ASSERT_TRUE(Attack(*view, nullptr, 5.0f, 50));
    EXPECT_FLOAT_EQ(view->SkeletonView()->TimeScale(), 1.0f);
    Frames(90);
    ASSERT_EQ(impactTimes.size(), 1u);
    // The impact can only come on a frame, so it may be up to one frame late. The small allowance
    // below is for rounding in the summed clock.
    EXPECT_GE(impactTimes[0], 0.77f - 1e-4f);
    EXPECT_LT(impactTimes[0], 0.77f + kFrame);
    ASSERT_EQ(finishedAt.size(), 1u);
    view->Return();
}

TEST_F(AttackProtocolTest, AnAttackReplacedByDeathNeitherHitsNorFinishes) {
    RegisterMeasured("Prefab/Monsters/measured", MeasuredSkeleton("attack", 1.0f, {}));
    auto view = MonsterUnitView::Make(game::MonsterSkin("measured", "default"));
    bool gone = false;
    ASSERT_TRUE(Attack(*view, nullptr, 1.0f));
    // Short of the hit point at 0.77 s, so the attack is still waiting to hit when death replaces
    // it.
    Frames(20);
    view->DeadMotion([&] { gone = true; });
    // Long enough for the replaced attack to have hit and finished, had its callbacks survived,
    // and for the death to fade the figure out and report back.
    Frames(120);
    EXPECT_TRUE(impacts.empty());
    EXPECT_TRUE(finishedAt.empty());
    EXPECT_TRUE(gone);
    EXPECT_FLOAT_EQ(view->SkeletonView()->Alpha(), 0.0f);
    view->Return();
}

}  // namespace
}  // namespace battleview
