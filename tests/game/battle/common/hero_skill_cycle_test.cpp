/*
 * Runs the captain's equipped skill frame by frame and checks when it fires, what it changes and
 * when it ends. Enter equips and binds a skill, and Run advances a clock together with the
 * captain. The battle side is a recorder that accepts or refuses skill attacks, and notices are
 * logged with their time. Duration skills start by themselves, while attack skills wait until a
 * landing hit asks for them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/common/unit_state_hero_skill_base.h"
#include "game/ports/battle_effect_port.h"
#include "game/session/game_root.h"
#include "tests/game/skills/skills_fixture.h"

namespace game {
namespace {

// The length of one update step. Times are compared with a tolerance of about a frame, since a
// timer can only run out on an update.
constexpr float kFrame = 1.0f / 30.0f;

// The battle side of a skill: which of the two attacks it uses and what it was asked to do.
struct StandInApplier : IHeroSkillApplier {
    bool usesPower = true;
    bool usesMulti = false;
    bool lowPerformance = false;
    std::vector<int64_t> powerHits;
    std::vector<int32_t> multiTargets;

    // The result tells the state whether the battle used the attack. A refused attack is not
    // recorded, so the list holds only those that counted as skill hits.
    bool DoPowerAttack(Hero&, int64_t damage) override {
        if (usesPower) {
            powerHits.push_back(damage);
        }
        return usesPower;
    }
    bool DoMultiAttack(Hero&, UnitMissileViewPort*, int32_t numOfTarget, int64_t) override {
        if (usesMulti) {
            multiTargets.push_back(numOfTarget);
        }
        return usesMulti;
    }
    bool IsLowPerformanceMode() override { return lowPerformance; }
};

// The smallest state that can carry a skill. The timers and the skill logic come from the base
// class, and this one supplies just the answers the base asks for.
class SkillState : public UnitStateHeroSkillBase {
public:
    explicit SkillState(IHeroSkillApplier& applier) : m_applier(applier) {}
    UnitStates Type() const override { return UnitStates::Fighting; }
    void Initialize() override {}
    bool OnTargetedScreen() const override { return true; }
    engine::Transform* EffectPanel() override { return nullptr; }
    IHeroSkillApplier& SkillApplier() override { return m_applier; }

private:
    // Held by reference, so the applier has to outlive each state made with it.
    IHeroSkillApplier& m_applier;
};

// Records which skill was announced and when. The clock does not move by itself. Run advances it,
// so a notice carries the time of the frame that showed it.
struct RecordingNotices : BattleEffectPort {
    void ShowSkillNotifier(const HeroSkill& skill, UnitViewPort*, const engine::Vector3&,
                           engine::Transform*) override {
        shown.push_back({skill.SkillType(), clock});
    }
    struct Notice {
        int32_t type;
        float at;
    };
    std::vector<Notice> shown;
    float clock = 0.0f;
};

class HeroSkillCycleTest : public testing_units::SkillsFixture {
protected:
    // The captain in the dungeon with a skill of this type and tier equipped and bound.
    std::shared_ptr<SkillState> Enter(HeroSkillType type, int32_t skillTier = 0) {
        // The skill must be equipped first, because EquippedSkill looks it up through the
        // captain's equip status further down. The stats are made before the state is entered, so
        // the skill starts from finished values.
        HeroSkill& skill = CaptainSkill(type, skillTier);
        Skills().GetEquipStatus(CaptainDataIndex).EquipStatus[Index(HeroSkillContents::Dungeon)] =
            skill.Index().Index;
        captain = Hero::MakeCaptainWithCurrentCostume();
        captain->MakeStat(BattleStage::Dungeon);
        auto state = std::make_shared<SkillState>(applier);
        captain->ChangeState(state);
        state->SetupSkill(UnitStateHeroSkillBase::EquippedSkill(*captain, HeroSkillContents::Dungeon));
        return state;
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame. Without it, a product just below a whole number
        // would be cut and lose a frame.
        for (int frame = 0; frame < static_cast<int>(seconds * 30.0f + 0.5f); ++frame) {
            // The clock moves before the update, so something that happens in the first frame is
            // logged at one frame and not at zero.
            notices.clock += kFrame;
            captain->Update(kFrame);
        }
    }
    // The cast is unchecked and holds only while the captain's current state is a SkillState, as
    // in these tests.
    SkillState& Current() { return static_cast<SkillState&>(*captain->State()); }

    // Declared before the captain, so it is destroyed after him and after the state he holds,
    // which keeps a reference to it.
    StandInApplier applier;
    RecordingNotices notices;
    framework::HookHandle noticesInstalled = BattleEffectPort::Install(notices);
    // The skill reaches the stats through the game's links.
    GameRoot root{{.session = false}};
    std::shared_ptr<Hero> captain;
};

TEST_F(HeroSkillCycleTest, ADurationSkillFiresAtOnceAndAgainAfterItsDurationAndItsCoolTime) {
    std::shared_ptr<SkillState> state = Enter(HeroSkillType::ActiveATTInc);
    const int64_t plain = captain->Damage();
    Run(1.0f);
    EXPECT_EQ(captain->ActivatedSkill, HeroSkillType::ActiveATTInc);
    EXPECT_GT(captain->Damage(), plain);
    // This brings the time to 14 s, one second past the 13 s that the increase lasts.
    Run(13.0f);
    // The increase ends with its skill.
    EXPECT_EQ(captain->ActivatedSkill, HeroSkillType::ActiveEnd);
    EXPECT_EQ(captain->Damage(), plain);
    // The run ends at 50 s, after the second start at about 43 s and well before a third one.
    Run(36.0f);
    ASSERT_EQ(notices.shown.size(), 2u);
    // 13 s running, then 30 s of cool time.
    EXPECT_NEAR(notices.shown[1].at - notices.shown[0].at, 43.0f, kFrame * 1.5f);
    EXPECT_NEAR(notices.shown[0].at, kFrame, kFrame / 2);
}

TEST_F(HeroSkillCycleTest, APendingPowerAttackDoesNotStackAndTheFirstLandingHitUsesIt) {
    std::shared_ptr<SkillState> state = Enter(HeroSkillType::ActivePowerAttack);
    // Twelve seconds cover the 5 s cool time more than twice, yet a single attack is left waiting.
    Run(12.0f);
    EXPECT_TRUE(state->NeedSkillAttack());
    // An attack skill is announced when it lands, not when it becomes ready.
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_TRUE(state->DoSkillAttackIfNeeded(nullptr));
    // The first hit used up the waiting attack, so the next one is an ordinary hit until the cool
    // time has passed.
    EXPECT_FALSE(state->DoSkillAttackIfNeeded(nullptr));
    ASSERT_EQ(applier.powerHits.size(), 1u);
    EXPECT_EQ(applier.powerHits[0], state->Skill()->MainEffect().Get(captain->Damage()));
    EXPECT_EQ(notices.shown.size(), 1u);
}

TEST_F(HeroSkillCycleTest, AnAttackOfASkillTheBattleDoesNotUseStaysAnOrdinaryHit) {
    std::shared_ptr<SkillState> state = Enter(HeroSkillType::ActiveMultiAttack1);
    Run(kFrame);
    ASSERT_TRUE(state->NeedSkillAttack());
    EXPECT_FALSE(state->DoSkillAttackIfNeeded(nullptr));
    // The refusal still clears the waiting attack. Otherwise the same skill would be offered again
    // on each following hit.
    EXPECT_FALSE(state->NeedSkillAttack());
    EXPECT_TRUE(applier.multiTargets.empty());
    EXPECT_TRUE(notices.shown.empty());

    applier.usesMulti = true;
    // After another 10 s the skill is ready again, and now the battle accepts it with four
    // targets.
    Run(10.0f);
    EXPECT_TRUE(state->DoSkillAttackIfNeeded(nullptr));
    EXPECT_EQ(applier.multiTargets, std::vector<int32_t>{4});
}

TEST_F(HeroSkillCycleTest, TheShieldSurvivesAChangeOfStateAndEndsWithItsCarriedDuration) {
    Enter(HeroSkillType::ActiveShield);
    Run(1.0f);
    ASSERT_TRUE(captain->HasShield());
    EXPECT_EQ(captain->Shield()->Max(),
              CaptainSkill(HeroSkillType::ActiveShield).MainEffect().Get(captain->MaxHP()));
    // A fresh state, bound to nothing itself, takes the timers and the skill over.
    captain->ChangeState(std::make_shared<SkillState>(applier));
    // The shield lasts 5 s and one has passed, so the new state must show 4 s left and not a fresh
    // 5 s.
    EXPECT_NEAR(Current().SkillRemainTime, 4.0f, kFrame * 1.5f);
    // This reaches 4.5 s in total, still inside the duration. The next run goes to 5.5 s and past
    // the end.
    Run(3.5f);
    EXPECT_TRUE(captain->HasShield());
    Run(1.0f);
    EXPECT_FALSE(captain->HasShield());
    EXPECT_EQ(captain->ActivatedSkill, HeroSkillType::ActiveEnd);
}

TEST_F(HeroSkillCycleTest, AStateWithoutASkillHandsOverNothingAndInLowPerformanceNoNoticeShows) {
    captain = Hero::MakeCaptainWithCurrentCostume();
    captain->MakeStat(BattleStage::Dungeon);
    captain->ChangeState(std::make_shared<SkillState>(applier));
    // With no skill bound there are no timers to pass on, so the context is empty instead of
    // holding zeros.
    EXPECT_FALSE(Current().MakeContext().has_value());

    applier.lowPerformance = true;
    Enter(HeroSkillType::ActiveAttackSpeedInc);
    Run(1.0f);
    // Low performance hides the notice alone. The speed increase itself still applies.
    EXPECT_GT(Current().GetAttackSpeedIncreaseEffect(), 0.0f);
    EXPECT_TRUE(notices.shown.empty());
    // A context that names no usable skill must not leave the earlier one in place, so the state
    // ends up with none.
    UnitStateContext wrongSkill{{"Skill", 3}};
    Current().ApplyContext(wrongSkill);
    EXPECT_EQ(Current().Skill(), nullptr);
}

}  // namespace
}  // namespace game
