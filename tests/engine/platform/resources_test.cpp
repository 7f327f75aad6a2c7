/*
 * Checks that resources load by a path relative to the resource folder, that paths in any other
 * form are refused, and that the data folder follows the environment. The fixture builds a small
 * resource folder and points HEROTOWN_RESOURCES at it before each test.
 */
#include "engine/platform/resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "temp_folder.h"
#include "tests/support/scoped_env.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Root() / "Data");
        fs::create_directories(Root() / "UI");
        // The length is given because the bytes include a zero, at which a plain C string would
        // end.
        Write(Root() / "Data" / "Hero", std::string("\x01\x00\xff", 3));
        Write(Root() / "UI" / "Icon.png", "png");
        // This file lies beside the resource folder, so ../secret names something that exists, and
        // an empty result means refusal, not absence.
        Write(m_temp.Path() / "secret", "outside");
        m_resources.Set(Root().string());
    }

    fs::path Root() const { return m_temp.Path() / "resources"; }
    static void Write(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    enginetest::TempFolder m_temp;
    // Declared after the temp folder, so it is destroyed first and the variable no longer points
    // there when the folder is removed.
    testing_support::ScopedEnv m_resources{"HEROTOWN_RESOURCES", std::nullopt};
};

TEST_F(ResourcesTest, LoadsBytesByResourcePath) {
    EXPECT_EQ(Resources::Load("Data/Hero"), (std::vector<uint8_t>{0x01, 0x00, 0xff}));
    // The extension may be left out: UI/Icon finds Icon.png.
    EXPECT_EQ(Resources::LoadText("UI/Icon"), "png");
    EXPECT_EQ(Resources::LoadText("UI/Icon.png"), "png");
    EXPECT_FALSE(Resources::Load("Data/Missing").has_value());
    EXPECT_FALSE(Resources::Load("Data").has_value());  // a folder is not a resource
}

TEST_F(ResourcesTest, PathsThatLeaveTheFolderAreRefused) {
    // Data//Hero and ./Data/Hero would reach a real file, yet they are refused like the ones that
    // climb out: a path must be in its plain form, with no empty or dot parts and no backslashes.
    for (const char* path : {"../secret", "Data/../../secret", "/etc/passwd", "", "Data//Hero", "./Data/Hero",
                             "Data/", "Data\\..\\..\\secret"}) {
        engine::LogCapture log;
        EXPECT_FALSE(Resources::Load(path).has_value()) << path;
        EXPECT_FALSE(Resources::IsSafePath(path)) << path;
        // A refusal is logged as an error, and the capture is made anew for each path, so the line
        // belongs to this one.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused")) << path;
    }
}

TEST(Paths, PersistentDataFolderFollowsTheEnvironment) {
    enginetest::TempFolder temp;
    testing_support::ScopedEnv own("HEROTOWN_DATA_HOME", std::nullopt);
    testing_support::ScopedEnv xdg("XDG_DATA_HOME", (temp.Path() / "xdg").string());
    testing_support::ScopedEnv home("HOME", (temp.Path() / "home").string());
    EXPECT_EQ(engine::Paths::PersistentDataPath(), temp.Path() / "xdg" / "herotown");
    EXPECT_TRUE(fs::is_directory(temp.Path() / "xdg" / "herotown"));
    // Asking for the path also creates the folder, open to its owner alone.
    EXPECT_EQ(fs::status(temp.Path() / "xdg" / "herotown").permissions() & fs::perms::all,
              fs::perms::owner_all);

    xdg.Set(std::nullopt);
    // Without XDG_DATA_HOME the folder falls back to .local/share under HOME.
    EXPECT_EQ(engine::Paths::PersistentDataPath(), temp.Path() / "home" / ".local" / "share" / "herotown");

    own.Set((temp.Path() / "profile2").string());
    // HEROTOWN_DATA_HOME outranks HOME and is used as it stands, with no herotown folder added.
    EXPECT_EQ(engine::Paths::PersistentDataPath(), temp.Path() / "profile2");
}

}  // namespace
