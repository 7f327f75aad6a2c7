#include "engine/skeleton/listeners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// What each callback does to the list when called, and who is called in each of two calls.
TEST(ListenersTest, ChangesMadeDuringACallTakeEffectAsPromised) {
    std::vector<std::string> log;
    Listeners<int> list;
    Listeners<int>::Id second = 0;
    Listeners<int>::Id added = 0;
    list.Add([&](int call) {
        log.push_back("first" + std::to_string(call));
        if (call == 1) {
            list.Remove(second);  // not called afterwards
            added =
                list.Add([&](int c) { log.push_back("added" + std::to_string(c)); });  // from the next call
        }
    });
    second = list.Add([&](int call) { log.push_back("second" + std::to_string(call)); });
    list.Add([&](int call) {
        log.push_back("third" + std::to_string(call));
        if (call == 1) {
            list(99);  // called again from its own callback: the nested call sees the same list
        }
    });
    list(1);
    list(2);
    list.Remove(added);
    list(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first1", "third1", "first99", "third99", "first2", "third2",
                                             "added2", "first3", "third3"}));
    EXPECT_FALSE(list.Empty());
}

TEST(ListenersTest, ACallbackThatClearsTheListEndsTheCallAndLeavesItEmpty) {
    int calls = 0;
    Listeners<> list;
    list.Add([&] {
        ++calls;
        list.Clear();
        list.Add([&] { calls += 100; });  // added after the clear: kept
    });
    list.Add([&] { calls += 10; });
    list();
    EXPECT_EQ(calls, 1);
    list();
    EXPECT_EQ(calls, 101);
    list.Clear();
    EXPECT_TRUE(list.Empty());
}

// A reused list (a track entry played again) keeps its storage: what it calls afterwards is just
// what was added since, and an id from before the clear never names a newer listener.
TEST(ListenersTest, AClearedListCallsOnlyWhatWasAddedSinceAndOldIdsNameNothing) {
    std::vector<std::string> log;
    Listeners<int> list;
    list.Reserve(2);
    const auto old = list.Add([&](int) { log.push_back("old"); });
    list.Add([&](int) { log.push_back("older"); });
    list.Clear();
    EXPECT_TRUE(list.Empty());
    for (const char* name : {"a", "b", "c"}) {  // past the reserved room
        list.Add([&log, name](int call) { log.push_back(name + std::to_string(call)); });
    }
    list.Remove(old);
    list(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1"}));
}

}  // namespace
}  // namespace engine
