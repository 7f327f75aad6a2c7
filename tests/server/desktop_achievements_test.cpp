// The desktop game services keep the achievements reported to them in the data folder.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "framework/session/desktop_game_services.h"
#include "framework/session/social_manager.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(DesktopAchievements, ReportsAreKeptWithTheirHighestProgressAcrossClients) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    testing_support::TempFolder config;
    testing_support::TempFolder data;
    auto services = std::make_shared<framework::DesktopGameServices>(config.Path(), data.Path());
    // Before any report the result is an empty JSON object and not null.
    EXPECT_EQ(services->ReportedAchievements(), nlohmann::json::object());
    framework::SocialManager::UseClient(services);
    // Goes through the static manager, while the next two reports go to the service directly; all
    // three reach the same object.
    framework::SocialManager::ReportAchievement("herotown.boss_kill.1", 100.0);
    services->ReportAchievement("herotown.rune_combine.1", 40.0);
    services->ReportAchievement("herotown.rune_combine.1", 20.0);  // progress never goes back
    // The manager is static and would otherwise hold on to this client after the test.
    framework::SocialManager::UseClient(nullptr);

    // A second object over the same folders knows only what was stored. Of 40 and then 20, the 40
    // must come back.
    framework::DesktopGameServices later(config.Path(), data.Path());
    EXPECT_EQ(later.ReportedAchievements(),
              (nlohmann::json{{"herotown.boss_kill.1", 100.0}, {"herotown.rune_combine.1", 40.0}}));
}

}  // namespace
