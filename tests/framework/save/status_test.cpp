#include "framework/save/status.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/log.h"
#include "framework/save/save_data_error.h"

namespace {

using framework::MemoryStream;
using framework::SaveDataError;
using framework::SecValueInt32;
using framework::SecValueInt64;
using framework::Status;
using Bytes = std::vector<uint8_t>;

// A record in the usual pattern: signature, version, then fields; `bonus` arrived in version 3.
class SampleStatus : public Status {
public:
    using Status::Load;
    using Status::Save;
    static constexpr uint32_t Signature = 0xC0FFEE01;
    static constexpr int32_t CurrentVersion = 3;

    SecValueInt32 LocalVersion;
    SecValueInt64 gold;
    std::string name;
    SecValueInt32 bonus;

    void Initialize() override { Reset(); }
    void Reset() override {
        gold.SetValue(0);
        name.clear();
        bonus.SetValue(7);
    }
    bool Load(MemoryStream& stream) override {
        std::array<uint8_t, BufferSize> buff;
        CheckSignature(stream, Signature, buff);
        Load(stream, LocalVersion, buff);
        Load(stream, gold, buff);
        name = LoadString(stream, buff);
        if (LocalVersion.Value() > 2) {
            Load(stream, bonus, buff);
        }
        return true;
    }
    void Save(MemoryStream& stream) override {
        LocalVersion.SetValue(CurrentVersion);
        SaveSignature(stream, Signature);
        Save(stream, LocalVersion);
        Save(stream, gold);
        Save(stream, name);
        Save(stream, bonus);
    }
};

template <typename F>
Bytes Written(F write) {
    MemoryStream stream;
    write(stream);
    return stream.Bytes();
}

TEST(StatusTest, EncodingsAreLittleEndianWithoutPadding) {
    EXPECT_EQ(Written([](auto& s) { Status::Save(s, std::string_view("abc")); }),
              (Bytes{0x03, 0, 0, 0, 0x61, 0x62, 0x63}));
    EXPECT_EQ(Written([](auto& s) { Status::Save(s, std::string_view("")); }), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(Written([](auto& s) { Status::Save(s, int32_t{-2}); }), (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Written([](auto& s) { Status::Save(s, int64_t{1}); }), (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Written([](auto& s) { Status::Save(s, 1.0f); }), (Bytes{0, 0, 0x80, 0x3F}));
    EXPECT_EQ(Written([](auto& s) { Status::Save(s, 2.0); }), (Bytes{0, 0, 0, 0, 0, 0, 0, 0x40}));
    EXPECT_EQ(Written([](auto& s) { Status::Save(s, SecValueInt64(-1)); }), Bytes(8, 0xFF));
    EXPECT_EQ(Written([](auto& s) { Status::Save(s, std::string_view("한")); }),
              (Bytes{3, 0, 0, 0, 0xED, 0x95, 0x9C}));
}

TEST(StatusTest, ValuesReadBackAsWritten) {
    MemoryStream stream;
    Status::Save(stream, framework::SecValueDouble(-0.5));
    Status::Save(stream, framework::SecValueFloat(3.25f));
    Status::Save(stream, SecValueInt32(-123456));
    Status::Save(stream, SecValueInt64(INT64_MIN));
    Status::Save(stream, std::string_view("héros"));
    Status::Save(stream, int32_t{42});
    stream.SetPosition(0);
    std::array<uint8_t, Status::BufferSize> buff;
    framework::SecValueDouble d;
    framework::SecValueFloat f;
    SecValueInt32 i;
    SecValueInt64 l;
    Status::Load(stream, d, buff);
    Status::Load(stream, f, buff);
    Status::Load(stream, i, buff);
    Status::Load(stream, l, buff);
    EXPECT_EQ(d.Value(), -0.5);
    EXPECT_EQ(f.Value(), 3.25f);
    EXPECT_EQ(i.Value(), -123456);
    EXPECT_EQ(l.Value(), INT64_MIN);
    EXPECT_EQ(Status::LoadString(stream, buff), "héros");
    EXPECT_EQ(Status::LoadInt(stream, buff), 42);
    EXPECT_EQ(stream.Remaining(), 0u);
}

TEST(StatusTest, ReadsPastTheEndFail) {
    std::array<uint8_t, Status::BufferSize> buff;
    MemoryStream three(Bytes{1, 2, 3});
    EXPECT_THROW(Status::LoadInt(three, buff), SaveDataError);
    MemoryStream seven(Bytes(7, 0));
    EXPECT_THROW(Status::LoadLong(seven, buff), SaveDataError);
    MemoryStream longText(Bytes{5, 0, 0, 0, 'a', 'b'});
    EXPECT_THROW(Status::LoadString(longText, buff), SaveDataError);
    MemoryStream negativeText(Bytes{0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_THROW(Status::LoadString(negativeText, buff), SaveDataError);
}

TEST(StatusTest, RecordRoundTripWithVersionGate) {
    SampleStatus saved;
    saved.Initialize();
    saved.gold.SetValue(5000000000);
    saved.name = "abc";
    saved.bonus.SetValue(11);
    MemoryStream stream;
    saved.Save(stream);
    EXPECT_EQ(stream.Length(), 4u + 4u + 8u + 7u + 4u);
    EXPECT_EQ(Bytes(stream.Bytes().begin(), stream.Bytes().begin() + 8),
              (Bytes{0x01, 0xEE, 0xFF, 0xC0, 3, 0, 0, 0}));

    stream.SetPosition(0);
    SampleStatus loaded;
    loaded.Initialize();
    EXPECT_TRUE(loaded.Load(stream));
    EXPECT_EQ(loaded.LocalVersion.Value(), 3);
    EXPECT_EQ(loaded.gold.Value(), 5000000000);
    EXPECT_EQ(loaded.name, "abc");
    EXPECT_EQ(loaded.bonus.Value(), 11);

    // A version-2 record has no bonus: it keeps its default.
    Bytes old = stream.Bytes();
    old.resize(old.size() - 4);
    old[4] = 2;
    MemoryStream oldStream(old);
    SampleStatus fromOld;
    fromOld.Initialize();
    EXPECT_TRUE(fromOld.Load(oldStream));
    EXPECT_EQ(fromOld.LocalVersion.Value(), 2);
    EXPECT_EQ(fromOld.name, "abc");
    EXPECT_EQ(fromOld.bonus.Value(), 7);
    EXPECT_EQ(oldStream.Remaining(), 0u);
}

TEST(StatusTest, WrongSignatureIsLoggedAndRaised) {
    engine::LogCapture capture;
    SampleStatus record;
    record.Initialize();
    record.gold.SetValue(9);
    MemoryStream stream(Bytes{1, 0, 0, 0, 3, 0, 0, 0});
    try {
        record.Load(stream);
        FAIL() << "no error";
    } catch (const SaveDataError& error) {
        EXPECT_STREQ(error.what(), "Incompatible SaveData. Wrong Signature 1");
    }
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Incompatible SaveData. Wrong Signature 1"));
    EXPECT_EQ(record.gold.Value(), 9);

    MemoryStream high(Bytes{0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_THROW(
        {
            try {
                record.Load(high);
            } catch (const SaveDataError& error) {
                EXPECT_STREQ(error.what(), "Incompatible SaveData. Wrong Signature 4294967295");
                throw;
            }
        },
        SaveDataError);
}

TEST(StatusTest, TruncatedRecordFails) {
    SampleStatus saved;
    saved.Initialize();
    saved.name = "abcdef";
    MemoryStream stream;
    saved.Save(stream);
    Bytes cut(stream.Bytes().begin(), stream.Bytes().end() - 6);
    MemoryStream cutStream(cut);
    SampleStatus loaded;
    loaded.Initialize();
    EXPECT_THROW(loaded.Load(cutStream), SaveDataError);
}

}  // namespace
