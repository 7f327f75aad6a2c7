/*
 * Checks that preferences survive a save and a reload, and that damage to the file costs at most
 * the latest save. Tests write through one PreferenceStore and read through another on the same
 * path, so the answers come from disk and not from memory. A save leaves the new state in
 * prefs.json and the one before it in prefs.json.bak, and many tests damage one or both of these
 * and see what a new store loads.
 */
#include "engine/platform/preference_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/preferences.h"
#include "temp_folder.h"
#include "tests/support/expected_errors.h"
#include "tests/support/scoped_env.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PreferenceStore;
namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
protected:
    // The fixture does not create the profile folder, so the code under test has to.
    fs::path File() const { return m_temp.Path() / "profile" / "prefs.json"; }

    // Saves a state with "Gold" = gold.
    void SaveGold(int gold) {
        // A new store loads what is on disk and then saves over it. SaveGold(100) followed by
        // SaveGold(200) thus leaves 200 in the file and 100 in the previous copy, the starting
        // point of several tests.
        PreferenceStore store(File());
        store.SetInt("Gold", gold);
        ASSERT_TRUE(store.Save());
    }

    // Writes straight to the path, past the store's own way of saving, to put damaged content in
    // place.
    static void Overwrite(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

    // A file that cannot be read counts as empty text here.
    static std::string Content(const fs::path& file) { return engine::AtomicFile::Read(file).value_or(""); }

    enginetest::TempFolder m_temp;
};

TEST_F(PreferenceStoreTest, AllKindsRoundTripThroughTheFile) {
    {
        PreferenceStore store(File());
        EXPECT_FALSE(store.HasKey("Gold"));
        store.SetInt("Min", std::numeric_limits<int32_t>::min());
        store.SetInt("Max", std::numeric_limits<int32_t>::max());
        store.SetFloat("Volume", 0.1f);
        // JSON has no number for infinity or NaN, so these two need a form of their own in the
        // file.
        store.SetFloat("Huge", std::numeric_limits<float>::infinity());
        store.SetFloat("Odd", std::nanf(""));
        store.SetString("Name", "용사 \"ゆうしゃ\" 勇者\n😀");
        store.SetString("Empty", "");
        store.SetString("한글키", "value");
        store.SetString("Escapes", "tab\there\x01\x1f \\ \"q\" \r\n");
        // Text that is not UTF-8 is repaired when it is set, so it reads the same before the save
        // as after the reload.
        store.SetString("NotUtf8",
                        "a\xFF"
                        "b");
        // Keys are repaired the same way, so this value is found again under Key and U+FFFD.
        store.SetInt("Key\xC0", 3);
        EXPECT_EQ(store.GetString("NotUtf8"), "a\uFFFDb");
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("Min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store.GetInt("Max"), std::numeric_limits<int32_t>::max());
    // The comparison is exact: the file must carry enough digits to give back the same float.
    EXPECT_EQ(store.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(store.GetFloat("Huge"), std::numeric_limits<float>::infinity());
    // NaN is unequal even to itself, so it needs isnan.
    EXPECT_TRUE(std::isnan(store.GetFloat("Odd")));
    EXPECT_EQ(store.GetString("Name"), "용사 \"ゆうしゃ\" 勇者\n😀");
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetString("한글키"), "value");
    EXPECT_EQ(store.GetString("Escapes"), "tab\there\x01\x1f \\ \"q\" \r\n");
    EXPECT_EQ(store.GetString("NotUtf8"), "a\uFFFDb");
    EXPECT_EQ(store.GetInt("Key\uFFFD"), 3);
    EXPECT_FALSE(store.HasKey("Gone"));
    // A key keeps one kind: other kinds read as their defaults, and setting replaces the kind.
    EXPECT_EQ(store.GetInt("Volume", -1), -1);
    EXPECT_EQ(store.GetString("Max", "none"), "none");
    store.SetString("Max", "text");
    EXPECT_EQ(store.GetInt("Max", 7), 7);

    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(PreferenceStore(File()).HasKey("Name"));
}

TEST_F(PreferenceStoreTest, ValuesReachTheFileOnlyOnSave) {
    PreferenceStore store(File());
    store.SetInt("Gold", 5);
    // A second store sees only what is on disk, which is nothing before the save.
    EXPECT_FALSE(PreferenceStore(File()).HasKey("Gold"));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(File()).GetInt("Gold"), 5);
}

TEST_F(PreferenceStoreTest, FileAndFolderAreOwnerOnly) {
    SaveGold(1);
    SaveGold(2);  // the second save also keeps a previous copy
    for (const fs::path& file : {File(), fs::path(File().string() + ".bak")}) {
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
        // The mask drops the file type bits, leaving read and write for the owner and nothing for
        // others.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
    }
    struct stat folder {};
    ASSERT_EQ(::stat(File().parent_path().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

TEST_F(PreferenceStoreTest, ADamagedFileGivesBackTheLastGoodState) {
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> damages = {
        {"torn mid-write", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"emptied", [](const fs::path& f) { fs::resize_file(f, 0); }},
        {"garbage", [](const fs::path& f) { Overwrite(f, std::string("\x00\xff{{garbage", 11)); }},
        {"other JSON", [](const fs::path& f) { Overwrite(f, "{\"ints\": [1, 2]}"); }},
        {"damaged value",
         [](const fs::path& f) { Overwrite(f, "{\"format\":1,\"ints\":{\"Gold\":\"x\"}}"); }},
        {"missing", [](const fs::path& f) { fs::remove(f); }},
        {"unreadable",
         [](const fs::path& f) {
             // A folder under the file's name makes reading fail even for root, whom permission
             // bits would not stop.
             fs::remove(f);
             fs::create_directory(f);
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Clears both copies of the case before, so that an old previous copy cannot supply the
        // answer.
        fs::remove_all(File().parent_path());
        SaveGold(100);  // the last good state
        SaveGold(200);  // this write is then damaged
        damage(File());
        LogCapture log;
        PreferenceStore store(File());
        EXPECT_EQ(store.GetInt("Gold"), 100);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "previous copy"));
        fs::remove_all(File());  // undo the folder of the "unreadable" case before the next one
    }
}

TEST_F(PreferenceStoreTest, ATornFileNeverReplacesTheGoodCopy) {
    testing_support::ExpectedErrors expected{"is torn or not a preferences file"};
    SaveGold(100);
    SaveGold(200);
    fs::resize_file(File(), 3);
    {
        PreferenceStore store(File());  // falls back to 100
        store.SetInt("Gold", 300);
        ASSERT_TRUE(store.Save());  // must not keep the torn file as the previous copy
    }
    // The file held 300 and the previous copy must still hold 100. Had the save moved the torn
    // file into the previous copy, this second tear would leave nothing to load.
    fs::resize_file(File(), 3);
    EXPECT_EQ(PreferenceStore(File()).GetInt("Gold"), 100);
}

// A save writes the new state into the previous copy's file and then trades the two names: a
// crash before the trade leaves a torn previous copy, never a torn file.
TEST_F(PreferenceStoreTest, ACrashWhileWritingThePreviousCopyKeepsTheFile) {
    SaveGold(100);
    SaveGold(200);
    Overwrite(File().string() + ".bak", "{\"format\":1,\"ints\":{\"Gol");
    {
        PreferenceStore store(File());
        EXPECT_EQ(store.GetInt("Gold"), 200);
        store.SetInt("Gold", 300);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(PreferenceStore(File()).GetInt("Gold"), 300);
    // Without the file the store falls back to the previous copy. It must hold 200, the state
    // before the last save, in place of the torn text.
    fs::remove(File());
    EXPECT_EQ(PreferenceStore(File()).GetInt("Gold"), 200);
}

TEST_F(PreferenceStoreTest, AnUnfinishedWriteIsDiscarded) {
    SaveGold(100);
    // Half a state at the temporary path is what a write cut short leaves behind; opening the
    // store must neither load it nor keep it.
    Overwrite(engine::AtomicFile::TemporaryPath(File()), "{\"format\":1,\"ints\":{\"Gol");
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("Gold"), 100);
    EXPECT_FALSE(fs::exists(engine::AtomicFile::TemporaryPath(File())));
}

TEST_F(PreferenceStoreTest, BothCopiesLostStartsEmptyAndSaysSo) {
    SaveGold(100);
    SaveGold(200);
    Overwrite(File(), "x");
    Overwrite(File().string() + ".bak", "y");
    // Losing both copies is logged as an error, while falling back to a good previous copy is only
    // a warning.
    LogCapture log;
    PreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("Gold"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "lost"));
}

TEST_F(PreferenceStoreTest, AFailedSaveReportsFailure) {
    PreferenceStore store(File());
    // This has to follow the opening of the store, which removes a leftover file at this path. The
    // profile folder must also exist by now, since create_directory makes only the last level.
    fs::create_directory(engine::AtomicFile::TemporaryPath(File()));  // the temp file cannot be created
    store.SetInt("Gold", 1);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not saved"));
}

TEST_F(PreferenceStoreTest, SharedPreferencesLiveInTheDataFolder) {
    testing_support::ScopedEnv dataHome("HEROTOWN_DATA_HOME", (m_temp.Path() / "second-profile").string());
    // The shared store may still be open on another file; closing it makes the next call open one
    // under the folder just set.
    engine::Preferences::Close();
    engine::Preferences::SetString("CurrentLanguage", "Korean");
    ASSERT_TRUE(engine::Preferences::Save());
    EXPECT_EQ(engine::Preferences::DefaultFile(), m_temp.Path() / "second-profile" / "prefs.json");
    EXPECT_NE(Content(engine::Preferences::DefaultFile()).find("Korean"), std::string::npos);
    // Closing drops the values in memory, so the next read has to come from the file.
    engine::Preferences::Close();
    EXPECT_EQ(engine::Preferences::GetString("CurrentLanguage"), "Korean");
    // The temp folder goes away with the test, so the shared store must not stay open on it.
    engine::Preferences::Close();
}

}  // namespace
