/*
 * Checks reading skeleton data from JSON text and writing it back. The first two tests work on the
 * shared fixture data, one looking up single values and one sending it through writer and reader;
 * the last feeds small broken texts to the reader and looks at the error each one gives.
 */
#include "engine/skeleton/skeleton_json.h"

#include <gtest/gtest.h>

#include "tests/engine/skeleton/skeleton_fixture.h"

namespace engine {
namespace {

TEST(SkeletonJson, ReadsStoredOrderDurationsAndSortedEvents) {
    const auto data = testing::FixtureData();
    ASSERT_EQ(data->skins.size(), 3u);
    EXPECT_EQ(data->skins[0].name, "default");
    EXPECT_EQ(data->skins[2].name, "blue");
    EXPECT_FLOAT_EQ(data->FindAnimation("walking")->duration, 0.5f);
    EXPECT_EQ(data->FindAnimation("run"), nullptr);
    const auto& events = data->FindAnimation("attack1")->events;
    ASSERT_EQ(events.size(), 3u);
    EXPECT_FLOAT_EQ(events[0].time, 0.25f);
    EXPECT_FLOAT_EQ(events[2].time, 0.75f);
    // A bone's parent is held as an index into the same list, although the JSON names it.
    EXPECT_EQ(data->bones[2].parent, 1);
    EXPECT_EQ(data->FindSkin("red")->Find(1, "sword")->color, (Rgba{1, 0, 0, 1}));
}

TEST(SkeletonJson, WrittenTextReadsBackTheSame) {
    const auto data = testing::FixtureData();
    const std::string written = WriteSkeletonData(*data);
    const auto again = ReadSkeletonData(written);
    ASSERT_TRUE(again) << again.error;
    // Two written texts are compared, so order and number formatting must be stable as well.
    EXPECT_EQ(WriteSkeletonData(*again.data), written);
}

TEST(SkeletonJson, RefusesBrokenFilesWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Apart from the first two, each text declares a bone "a", so the reason reported is its own
    // fault and not the lack of bones.
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"bones\": []}", "at least one bone"},
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "parent \"b\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "unknown bone \"x\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})", "rrggbbaa"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "events": [{"time": 0, "name": "e"}]}]})",
         "undeclared event \"e\""},
        {R"({"bones": [{"name": "a"}], "skins": [{"name": "s"}, {"name": "s"}]})", "appears twice"},
        {R"({"bones": [{"name": "a", "x": "far"}]})", "skeleton file:"},
    };
    for (const auto& c : cases) {
        const auto result = ReadSkeletonData(c.text);
        EXPECT_FALSE(result) << c.text;
        // The reason is a fragment to be found anywhere in the message, which leaves the wording
        // around it free.
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.text << " -> " << result.error;
    }
}

}  // namespace
}  // namespace engine
