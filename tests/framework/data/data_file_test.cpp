/*
 * Checks how a DataFile fetches its bytes, walks its rows and reports bad input, using tables
 * built in memory. IntTable gives the base a loader that counts its runs, and the base calls back
 * into readRow for the rows it passes, so loads and reads together show when bytes were fetched
 * and which rows were decoded. Other tests work below that class and take columns straight from a
 * stream, where the reads must follow the order in which the columns were written. The last test
 * feeds short or inconsistent bytes and expects DataFileError.
 */
#include "framework/data/data_file.h"

#include <gtest/gtest.h>

#include "framework/data/data_file_error.h"
#include "tests/support/table_bytes.h"

namespace {

using framework::DataFile;
using framework::DataFileError;
using framework::RowReader;
using testsupport::TableBytes;

// Rows of one int each; remembers every read as (row value, isTrueRead).
class IntTable : public DataFile {
public:
    explicit IntTable(std::vector<uint8_t> bytes)
        : DataFile("Data/Test",
                   [this, bytes](const std::string& path) -> std::optional<std::vector<uint8_t>> {
                       // The lambda captures this while the base is still being constructed,
                       // before loads and reads are initialised, so the loader must not run until
                       // construction is over.
                       ++loads;
                       EXPECT_EQ(path, "Data/Test");
                       // Returns a copy of the captured bytes, so a table can be loaded again
                       // after rewind.
                       return bytes;
                   }) {}
    void readRow(RowReader& reader, bool isTrueRead) override {
        // The int is taken even when isTrueRead is false, because reading a row is what moves the
        // stream on to the next one.
        reads.emplace_back(reader.getInt(), isTrueRead);
    }

    int loads = 0;
    std::vector<std::pair<int32_t, bool>> reads;
};

// Builds a row count followed by one int per row. Row i holds 100 + i, so a value tells which row
// it came from.
std::vector<uint8_t> Ints(int32_t count) {
    TableBytes table(count);
    for (int32_t i = 0; i < count; ++i) {
        table.Int(100 + i);
    }
    return table.Bytes();
}

TEST(DataFileTest, OpensLazilyAndReadsForward) {
    IntTable table(Ints(5));
    EXPECT_EQ(table.loads, 0);
    EXPECT_EQ(table.CurrentRow(), -1);
    table.gotoRow(2);
    EXPECT_EQ(table.loads, 1);
    // Rows 0 and 1 are merely passed on the way and arrive with false; the row asked for arrives
    // with true.
    EXPECT_EQ(table.reads, (std::vector<std::pair<int32_t, bool>>{{100, false}, {101, false}, {102, true}}));
    // The position is the next unread row, so it stands at 3 once row 2 has been read; before
    // opening it was -1.
    EXPECT_EQ(table.CurrentRow(), 3);
    table.gotoRow(1);  // already read: reads the next unread row
    EXPECT_EQ(table.reads.back(), (std::pair<int32_t, bool>{103, true}));
    table.gotoRow(5);  // beyond the table: nothing
    EXPECT_EQ(table.reads.size(), 4u);
    // Rewinding leads to a second load and a start from row 0: four earlier reads plus rows 0 to 4
    // make nine.
    table.rewind();
    table.gotoRow(table.Length() - 1);
    EXPECT_EQ(table.loads, 2);
    EXPECT_EQ(table.reads.size(), 9u);
    EXPECT_EQ(table.reads.back(), (std::pair<int32_t, bool>{104, true}));
}

TEST(DataFileTest, EmptyTable) {
    IntTable table(Ints(0));
    EXPECT_EQ(table.Length(), 0);
    // With no rows, index 0 is already beyond the end and readRow is not called.
    table.gotoRow(0);
    EXPECT_TRUE(table.reads.empty());
}

TEST(DataFileTest, SeekEntersFixedSizeRows) {
    constexpr int32_t rowSize = 268;
    TableBytes bytes(6);
    for (int32_t row = 0; row < 6; ++row) {
        for (int32_t column = 0; column < rowSize / 4; ++column) {
            // The value names its own place: row 5, column 1 holds 5001.
            bytes.Int(row * 1000 + column);
        }
    }
    IntTable table(bytes.Bytes());
    // A negative row is refused before the table is opened, so the loader has not run.
    EXPECT_EQ(table.Seek(-1, rowSize), nullptr);
    EXPECT_EQ(table.loads, 0);
    auto reader = table.Seek(5, rowSize);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->Row(), 5);
    EXPECT_EQ(table.CurrentRow(), 5);
    EXPECT_EQ(table.loads, 1);
    EXPECT_EQ(reader->getInt(), 5000);  // the int at byte 4 + 5 x 268 = 1344
    EXPECT_EQ(reader->getInt(), 5001);
    EXPECT_EQ(table.Seek(table.Length(), rowSize), nullptr);
}

TEST(DataFileTest, ColumnEncodingsAndFinishedRow) {
    auto bytes = TableBytes(1)
                     .Str("abc")
                     .Str("")
                     .Short(-2)
                     .Byte(255)
                     .Long(-5000000000)
                     .Float(1.5f)
                     .Double(-0.25)
                     .Int(1)
                     .Int(2)
                     .Int(7)
                     .Bytes();
    framework::MemoryStream stream(bytes);
    framework::BinaryReader binary(stream);
    // Takes the row count that TableBytes puts first, leaving the stream at the first column.
    EXPECT_EQ(binary.ReadInt32(), 1);
    framework::RowReaderFromFile reader(0, binary);
    EXPECT_EQ(reader.getString(), "abc");
    EXPECT_EQ(reader.getString(), "");
    EXPECT_EQ(reader.getShort(), -2);
    EXPECT_EQ(reader.getByte(), 255);
    EXPECT_EQ(reader.getLong(), -5000000000);
    EXPECT_EQ(reader.getFloat(), 1.5f);
    EXPECT_EQ(reader.getDouble(), -0.25);
    EXPECT_EQ(reader.getIntArray(2), (std::vector<int32_t>{1, 2}));
    // The int 7 is still unread here. A getter that touched the stream after FinishRow would
    // return it and move the position.
    size_t before = stream.Position();
    reader.FinishRow();
    // Once the row is finished, numeric getters answer -1 and the text getter answers nullopt,
    // without reading.
    EXPECT_EQ(reader.getIntArray(3), (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(reader.getInt(), -1);
    EXPECT_EQ(reader.getLong(), -1);
    EXPECT_EQ(reader.getShort(), -1);
    EXPECT_EQ(reader.getByte(), -1);
    EXPECT_EQ(reader.getFloat(), -1.0f);
    EXPECT_EQ(reader.getDouble(), -1.0);
    EXPECT_EQ(reader.getString(), std::nullopt);
    EXPECT_EQ(stream.Position(), before);
}

TEST(DataFileTest, BrokenTablesFailClearly) {
    // Three rows announced, two present.
    auto cut = Ints(3);
    // Drops the last row's int: 16 bytes become 12, while the count still says 3. Rows 0 and 1
    // decode, and the error has to name row 2.
    cut.resize(cut.size() - 4);
    IntTable truncated(cut);
    try {
        truncated.gotoRow(2);
        FAIL() << "no error";
    } catch (const DataFileError& error) {
        EXPECT_NE(std::string(error.what()).find("Data/Test row 2"), std::string::npos) << error.what();
    }

    // A text whose bytes are cut off is an error, not a shorter text.
    auto text = TableBytes(1).Short(5).Str("").Bytes();
    framework::MemoryStream stream(text);
    framework::BinaryReader reader(stream);
    // Skips the row count, so that the short 5 is read as the length of the text.
    reader.ReadInt32();
    EXPECT_THROW(reader.ReadString16(), DataFileError);

    IntTable negative(TableBytes(-1).Bytes());
    EXPECT_THROW(negative.Length(), DataFileError);
    EXPECT_FALSE(negative.IsOpened());

    // More rows than bytes: corrupt, whatever the row layout.
    IntTable beyondItsBytes({0xff, 0xff, 0xff, 0x0f});
    // Little-endian these bytes are 0x0fffffff, a positive count of 268435455 rows with nothing
    // behind it, so the check for negative counts would not catch it.
    EXPECT_THROW(beyondItsBytes.Length(), DataFileError);
    EXPECT_FALSE(beyondItsBytes.IsOpened());
    IntTable threeIntRows(Ints(3));
    // The 12 bytes after the count hold three rows of 4 bytes; rows of 5 would need 15.
    EXPECT_NO_THROW(threeIntRows.RequireRowSize(4));
    EXPECT_THROW(threeIntRows.RequireRowSize(5), DataFileError);

    class Missing : public DataFile {
    public:
        Missing() : DataFile("Data/Nothing", [](const std::string&) { return std::nullopt; }) {}
        void readRow(RowReader&, bool) override {}
    } missing;
    EXPECT_THROW(missing.gotoRow(0), DataFileError);
    EXPECT_FALSE(missing.IsOpened());
}

}  // namespace
