#include "framework/text/text_scripts.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/support/script_table.h"

namespace {

using framework::SupportedLanguages;
using framework::TextScripts;

TextScripts::Loader Bytes(std::vector<uint8_t> bytes) {
    return [bytes](const std::string& path) -> std::optional<std::vector<uint8_t>> {
        EXPECT_EQ(path, "Data/Scripts");
        return bytes;
    };
}

TEST(TextScriptsTest, LoadsInPortions) {
    TextScripts scripts(Bytes(testsupport::ScriptTable(testsupport::NumberedRows(10))));
    scripts.LoadTo(0.5f);
    EXPECT_EQ(scripts.LoadedTexts(), 6);
    scripts.LoadTo(0.3f);  // already further on
    EXPECT_EQ(scripts.LoadedTexts(), 6);
    scripts.LoadTo(1.0f);
    EXPECT_EQ(scripts.LoadedTexts(), 10);
    scripts.LoadTo(1.0f);
    EXPECT_EQ(scripts.LoadedTexts(), 10);
    EXPECT_EQ(scripts.FindIndex("k7"), 7);
    EXPECT_EQ(scripts.GetText(SupportedLanguages::CN_Simplified, 7), "4:7");
    EXPECT_EQ(scripts.GetText(SupportedLanguages::Korean, -1), "No Script");
}

TEST(TextScriptsTest, UnknownKeysAndBadLanguagesAreLogged) {
    TextScripts scripts(Bytes(testsupport::ScriptTable(testsupport::NumberedRows(2))));
    scripts.LoadTo(1.0f);
    engine::LogCapture capture;
    EXPECT_EQ(scripts.FindIndex("nope"), -1);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Unknown Text Key : nope"));
    EXPECT_THROW(scripts.GetText(static_cast<SupportedLanguages>(7), 0), std::out_of_range);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Error During GetText.\n  lang = 7\n  index = 0"));
}

TEST(TextScriptsTest, DuplicateKeyIsDroppedAndLogged) {
    auto rows = testsupport::NumberedRows(3);
    rows[1].key = "k0";
    engine::LogCapture capture;
    TextScripts scripts(Bytes(testsupport::ScriptTable(rows)));
    scripts.LoadTo(1.0f);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Key = k0"));
    EXPECT_EQ(scripts.GetText(SupportedLanguages::English, scripts.FindIndex("k0")), "1:0");
    // Rows after a dropped one no longer match their index and are dropped too.
    EXPECT_EQ(scripts.LoadedTexts(), 1);
    scripts.LoadTo(1.0f);  // and loading again reads nothing past the end
    EXPECT_EQ(scripts.LoadedTexts(), 1);
}

}  // namespace
