/*
 * Checks hooks, which are callable slots that other code installs functions into, and ports, which
 * do the same for whole interfaces. Install returns a handle that owns the entry: removing or
 * destroying the handle takes the entry out again, and the hook falls back to what was installed
 * before it or to its neutral value. Hooks without a result run their entries in order of
 * installation, while hooks with a result answer with the latest one. The tests also change the
 * entries while a hook is running.
 */
#include "framework/hooks/hook.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/hooks/port.h"

namespace {

using framework::Hook;
using framework::HookHandle;
using framework::HookHandles;

TEST(Hook, UnsetItDoesNothingOrAnswersItsNeutralValue) {
    Hook<void(int)> told;
    told(3);
    EXPECT_FALSE(told.IsInstalled());

    Hook<int32_t()> count;
    Hook<int32_t()> tier{-1};
    Hook<std::optional<std::string>(int)> name;
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(tier(), -1);
    EXPECT_EQ(name(7), std::nullopt);

    // Installing a null function adds no entry and gives back an empty handle.
    HookHandle empty = count.Install(nullptr);
    EXPECT_FALSE(empty.IsInstalled());
    EXPECT_FALSE(count.IsInstalled());
}

TEST(Hook, EveryListenerRunsInOrderAndRemovingOneKeepsTheOthers) {
    Hook<void(int)> told;
    std::vector<std::string> heard;
    HookHandle first = told.Install([&](int v) { heard.push_back("a" + std::to_string(v)); });
    HookHandle second = told.Install([&](int v) { heard.push_back("b" + std::to_string(v)); });
    HookHandle third = told.Install([&](int v) { heard.push_back("c" + std::to_string(v)); });
    told(1);
    second.Remove();
    told(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
    EXPECT_TRUE(first.IsInstalled());
    EXPECT_FALSE(second.IsInstalled());
}

TEST(Hook, TheLatestAnswerWinsAndRemovingItBringsBackTheOneBefore) {
    Hook<int32_t(int32_t)> answer{-1};
    HookHandle base = answer.Install([](int32_t v) { return v; });
    // The optional lets the test destroy this handle early, so removal by destructor is covered
    // next to removal by Remove.
    std::optional<HookHandle> doubled = answer.Install([](int32_t v) { return 2 * v; });
    HookHandle tripled = answer.Install([](int32_t v) { return 3 * v; });
    EXPECT_EQ(answer(5), 15);
    doubled.reset();  // an older entry going leaves the answer alone
    EXPECT_EQ(answer(5), 15);
    tripled.Remove();
    // Both newer entries are gone by now, so the base function answers with its argument.
    EXPECT_EQ(answer(5), 5);
    base.Remove();
    EXPECT_EQ(answer(5), -1);
}

TEST(Hook, HandlesMoveOutliveTheirHookAndGoTogether) {
    HookHandle kept;
    int calls = 0;
    {
        Hook<void()> told;
        HookHandle moved = told.Install([&] { ++calls; });
        // The entry follows the handle: the source becomes empty, and the function stays installed
        // under kept.
        kept = std::move(moved);
        EXPECT_FALSE(moved.IsInstalled());
        told();
        EXPECT_TRUE(kept.IsInstalled());
    }
    EXPECT_FALSE(kept.IsInstalled());
    kept.Remove();  // its hook is gone: nothing to do

    Hook<void()> told;
    Hook<int32_t()> answer;
    {
        // The group owns handles of hooks with different signatures and removes their entries when
        // it leaves scope.
        HookHandles owner;
        owner += told.Install([&] { ++calls; });
        owner += answer.Install([] { return 4; });
        EXPECT_EQ(owner.Count(), 2u);
        told();
        EXPECT_EQ(answer(), 4);
    }
    told();
    EXPECT_EQ(answer(), 0);
    // One call came from the first hook and one from the second while its owner lived; the last
    // told() found no entry.
    EXPECT_EQ(calls, 2);
}

TEST(Hook, EntriesMayRemoveThemselvesOrInstallOthersWhileItRuns) {
    Hook<void()> told;
    std::vector<std::string> heard;
    std::vector<HookHandle> later;
    // Declared before the install because the lambda has to refer to its own handle, which exists
    // only after Install returns.
    HookHandle once;
    once = told.Install([&] {
        heard.push_back("once");
        once.Remove();
    });
    HookHandle adder = told.Install([&] {
        heard.push_back("adder");
        // The handles are kept in later, since dropping one would remove its entry at once.
        later.push_back(told.Install([&] { heard.push_back("added"); }));
    });
    told();
    told();
    // An entry added during a call waits for the next one. The first call gives once and adder;
    // the second gives adder and the entry added by the first, but not the one it has just added
    // itself.
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "adder", "adder", "added"}));

    // The entry that answers may take itself away; the next call asks the one below.
    Hook<int32_t()> answer;
    HookHandle below = answer.Install([] { return 1; });
    HookHandle top;
    top = answer.Install([&] {
        // Removing itself first does not spoil the running call: the 2 is still returned.
        top.Remove();
        return 2;
    });
    EXPECT_EQ(answer(), 2);
    EXPECT_EQ(answer(), 1);
}

// A port's interface: its own bodies are the headless default.
struct ScreenPort : framework::Port<ScreenPort> {
    virtual int32_t Stage() { return 0; }
};

struct ShownScreen : ScreenPort {
    explicit ShownScreen(int32_t stage) : stage(stage) {}
    int32_t Stage() override { return stage; }
    int32_t stage;
};

TEST(Port, TheHeadlessDefaultAnswersUntilAViewIsInstalledAndAgainAfterIt) {
    EXPECT_EQ(ScreenPort::Current().Stage(), 0);
    EXPECT_FALSE(ScreenPort::IsInstalled());
    ShownScreen tower(1);
    {
        HookHandle shown = ScreenPort::Install(tower);
        EXPECT_EQ(ScreenPort::Current().Stage(), 1);
        // Declared before its handle, so on leaving the scope the handle goes first and the port
        // is not left with a destroyed screen.
        ShownScreen raid(2);
        HookHandle over = ScreenPort::Install(raid);
        EXPECT_EQ(ScreenPort::Current().Stage(), 2);
        over.Remove();
        // Removing the newer screen uncovers the one installed before it, as with hooks that
        // answer.
        EXPECT_EQ(ScreenPort::Current().Stage(), 1);
    }
    EXPECT_EQ(ScreenPort::Current().Stage(), 0);
}

}  // namespace
