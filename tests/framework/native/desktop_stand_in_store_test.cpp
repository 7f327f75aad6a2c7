// The desktop stand-in store: outcomes a frame later, completions journaled until finished and
// delivered once more after a quit in between.
#include "framework/native/desktop_stand_in_store.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "tests/support/temp_folder.h"

namespace framework {
namespace {

using Outcome = DesktopStandInStore::Outcome;
using Result = std::tuple<int32_t, bool, uint64_t>;

// Opens stores over one temporary folder, so a second store in the same test finds what the first
// left behind, as after a restart. Outcomes reach results when the runtime ticks.
class StandInStoreTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }

    std::unique_ptr<DesktopStandInStore> Open(Outcome outcome = Outcome::Complete) {
        auto store =
            std::make_unique<DesktopStandInStore>(DesktopStandInStore::Options{folder.Path(), outcome});
        // Starting right away also queues the completions left over in the folder, so a test needs
        // just one tick to see them.
        store->Start([this](int32_t product, bool completed, uint64_t id) {
            results.emplace_back(product, completed, id);
        });
        return store;
    }

    // The folder is the first member and so is destroyed last, after the runtime and the results.
    testing_support::TempFolder folder;
    engine::Runtime runtime;
    std::vector<Result> results;
};

TEST_F(StandInStoreTest, OutcomesArriveAFrameLaterScriptedFirstThenAsSet) {
    std::unique_ptr<DesktopStandInStore> store = Open(Outcome::Fail);
    // Scripted outcomes are used up in order, one per purchase: 11 is cancelled, 12 completes, and
    // 13 finds the script empty and takes the store's own setting, Fail.
    store->ScriptOutcomes({Outcome::Cancel, Outcome::Complete});
    store->Purchase(11);
    store->Purchase(12);
    store->Purchase(13);
    EXPECT_TRUE(results.empty()) << "nothing on the calling frame";
    runtime.Tick(1.0f / 30.0f);
    ASSERT_EQ(results.size(), 3u);
    // A purchase that did not complete carries id 0, as there is nothing to finish.
    EXPECT_EQ(results[0], Result(11, false, 0)) << "scripted cancel";
    EXPECT_EQ(std::get<1>(results[1]), true) << "scripted completion";
    EXPECT_EQ(results[2], Result(13, false, 0)) << "the setting: fail";
    // Only the completion of 12 is waiting for Finish; the cancelled and the failed purchase are
    // not journaled.
    EXPECT_EQ(store->UnfinishedCount(), 1u);
    EXPECT_EQ(DesktopStandInStore::OutcomeNamed("cancel"), Outcome::Cancel);
    EXPECT_FALSE(DesktopStandInStore::OutcomeNamed("maybe").has_value());
}

TEST_F(StandInStoreTest, AnUnfinishedCompletionIsDeliveredOnceAtTheNextStartAndAFinishedOneNever) {
    {
        std::unique_ptr<DesktopStandInStore> store = Open();
        store->Purchase(29);
        store->Purchase(30);
        runtime.Tick(1.0f / 30.0f);
        ASSERT_EQ(results.size(), 2u);
        // Finishes product 30 by the id it was delivered with and leaves 29 open.
        store->Finish(std::get<2>(results[1]));
        // Starting again in the same run must not deliver 29 a second time, although it is still
        // unfinished.
        store->Start([this](int32_t product, bool completed, uint64_t id) {
            results.emplace_back(product, completed, id);
        });
        runtime.Tick(1.0f / 30.0f);
        EXPECT_EQ(results.size(), 2u) << "delivered once a run";
    }  // the game quits before the grant of 29 was saved
    results.clear();
    // A new store over the same folder stands for the next launch and finds 29 in the journal.
    std::unique_ptr<DesktopStandInStore> next = Open();
    runtime.Tick(1.0f / 30.0f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(std::get<0>(results[0]), 29);
    EXPECT_TRUE(std::get<1>(results[0]));
    next->Finish(std::get<2>(results[0]));
    EXPECT_EQ(next->UnfinishedCount(), 0u);
    // Closes this store before the next one opens the same folder.
    next.reset();

    results.clear();
    std::unique_ptr<DesktopStandInStore> third = Open();
    runtime.Tick(1.0f / 30.0f);
    EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace framework
