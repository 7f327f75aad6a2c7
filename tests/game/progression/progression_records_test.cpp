// The saved forms of the package, achievement and buff records where versions or layouts matter.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/game/session/known_save_state.h"

namespace {

using framework::MemoryStream;

class ProgressionRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        known_save_state::Fill();
    }
};

TEST_F(ProgressionRecordsTest, PackagesSaveTheirPayloadsBitsAndDayMarkersAndLoadThemBack) {
    game::PackageStatus& packages = game::PackageStatus::Instance();
    MemoryStream stream;
    packages.Save(stream);
    const std::vector<uint8_t>& bytes = stream.Bytes();
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4),
              (std::vector<uint8_t>{0x6B, 0xAE, 0xC7, 0x9A}));
    // count, two (key, text) pairs, the bit word, seven markers, no granted purchases
    EXPECT_EQ(bytes.size(), 8u + 4u + (4u + 4u + 6u) + (4u + 4u + 4u) + 8u + 7u * 4u + 4u);
    const std::vector<uint8_t> saved = bytes;

    stream.SetPosition(0);
    packages.Initialize();
    packages.Load(stream);
    EXPECT_EQ(packages.GetIAPPayload(18), "hero:3");
    EXPECT_EQ(packages.GetIAPPayload(34), "skin");
    EXPECT_TRUE(packages.ConsumeMarker(game::ProductTypes::IAPTouchGoldPackage1)->IsSet());
    EXPECT_FALSE(packages.ConsumeMarker(game::ProductTypes::IAPTouchGoldPackage2)->IsSet());
    EXPECT_FALSE(packages.ConsumeMarker(game::ProductTypes::IAPSkinEvent));
    MemoryStream again;
    packages.Save(again);
    EXPECT_EQ(again.Bytes(), saved);

    MemoryStream beforeGrants;
    packages.SaveAsVersion(beforeGrants, game::PackageStatus::GrantedPurchasesVersion - 1);
    EXPECT_EQ(beforeGrants.Length(), saved.size() - 4);
    MemoryStream old;
    packages.SaveAsVersion(old, 0);
    EXPECT_EQ(old.Length(), beforeGrants.Length() - 4);
}

TEST_F(ProgressionRecordsTest, AchievementsResetOnlyTheirLevelsAndOldOnesHaveNoPetCombines) {
    game::AchievementStatus& achievements = game::AchievementStatus::Instance();
    MemoryStream old;
    achievements.SaveAsVersion(old, 0);
    EXPECT_EQ(old.Length(), 8u + 22u * 4u);
    old.SetPosition(0);
    achievements.Load(old);
    EXPECT_EQ(achievements.PetCombine.Value(), 3) << "a field the record does not hold is not read";
    achievements.Reset();
    EXPECT_EQ(achievements.m_levels[9].Value(), 0);
    EXPECT_EQ(achievements.TouchGoldCount.Value(), 500);

    MemoryStream buffs;
    game::BuffStatus::Instance().Save(buffs);
    EXPECT_EQ(buffs.Length(), 8u + 6u * 8u);
}

}  // namespace
