#include "framework/save/resource_log_set.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "framework/save/save_data_error.h"
#include "framework/save/status.h"

namespace {

using framework::MemoryStream;
using framework::ResourceLogSet;
using framework::SecValueInt64;
using framework::Status;

std::vector<int64_t> SavedLongs(const ResourceLogSet& set) {
    MemoryStream stream;
    set.Save(stream);
    stream.SetPosition(0);
    std::array<uint8_t, Status::BufferSize> buff;
    std::vector<int64_t> values;
    while (stream.Remaining() > 0) {
        values.push_back(Status::LoadLong(stream, buff));
    }
    return values;
}

TEST(ResourceLogSetTest, FullAndLightLedgers) {
    for (bool light : {false, true}) {
        ResourceLogSet set(light);
        set.Earn(100);
        set.Buy(50);
        set.Consume(30);
        EXPECT_EQ(set.Value(), 120);
        EXPECT_EQ(set.Bought(), light ? 0 : 50);
        EXPECT_EQ(set.Earned(), light ? 0 : 150);
        EXPECT_EQ(set.Consumed(), light ? 0 : 30);
        EXPECT_EQ(SavedLongs(set),
                  light ? std::vector<int64_t>{120} : (std::vector<int64_t>{120, 50, 150, 30}));
    }
}

TEST(ResourceLogSetTest, CallbacksSeeTheNewTotals) {
    ResourceLogSet full(false);
    std::vector<std::pair<int64_t, int64_t>> seen;  // (guarded value, amount)
    auto record = [&seen](SecValueInt64& value, int64_t amount) { seen.emplace_back(value.Value(), amount); };
    full.EarnCallback(record);
    full.ConsumeCallback(record);
    full.Earn(100);
    full.Buy(50);
    full.Consume(30);
    EXPECT_EQ(seen, (std::vector<std::pair<int64_t, int64_t>>{{100, 100}, {150, 50}, {30, 30}}));

    ResourceLogSet light(true);
    seen.clear();
    light.EarnCallback(record);
    light.ConsumeCallback(record);
    light.Earn(150);
    light.Consume(30);
    EXPECT_EQ(seen, (std::vector<std::pair<int64_t, int64_t>>{{150, 150}, {120, 120}}));
}

TEST(ResourceLogSetTest, ResetAndLoad) {
    ResourceLogSet set(false);
    set.Buy(10);
    set.Reset();
    EXPECT_EQ(SavedLongs(set), (std::vector<int64_t>{0, 0, 0, 0}));

    ResourceLogSet source(false);
    source.Buy(70);
    source.Consume(5);
    MemoryStream stream;
    source.Save(stream);
    std::array<uint8_t, Status::BufferSize> buff;
    stream.SetPosition(0);
    set.Load(stream, buff);
    EXPECT_EQ(SavedLongs(set), (std::vector<int64_t>{65, 70, 70, 5}));

    // Cut short: an error, and the set keeps what it had.
    std::vector<uint8_t> cut(stream.Bytes().begin(), stream.Bytes().end() - 1);
    MemoryStream cutStream(cut);
    ResourceLogSet other(false);
    other.Earn(3);
    EXPECT_THROW(other.Load(cutStream, buff), framework::SaveDataError);
    EXPECT_EQ(SavedLongs(other), (std::vector<int64_t>{3, 0, 3, 0}));
}

}  // namespace
