/*
 * Packs small tab-separated tables with a layout that uses many of the column rules, then either
 * reads the bytes back through the game's DataFile or expects a PackError at a given line and
 * column. The reading side repeats the layout's column order by hand, so the layout, the header,
 * readRow and the expected size have to change together. The last two tests call the layout parser
 * and the placeholder scanner directly.
 */
#include <gtest/gtest.h>

#include "data/packer/layout.h"
#include "data/packer/pack_error.h"
#include "data/packer/placeholders.h"
#include "data/packer/table_packer.h"
#include "framework/data/data_file.h"
#include "tests/support/table_bytes.h"

namespace {

using packer::PackError;

// The index column is marked row: the packer numbers it itself, so it has no cell in the source
// and is left out of the header and of column counts.
const char* kLayout =
    "# a comment\n"
    "index int32 row\n"
    "key   string unique nonempty\n"
    "level byte   min=1 max=5\n"
    "gain  int64\n"
    "rate  float  min=0\n"
    "costs int32[3] min=0 anypositive\n"
    "ko    string format\n"
    "en    string format\n";

std::vector<uint8_t> Pack(const std::string& source) {
    return packer::PackTable(packer::ParseLayout(kLayout, "T.layout"), source, "T.tsv");
}

const std::string kHeader = "key\tlevel\tgain\trate\tcosts\tko\ten\n";

// Reads the rows back through the game's table reader.
class Rows : public framework::DataFile {
public:
    // The loader holds its own copy of the bytes, so it doesn't depend on the constructor's
    // argument.
    explicit Rows(std::vector<uint8_t> bytes)
        : DataFile("Data/T", [bytes](const std::string&) { return std::optional(bytes); }) {}
    // The bytes carry no column marks, so the reads must follow the layout's order and widths
    // exactly. One wrong read shifts everything after it.
    void readRow(framework::RowReader& r, bool) override {
        Row row;
        row.index = r.getInt();
        row.key = *r.getString();
        row.level = r.getByte();
        row.gain = r.getLong();
        row.rate = r.getFloat();
        row.costs = r.getIntArray(3);
        row.ko = *r.getString();
        row.en = *r.getString();
        rows.push_back(row);
    }
    struct Row {
        int32_t index;
        std::string key;
        int32_t level;
        int64_t gain;
        float rate;
        std::vector<int32_t> costs;
        std::string ko, en;
    };
    std::vector<Row> rows;
};

TEST(PackerTest, PacksRowsTheTableReaderReadsBack) {
    // Besides plain values this covers a gain beyond 32 bits, a blank line, a comment line, spaces
    // inside a list and a Windows line end. Skipped lines take no row number, so b gets index 1.
    auto bytes = Pack(kHeader +
                      "a\t1\t5000000000\t0.5\t1,2,3\t{0}개\\n끝\t{0} items\\nend\n"
                      "\n"
                      "# skipped\n"
                      "b\t5\t-1\t2\t0, 0 ,7\t{{괄호}}\t{{braces}}\r\n");
    Rows table(bytes);
    table.gotoRow(table.Length() - 1);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].index, 0);
    EXPECT_EQ(table.rows[0].key, "a");
    EXPECT_EQ(table.rows[0].gain, 5000000000);
    EXPECT_EQ(table.rows[0].rate, 0.5f);
    EXPECT_EQ(table.rows[0].costs, (std::vector<int32_t>{1, 2, 3}));
    // The cell holds a backslash and an n, which the packer turns into a real line break. Doubled
    // braces stay doubled.
    EXPECT_EQ(table.rows[0].ko, "{0}개\n끝");
    EXPECT_EQ(table.rows[1].index, 1);
    EXPECT_EQ(table.rows[1].level, 5);
    EXPECT_EQ(table.rows[1].costs, (std::vector<int32_t>{0, 0, 7}));
    EXPECT_EQ(table.rows[1].en, "{{braces}}");
    // Nothing left over: the row layout and the packed bytes agree.
    // Row count, two rows of 32 fixed bytes (row, key "a", byte, int64, float, three ints), texts.
    EXPECT_EQ(bytes.size(), 4u + 2 * 32 + (2 + 10) + (2 + 13) + (2 + 10) + (2 + 10));
}

TEST(PackerTest, RefusesBadRowsNamingLineAndColumn) {
    struct Case {
        std::string row;
        int column;
        std::string says;
    };
    // A missing cell is reported at the first absent column, so 6 cells point to column 7. Level 0
    // breaks min=1, while 256 already fails as a byte before max=5 matters. Differing placeholders
    // are blamed on en, with ko as the reference.
    const Case cases[] = {
        {"a\t1\t0\t0\t1,2,3\tx", 7, "6 cells"},
        {"a\t0\t0\t0\t1,2,3\tx\tx", 2, "below"},
        {"a\t256\t0\t0\t1,2,3\tx\tx", 2, "byte"},
        {"a\tone\t0\t0\t1,2,3\tx\tx", 2, "is not"},
        {"a\t1\t0\t-1\t1,2,3\tx\tx", 4, "below"},
        {"a\t1\t0\t0\t1,2\tx\tx", 5, "2 values"},
        {"a\t1\t0\t0\t1,-2,3\tx\tx", 5, "below"},
        {"a\t1\t0\t0\t0,0,0\tx\tx", 5, "no value above 0"},
        {"\t1\t0\t0\t1,2,3\tx\tx", 1, "empty"},
        {"a\t1\t0\t0\t1,2,3\t{0}\t{1}", 7, "placeholders {1}, but ko uses {0}"},
        {"a\t1\t0\t0\t1,2,3\t{0\t{0}", 6, "unclosed"},
        {"a\t1\t0\t0\t1,2,3\t}\t}", 6, "lone"},
        {"a\t1\t0\t0\t1,2,3\t\\q\tx", 6, "backslash"},
        {"a\t1\t0\t0\t1,2,3\t\xff\tx", 6, "UTF-8"},
    };
    for (const auto& c : cases) {
        try {
            Pack(kHeader + "ok\t1\t0\t0\t1,2,3\tx\tx\n" + c.row + "\n");
            ADD_FAILURE() << "accepted: " << c.row;
        } catch (const PackError& error) {
            EXPECT_EQ(error.File(), "T.tsv");
            EXPECT_EQ(error.Line(), 3) << c.row;
            EXPECT_EQ(error.Column(), c.column) << c.row << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

TEST(PackerTest, RefusesDuplicateKeysAndWrongHeaders) {
    try {
        Pack(kHeader + "a\t1\t0\t0\t1,2,3\tx\tx\na\t1\t0\t0\t1,2,3\tx\tx\n");
        ADD_FAILURE() << "duplicate accepted";
    } catch (const PackError& error) {
        // The repeat is the faulty line, and the message points back to the first use.
        EXPECT_EQ(error.Line(), 3);
        EXPECT_NE(std::string(error.what()).find("already used on line 2"), std::string::npos)
            << error.what();
    }
    try {
        Pack("key\tlevel\tgain\trate\tcost\tko\ten\n");
        ADD_FAILURE() << "wrong header accepted";
    } catch (const PackError& error) {
        EXPECT_EQ(error.Line(), 1);
        EXPECT_EQ(error.Column(), 5);
    }
}

TEST(PackerTest, RefusesBadLayouts) {
    // In order: unknown type, no type, min on a string, repeated column, a value given to unique,
    // anypositive on a single number, and no columns at all.
    for (const char* layout : {"a int33\n", "a\n", "a string min=1\n", "a int32 row\na int32\n",
                               "a float unique=2\n", "a int32 anypositive\n", "# only a comment\n"}) {
        EXPECT_THROW(packer::ParseLayout(layout, "L"), PackError) << layout;
    }
}

TEST(PackerTest, PlaceholderScan) {
    // Alignment and number formats are skipped over, {{x}} is plain text, and 0 counts once
    // although it appears twice.
    auto scan = packer::ScanPlaceholders("{0} +{1:#,##0.##}% {2,-5} {{x}} {0,3:N0}");
    EXPECT_TRUE(scan.fault.empty()) << scan.fault;
    EXPECT_EQ(scan.indices, (std::set<int>{0, 1, 2}));
    // The scanner reports a fault in its result and doesn't throw.
    for (const char* bad : {"{", "{x}", "{0", "a}b", "{0,}", "{0:{1}}"}) {
        EXPECT_FALSE(packer::ScanPlaceholders(bad).fault.empty()) << bad;
    }
}

}  // namespace
