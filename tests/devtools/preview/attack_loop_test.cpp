// The preview's attack loop over the packaged tables and skeletons: a hero attacks a monster
// again and again, one attack every 0.8 s after the last one ended, each firing its missile rows
// from the effect panel at the monster; a hero or monster shown again destroys the one before;
// rows the tables lack, or asked for before the setup has ended, show nothing and log.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battleview/units/unit_missile_view.h"
#include "devtools/preview/dev.h"
#include "tests/battleview/units/unit_view_fixture.h"
#include "tests/support/expected_errors.h"

namespace {

using battleview::UnitView;
using State = battleview::UnitView::AnimationState;

// A missile that tells where it was fired.
class RecordedMissile : public battleview::UnitMissileView {
public:
    explicit RecordedMissile(std::string prefab) : Prefab(std::move(prefab)) {}
    // Only notes what it was given. The callback is left unnamed and is not called, so no hit
    // follows and nothing flies: the tests look at the firing alone.
    void Fire(engine::Transform* panel, engine::Transform* to, std::function<void()>,
              const engine::Vector3& offset) override {
        Panel = panel;
        To = to;
        Offset = offset;
        Fired = true;
    }
    void Return() override {}
    void Place(UnitView&, game::BattleStage, const std::optional<std::string>&) override {}
    engine::Vector3 LocalScale() const override { return engine::Vector3::One(); }
    void SetLocalScale(const engine::Vector3&) override {}

    std::string Prefab;
    engine::Transform* Panel = nullptr;
    engine::Transform* To = nullptr;
    // Starts at a value other than zero, so the later check for a zero offset passes only if the
    // shot really passed one.
    engine::Vector3 Offset{1, 1, 1};
    bool Fired = false;
};

// The live engine is a base class, so it is constructed before the members below, which already
// create scene objects.
class AttackLoopTest : public ::testing::Test, public battleview::testing::LiveEngine {
protected:
    AttackLoopTest() {
        preview->UnitPosition = engine::GameObject::Create("UnitPosition", preview->gameObject());
        preview->TargetPosition = engine::GameObject::Create("TargetPosition", preview->gameObject());
        preview->TargetPosition->transform()->SetLocalPosition({500, 0, 0});
        preview->EffectPanel = engine::GameObject::Create("EffectPanel", preview->gameObject());
    }
    void SetUp() override {
        // The setup is a routine that needs frames to advance. It gets at most ten, and a setup
        // that has not ended by then fails here and not later in some test.
        preview->StartRoutine(preview->setup());
        for (int i = 0; i < 10 && !preview->IsSetUp(); ++i) {
            Frames(1);
        }
        ASSERT_TRUE(preview->IsSetUp());
    }

    // Member order matters: the preview exists before the constructor body gives it its positions,
    // and the missile source, declared last, is released first, before the missiles it hands out
    // are freed.
    devtools::Dev* preview = engine::GameObject::Create("Preview")->AddComponent<devtools::Dev>();
    std::vector<std::unique_ptr<RecordedMissile>> missiles;
    framework::HookHandle source =
        battleview::UnitMissileView::InstallSource([this](const game::UnitMissileDataRow& row) {
            missiles.push_back(std::make_unique<RecordedMissile>(row.Prefab));
            // The list keeps ownership and the caller gets a plain pointer. Each missile has its
            // own allocation, so that pointer stays good when the list grows.
            return missiles.back().get();
        });
};

TEST_F(AttackLoopTest, TheHeroAttacksAgainEveryPeriodAfterItsAttackEndsFiringItsMissilesAtTheMonster) {
    preview->ShowHero(1, 0);
    preview->ShowMonster(0);
    ASSERT_NE(preview->CurrentView(), nullptr);
    ASSERT_NE(preview->MonsterView(), nullptr);
    EXPECT_EQ(preview->CurrentView()->Direction(), game::UnitDirection::Right);
    EXPECT_EQ(preview->MonsterView()->Direction(), game::UnitDirection::Left);
    ASSERT_EQ(preview->CurrentMissileData().size(), 1u);

    // When each figure's attack starts (it enters its attack motion).
    std::vector<float> heroAttacks;
    int monsterAttacks = 0;
    // The last state of each figure is kept because an attack lasts many frames: only the step
    // from another state into the attack counts, so one attack is counted once.
    State heroWas = preview->CurrentView()->CurrentAnimationState();
    State monsterWas = preview->MonsterView()->CurrentAnimationState();
    // Six seconds hold four attacks: the fourth starts near 5.4 s and a fifth would not start
    // before 7.2 s.
    while (clock < 6.0f) {
        Frames(1);
        const State hero = preview->CurrentView()->CurrentAnimationState();
        if (hero == State::Attack && heroWas != State::Attack) {
            heroAttacks.push_back(clock);
        }
        heroWas = hero;
        const State monster = preview->MonsterView()->CurrentAnimationState();
        monsterAttacks += monster == State::Attack && monsterWas != State::Attack ? 1 : 0;
        monsterWas = monster;
    }
    // The attack takes 1 s, then 0.8 s pass: attacks start at 0, 1.8, 3.6 and 5.4 s.
    ASSERT_EQ(heroAttacks.size(), 4u);
    for (size_t i = 1; i < heroAttacks.size(); ++i) {
        // The gap from start to start is the 1 s attack plus the period, 1.8 s. States are seen
        // only once a frame, so three frames of difference are allowed.
        EXPECT_NEAR(heroAttacks[i] - heroAttacks[i - 1], 1.0f + devtools::Dev::kAttackPeriod,
                    3 * battleview::testing::kFrame);
    }
    EXPECT_EQ(monsterAttacks, 4);
    // One missile row: one missile an attack (the last still in its swing), each at the monster.
    ASSERT_GE(missiles.size(), 3u);
    // The fourth attack would end near 6.4 s, after the loop has stopped, so its missile may or
    // may not have been fired; three or four are both right.
    EXPECT_LE(missiles.size(), 4u);
    for (const auto& missile : missiles) {
        EXPECT_EQ(missile->Prefab, preview->CurrentMissileData()[0].Prefab);
        EXPECT_TRUE(missile->Fired);
        EXPECT_EQ(missile->Panel, preview->EffectPanel->transform());
        // The aim is the target position's transform, not that of the monster's view.
        EXPECT_EQ(missile->To, preview->TargetPosition->transform());
        EXPECT_EQ(missile->Offset, engine::Vector3::Zero());
    }
}

TEST_F(AttackLoopTest, AViewShownAgainDestroysTheOneBeforeAndUnknownRowsShowNothing) {
    preview->ShowHero(1, 0);
    preview->ShowMonster(0);
    Frames(10);
    // These references turn false once their object is destroyed, which a plain pointer could not
    // tell. The skeleton is held apart from its view, as it could outlive it.
    engine::Ref<engine::GameObject> hero(preview->CurrentView()->GetSceneObject());
    engine::Ref<battleview::SkeletonView> heroSkeleton(preview->CurrentView()->SkeletonView());
    engine::Ref<engine::GameObject> monster(preview->MonsterView()->GetSceneObject());
    preview->ShowHero(game::CaptainCostumeTypes::Costume3);
    preview->ShowMonster(1);
    // The old views are checked one frame later, when their destruction has taken effect.
    Frames(1);
    EXPECT_FALSE(hero) << "the first hero's view stays";
    EXPECT_FALSE(heroSkeleton) << "the first hero's skeleton went back to a pool";
    EXPECT_FALSE(monster);
    EXPECT_EQ(preview->CurrentView()->Skin().Skin, "costume_03");
    // The new hero attacks at once, on a timer of its own.
    EXPECT_EQ(preview->AttackControl()->AttackCount(), 1);

    // Both views are remembered so that a refused call can be shown to leave them alone, and not
    // to clear the old view before finding that the new row is missing.
    battleview::HeroUnitView* shownHero = preview->CurrentView();
    battleview::MonsterUnitView* shownMonster = preview->MonsterView();
    // The calls are kept as functions so that each runs inside its own expected-error scope below.
    // For costumes they take the values just outside the range: the count itself and -1.
    const std::vector<std::function<void()>> unknown = {
        [this] { preview->ShowHero(13, 0); },
        [this] { preview->ShowHero(0, 5); },
        [this] { preview->ShowHero(-1, 0); },
        [this] { preview->ShowHero(100, 0); },
        [this] { preview->ShowHero(game::CaptainCostumeTypes::NumberOfCostumes); },
        [this] { preview->ShowHero(static_cast<game::CaptainCostumeTypes>(-1)); },
        [this] { preview->ShowMonster(100000); },
    };
    for (size_t i = 0; i < unknown.size(); ++i) {
        testing_support::ExpectedErrors refused{"preview: "};
        unknown[i]();
        EXPECT_EQ(preview->CurrentView(), shownHero) << "call " << i;
        EXPECT_EQ(preview->MonsterView(), shownMonster) << "call " << i;
    }
}

// Stands outside the fixture because that one runs the setup before each test, and here it must
// not have run.
TEST(PreviewBeforeSetup, ShowsNothingAndLogs) {
    battleview::testing::LiveEngine live;
    auto* preview = engine::GameObject::Create("Preview")->AddComponent<devtools::Dev>();
    preview->UnitPosition = engine::GameObject::Create("UnitPosition");
    preview->TargetPosition = engine::GameObject::Create("TargetPosition");
    testing_support::ExpectedErrors refused{"before the tables were read"};
    preview->ShowHero(1, 0);
    preview->ShowHero(game::CaptainCostumeTypes::Costume1);
    preview->ShowMonster(0);
    // Two frames pass so that a view made late, and not within the call, would be found too.
    live.Frames(2);
    EXPECT_EQ(preview->CurrentView(), nullptr);
    EXPECT_EQ(preview->MonsterView(), nullptr);
    EXPECT_EQ(preview->AttackControl(), nullptr);
}

}  // namespace
