#include <gtest/gtest.h>

#include "framework/data/data_file_error.h"
#include "tests/support/expected_errors.h"
#include "tests/support/game_table_readers.h"

namespace {

// A row count of 268,435,455 in a table of four bytes: read at its word, it would have the
// readers size gigabytes of rows.
const std::vector<uint8_t> kCountBeyondItsBytes = {0xff, 0xff, 0xff, 0x0f};

TEST(CorruptTables, ARowCountBeyondTheBytesRaisesTheTableErrorInEveryReader) {
    testing_support::ExpectedErrors expected{"rows cannot fit in 0 bytes"};
    for (const testing_support::GameTableReader& reader : testing_support::GameTableReaders()) {
        if (reader.raises) {
            EXPECT_THROW(reader.read(kCountBeyondItsBytes), framework::DataFileError) << reader.table;
        } else {
            EXPECT_NO_THROW(reader.read(kCountBeyondItsBytes))
                << reader.table << " logs it and holds no rows";
        }
    }
}

TEST(CorruptTables, AFixedSizeTableMustHoldWholeRowsForItsCount) {
    std::vector<uint8_t> oneShortRow = {1, 0, 0, 0};
    oneShortRow.resize(4 + game::HeroSkillDetail::RowSize - 1);
    game::HeroSkillDetail detail(testing_support::BytesLoader(oneShortRow));
    EXPECT_THROW(detail.Prepare(), framework::DataFileError);
}

}  // namespace
