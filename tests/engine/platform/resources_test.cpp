#include "engine/platform/resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Root() / "Data");
        fs::create_directories(Root() / "UI");
        Write(Root() / "Data" / "Hero", std::string("\x01\x00\xff", 3));
        Write(Root() / "UI" / "Icon.png", "png");
        Write(m_temp.Path() / "secret", "outside");
        ::setenv("HEROTOWN_RESOURCES", Root().c_str(), 1);
    }
    void TearDown() override { ::unsetenv("HEROTOWN_RESOURCES"); }

    fs::path Root() const { return m_temp.Path() / "resources"; }
    static void Write(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    enginetest::TempFolder m_temp;
};

TEST_F(ResourcesTest, LoadsBytesByResourcePath) {
    EXPECT_EQ(Resources::Load("Data/Hero"), (std::vector<uint8_t>{0x01, 0x00, 0xff}));
    EXPECT_EQ(Resources::LoadText("UI/Icon"), "png");
    EXPECT_EQ(Resources::LoadText("UI/Icon.png"), "png");
    EXPECT_FALSE(Resources::Load("Data/Missing").has_value());
    EXPECT_FALSE(Resources::Load("Data").has_value());  // a folder is not a resource
}

TEST_F(ResourcesTest, PathsThatLeaveTheFolderAreRefused) {
    for (const char* path : {"../secret", "Data/../../secret", "/etc/passwd", "", "Data//Hero", "./Data/Hero",
                             "Data/", "Data\\..\\..\\secret"}) {
        engine::LogCapture log;
        EXPECT_FALSE(Resources::Load(path).has_value()) << path;
        EXPECT_FALSE(Resources::IsSafePath(path)) << path;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused")) << path;
    }
}

TEST(Paths, PersistentDataFolderFollowsTheEnvironment) {
    enginetest::TempFolder temp;
    ::unsetenv("HEROTOWN_DATA_HOME");
    ::setenv("XDG_DATA_HOME", (temp.Path() / "xdg").c_str(), 1);
    EXPECT_EQ(engine::Paths::PersistentDataPath(), temp.Path() / "xdg" / "herotown");
    EXPECT_TRUE(fs::is_directory(temp.Path() / "xdg" / "herotown"));
    EXPECT_EQ(fs::status(temp.Path() / "xdg" / "herotown").permissions() & fs::perms::all,
              fs::perms::owner_all);

    ::unsetenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", (temp.Path() / "home").c_str(), 1);
    EXPECT_EQ(engine::Paths::PersistentDataPath(), temp.Path() / "home" / ".local" / "share" / "herotown");

    ::setenv("HEROTOWN_DATA_HOME", (temp.Path() / "profile2").c_str(), 1);
    EXPECT_EQ(engine::Paths::PersistentDataPath(), temp.Path() / "profile2");
    ::unsetenv("HEROTOWN_DATA_HOME");
    ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
