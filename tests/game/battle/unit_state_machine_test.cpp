/*
 * Checks the life of a unit's state, from being handed over to being let go, mostly through the
 * order of lines in a shared log. ChangeState asks the old state for a context, sets up the new
 * one with its unit and applies that context, all at once. Initialize waits for the new state's
 * first Update and runs just before it. The remaining tests cover unit ids, the typed parent,
 * hiding and showing the view, and the random spread of move speeds.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/unit_state.h"
#include "tests/game/battle/stand_in_unit_view.h"
#include "tests/game/battle/test_unit.h"

namespace game {
namespace {

using testing::StandInMonsterView;
using testing::TestUnit;

// A state that writes what happens to it into a shared log; its frame can run a hook.
class LoggingState : public UnitState<TestUnit> {
public:
    LoggingState(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}

    UnitStates Type() const override { return UnitStates::Waiting; }
    void Initialize() override {
        m_log.push_back(m_name + ".Initialize");
        if (OnInitialize) {
            OnInitialize(*Parent());
        }
    }
    // std::to_string writes six decimals, which is why the expected lines read "0.250000".
    void Update(float delta) override {
        m_log.push_back(m_name + ".Update " + std::to_string(delta));
        if (OnUpdate) {
            OnUpdate(*Parent());
            // Logged after the hook returns, to show that a state replaced during its own frame
            // still runs that frame to the end.
            m_log.push_back(m_name + ".after change");
        }
    }
    void Setup(Unit* parent) override {
        m_log.push_back(m_name + ".Setup");
        // The base call attaches the unit; without it Parent() would stay null and the hooks would
        // dereference it.
        UnitStateBase::Setup(parent);
    }
    std::optional<UnitStateContext> MakeContext() override {
        m_log.push_back(m_name + ".MakeContext");
        if (!HandsOver) {
            return std::nullopt;
        }
        return UnitStateContext{{"CoolTime", 2.5f}};
    }
    void ApplyContext(const std::optional<UnitStateContext>& context) override {
        m_log.push_back(m_name + ".ApplyContext " + (context ? "with" : "none"));
        if (context && context->contains("CoolTime")) {
            // any_cast needs the exact stored type, so the value has to go in as a float (2.5f); a
            // double would throw.
            CoolTime = std::any_cast<float>(context->at("CoolTime"));
        }
    }
    bool OnTargetedScreen() const override { return true; }

    std::function<void(TestUnit&)> OnInitialize;
    std::function<void(TestUnit&)> OnUpdate;
    bool HandsOver = false;
    // Differs from the 2.5 that MakeContext hands over, so a test can tell a received value from
    // one left alone.
    float CoolTime = 7.0f;

private:
    std::string m_name;
    // A reference, so states made with the same log write into one list and their order relative
    // to each other is kept. The log must live as long as they run.
    std::vector<std::string>& m_log;
};

class UnitStateMachineTest : public ::testing::Test {
protected:
    std::shared_ptr<LoggingState> Make(const std::string& name) {
        return std::make_shared<LoggingState>(name, log);
    }
    std::vector<std::string> log;
    TestUnit unit;
};

TEST_F(UnitStateMachineTest, UnitsTakeConsecutiveIdsWhateverTheirKind) {
    TestUnit a;
    TestUnit b;
    EXPECT_GE(a.UUID(), 1);
    // Compared with each other and not with fixed numbers, since the fixture's own unit has
    // already taken an id.
    EXPECT_EQ(b.UUID(), a.UUID() + 1);
}

TEST_F(UnitStateMachineTest, WithoutAStateAFrameDoesNothing) {
    unit.Update(0.1f);
    EXPECT_EQ(unit.State(), nullptr);
    // Having no state is allowed only as the starting condition; a change to null is refused with
    // an exception.
    EXPECT_THROW(unit.ChangeState(nullptr), std::invalid_argument);
}

TEST_F(UnitStateMachineTest, ChangeHandsTheOldContextToTheNewStateWhichStartsOnItsFirstFrame) {
    auto first = Make("A");
    first->HandsOver = true;
    unit.ChangeState(first);
    // There is no earlier state to ask, so A is given an empty context, and its Initialize has not
    // run yet.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Setup", "A.ApplyContext none"}));
    log.clear();

    auto second = Make("B");
    unit.ChangeState(second);
    // The old state is asked before the new one is set up, so the context holds the old state's
    // values as they were at the change.
    EXPECT_EQ(log, (std::vector<std::string>{"A.MakeContext", "B.Setup", "B.ApplyContext with"}));
    EXPECT_FLOAT_EQ(second->CoolTime, 2.5f);
    EXPECT_EQ(unit.State(), second);
    EXPECT_FALSE(second->IsInitialized());
    log.clear();

    unit.Update(0.25f);
    unit.Update(0.5f);
    // Initialize appears once, ahead of the first frame, and the same Update call then goes on to
    // run that frame.
    EXPECT_EQ(log, (std::vector<std::string>{"B.Initialize", "B.Update 0.250000", "B.Update 0.500000"}));
}

TEST_F(UnitStateMachineTest, AStateReceivingNoContextKeepsItsValues) {
    unit.ChangeState(Make("A"));
    auto second = Make("B");
    unit.ChangeState(second);
    // A hands nothing over by default, so B's ApplyContext gets an empty optional and its 7.0 is
    // not overwritten.
    EXPECT_FLOAT_EQ(second->CoolTime, 7.0f);
}

TEST_F(UnitStateMachineTest, AChangeInsideAFrameFinishesThatFrameAndStartsTheNewStateNextFrame) {
    auto first = Make("A");
    auto second = Make("B");
    first->OnUpdate = [&](TestUnit& u) {
        first->OnUpdate = nullptr;
        u.ChangeState(second);
    };
    unit.ChangeState(first);
    log.clear();

    unit.Update(0.1f);
    // B is set up in the middle of A's frame, yet no B.Update follows: the time of one frame is
    // never spent on two states.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Initialize", "A.Update 0.100000", "A.MakeContext", "B.Setup",
                                             "B.ApplyContext none", "A.after change"}));
    log.clear();
    unit.Update(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"B.Initialize", "B.Update 0.200000"}));
}

// A replaced state can still get one Update: the frame that began with A's Initialize goes on with
// A, although the unit already holds B. A state that changes over while starting has to cope with
// that.
TEST_F(UnitStateMachineTest, AChangeDuringInitialiseStillRunsTheOldStatesFrame) {
    auto first = Make("A");
    auto second = Make("B");
    first->OnInitialize = [&](TestUnit& u) { u.ChangeState(second); };
    unit.ChangeState(first);
    log.clear();

    unit.Update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Initialize", "A.MakeContext", "B.Setup",
                                             "B.ApplyContext none", "A.Update 0.100000"}));
    EXPECT_TRUE(first->IsInitialized());
    EXPECT_FALSE(second->IsInitialized());
}

TEST_F(UnitStateMachineTest, ReturnLetsGoOfUnitAndView) {
    auto view = std::make_shared<StandInMonsterView>();
    TestUnit viewed(view);
    auto state = Make("A");
    viewed.ChangeState(state);
    EXPECT_EQ(state->Parent(), &viewed);
    EXPECT_EQ(state->GetParentView(), view);
    // Afterwards both getters give null instead of keeping the old unit and view reachable through
    // the state.
    state->Return();
    EXPECT_EQ(state->Parent(), nullptr);
    EXPECT_EQ(state->GetParentView(), nullptr);
}

// Adds nothing to its base; it exists as a distinct type, so that a plain TestUnit fails the cast
// to it.
class OtherUnit : public TestUnit {};

TEST_F(UnitStateMachineTest, AStateOfAnotherUnitKindIsACastError) {
    class OtherState : public UnitState<OtherUnit> {
    public:
        UnitStates Type() const override { return UnitStates::Fighting; }
        void Update(float) override {}
        void Initialize() override {}
        bool OnTargetedScreen() const override { return true; }
    };
    auto state = std::make_shared<OtherState>();
    EXPECT_EQ(state->Parent(), nullptr);
    // The change itself goes through, as the kind of unit is checked when Parent() is asked for. A
    // wrong pairing therefore shows up at first use, while a state with no unit yields null
    // without throwing.
    unit.ChangeState(state);
    EXPECT_THROW(state->Parent(), std::bad_cast);
}

TEST(UnitViewActivityTest, HidingFreezesTheAnimationAndShowingResumesAtTheSavedSpeed) {
    auto view = std::make_shared<StandInMonsterView>();
    TestUnit unit(view);
    std::vector<std::string> log;
    auto state = std::make_shared<LoggingState>("A", log);
    unit.ChangeState(state);
    view->Skeleton.SetTimeScale(1.5f);

    // Hiding stores the current speed, 1.5, and sets it to 0; showing puts the stored value back.
    state->SetViewActive(false);
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_FLOAT_EQ(view->Skeleton.TimeScale(), 0.0f);
    state->SetViewActive(true);
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_FLOAT_EQ(view->Skeleton.TimeScale(), 1.5f);
    // Only hiding saves the speed.
    view->Skeleton.SetTimeScale(3.0f);
    // The view is already showing, and the call still restores 1.5 over the 3.0 set since. A speed
    // changed while shown lasts only until the next show, unless a hide saves it first.
    state->SetViewActive(true);
    EXPECT_FLOAT_EQ(view->Skeleton.TimeScale(), 1.5f);

    TestUnit headless;
    auto bare = std::make_shared<LoggingState>("B", log);
    headless.ChangeState(bare);
    bare->SetViewActive(false);  // nothing to hide
}

TEST(UnitMoveSpeedJitterTest, SpeedsMoveByAWholePercentFromMinusTenToPlusTen) {
    struct Case {
        int32_t from;
        int32_t draw;
        int32_t expected;
    };
    // A draw from 0 to 20 means draw - 10 percent, and the change is cut toward zero before it is
    // added. 150 with draw 3 is -7 %, or -10.5, cut to -10, giving 140. For 9, ten percent is 0.9
    // and is cut to 0, so slow units keep their speed.
    const Case cases[] = {{9, 0, 9},      {9, 20, 9},    {100, 0, 90},  {100, 10, 100},
                          {100, 20, 110}, {150, 3, 140}, {-100, 0, -90}};
    for (const Case& c : cases) {
        engine::Random::ScriptInts({c.draw});
        EXPECT_EQ(UnitState<TestUnit>::GetModifiedMoveSpeed(c.from), c.expected)
            << c.from << " draw " << c.draw;
    }
    // Back to real draws; the loop can then check only the bounds, 90 and 110 for a speed of 100.
    engine::Random::ClearScript();
    for (int i = 0; i < 200; ++i) {
        const int32_t speed = UnitState<TestUnit>::GetModifiedMoveSpeed(100);
        EXPECT_GE(speed, 90);
        EXPECT_LE(speed, 110);
    }
}

}  // namespace
}  // namespace game
