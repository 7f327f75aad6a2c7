/*
 * Loads rune save records built word by word and checks what RuneStatus makes of them and what it
 * writes back. RecordBytes assembles a record as a chain of calls, Stream turns it into input for
 * Load, and WordAt reads single words out of what Save wrote. The order of the fields in a chain
 * has to match the order in which Load reads them, since nothing in the record names its fields.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "framework/save/memory_stream.h"
#include "framework/save/save_data_error.h"
#include "tests/game/items/rune_fixture.h"
#include "tests/support/expected_errors.h"

namespace game::testing {
namespace {

// A rune record laid out by hand, little-endian.
class RecordBytes {
public:
    RecordBytes& U32(uint32_t v) { return Raw(&v); }
    RecordBytes& I32(int32_t v) { return Raw(&v); }
    RecordBytes& EmptyDeck(int32_t heroIndex) {
        I32(heroIndex).I32(0);
        for (int slot = 0; slot < 10; ++slot) {
            I32(-1);
        }
        return *this;
    }
    framework::MemoryStream Stream() const { return framework::MemoryStream(m_bytes); }

private:
    template <typename T>
    RecordBytes& Raw(const T* v) {
        // Values are copied in the host's own byte order, so the record is little-endian on a
        // little-endian host. The offset is taken before the resize, which may move the buffer.
        const size_t at = m_bytes.size();
        m_bytes.resize(at + sizeof(T));
        std::memcpy(m_bytes.data() + at, v, sizeof(T));
        return *this;
    }
    std::vector<uint8_t> m_bytes;
};

// The offset counts bytes, and the four bytes from there must lie inside the stream. memcpy reads
// them at any alignment.
int32_t WordAt(const framework::MemoryStream& stream, size_t offset) {
    int32_t word = 0;
    std::memcpy(&word, stream.Bytes().data() + offset, sizeof(word));
    return word;
}

// Offsets in a saved record: signature, version, inventory size, count, then rune entries.
constexpr size_t FirstRune = 16;

using RuneStatusTest = RuneFixture;

TEST_F(RuneStatusTest, LevelAndStateShareOneWord) {
    RecordBytes bytes;
    bytes.U32(RuneStatus::Signature).I32(2).I32(50).I32(1);
    // The third word packs level * 65536 + state: 3 * 65536 + 2 is level 3, locked. Attributes are
    // counted in millionths, so 500000 is one half and gives 50 out of 100.
    bytes.I32(5).I32(3).I32(3 * 65536 + 2).I32(500000).I32(250000);
    bytes.EmptyDeck(1000).I32(0).I32(3);
    framework::MemoryStream in = bytes.Stream();
    ASSERT_TRUE(RuneStatus::Instance().Load(in));
    auto rune = RuneStatus::Instance().FindRune(5);
    ASSERT_NE(rune, nullptr);
    EXPECT_EQ(rune->Level(), 3);
    EXPECT_TRUE(rune->Locked());
    EXPECT_FALSE(rune->Equipped());
    EXPECT_FALSE(rune->IsNew);
    EXPECT_EQ(rune->BaseAttribute().Value(100), 50);

    rune->SetEquipped(true);
    framework::MemoryStream out;
    RuneStatus::Instance().Save(out);
    EXPECT_EQ(WordAt(out, FirstRune + 8), 3 * 65536 + 3);
}

TEST_F(RuneStatusTest, AnOldRecordsAttributesAreReadOverTenThousand) {
    RecordBytes bytes;
    bytes.U32(RuneStatus::Signature).I32(0).I32(50).I32(1);
    // Version 0 counts attributes in ten-thousandths, so 500 is 5 %. Saving writes version 2,
    // whose millionths make that 500 * 100 = 50000.
    bytes.I32(9).I32(0).I32(0).I32(500).I32(1234);
    bytes.EmptyDeck(1000).I32(0);  // version 0 has no highest level
    framework::MemoryStream in = bytes.Stream();
    ASSERT_TRUE(RuneStatus::Instance().Load(in));
    EXPECT_EQ(RuneStatus::Instance().FindRune(9)->BaseAttribute().Value(100), 5);

    framework::MemoryStream out;
    RuneStatus::Instance().Save(out);
    EXPECT_EQ(WordAt(out, 4), 2);
    EXPECT_EQ(WordAt(out, FirstRune + 12), 50000);
    EXPECT_EQ(WordAt(out, FirstRune + 16), 123400);
}

TEST_F(RuneStatusTest, LoadingRaisesTheIdPoolAndReplacesTheInventory) {
    Held(0, 0);
    RecordBytes bytes;
    bytes.U32(RuneStatus::Signature).I32(2).I32(50).I32(2);
    bytes.I32(5).I32(0).I32(0).I32(1000).I32(1000);
    bytes.I32(9).I32(1).I32(65536).I32(1000).I32(1000);
    bytes.EmptyDeck(1000).I32(0).I32(1);
    // The rune held before has to go, and the second load must not trip over the ids of the first.
    // The highest loaded id is 9, so the next one is 10.
    for (int pass = 0; pass < 2; ++pass) {
        framework::MemoryStream in = bytes.Stream();
        ASSERT_TRUE(RuneStatus::Instance().Load(in));
    }
    EXPECT_EQ(RuneStatus::Instance().m_runes.size(), 2u);
    EXPECT_EQ(RuneModel::MakeUUID(), 10);
}

TEST_F(RuneStatusTest, AWrongSignatureFailsTheLoad) {
    testing_support::ExpectedErrors expected{"Wrong Signature"};
    RecordBytes bytes;
    // The record ends after the version. The expected error text shows that the signature is the
    // cause and not the early end.
    bytes.U32(0x12345678u).I32(2);
    framework::MemoryStream in = bytes.Stream();
    EXPECT_THROW(RuneStatus::Instance().Load(in), framework::SaveDataError);
}

}  // namespace
}  // namespace game::testing
