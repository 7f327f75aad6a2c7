/*
 * Reads the built skill table through the game's own DataFile reader and checks that its 60 rows
 * are numbered in order and never repeat a pair of type and tier.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "framework/data/data_file.h"

namespace {

// The packaged tables as the build wrote them.
std::optional<std::vector<uint8_t>> PackagedBytes(const std::string& path) {
    // Without the variable, the path is taken relative to the working directory. A file that can't
    // be opened gives no bytes.
    const char* root = std::getenv("HEROTOWN_RESOURCES");
    std::ifstream in(std::filesystem::path(root ? root : "resources") / path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The hero skill table in its row layout: ten int32 columns.
class SkillRows : public framework::DataFile {
public:
    SkillRows() : DataFile("Data/Skill", PackagedBytes) {}
    void readRow(framework::RowReader& reader, bool) override { rows.push_back(reader.getIntArray(10)); }
    std::vector<std::vector<int32_t>> rows;
};

TEST(PackagedTablesTest, SkillTableHoldsEveryTypeAndTierOnce) {
    SkillRows table;
    ASSERT_EQ(table.Length(), 60);
    // Going to the last row makes the reader pass through the rows, and readRow collects them.
    table.gotoRow(table.Length() - 1);
    std::set<std::pair<int32_t, int32_t>> seen;
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const auto& row = table.rows[i];
        EXPECT_EQ(row[0], static_cast<int32_t>(i));
        EXPECT_TRUE(seen.emplace(row[1], row[2]).second) << "type " << row[1] << " tier " << row[2];
        EXPECT_GT(row[3] + row[4] + row[5], 0);
    }
    // Also shows that all 60 rows were collected, which the loop alone would not.
    EXPECT_EQ(seen.size(), 60u);
}

}  // namespace
