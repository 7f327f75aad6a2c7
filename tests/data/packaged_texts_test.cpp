/*
 * Loads the packaged text table and checks it in the supported languages: one sentence word for
 * word, every row for being present and formattable, and a list of keys for being known. The
 * fixture sets the language to English, and the tests then switch it through LocaleManager, which
 * TextManager follows without a reload.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/text/format.h"
#include "framework/text/text_manager.h"
#include "framework/text/text_scripts.h"
#include "tests/support/text_fixture.h"

namespace {

using framework::LocaleManager;
using framework::SupportedLanguages;
using framework::TextManager;

class PackagedTextsTest : public testsupport::TextFixture {
protected:
    void SetUp() override {
        UseRows({}, SupportedLanguages::English);
        // Comes after UseRows and before LoadScript: it drops the rows just set, so that the load
        // reads the packaged table.
        TextManager::Instance().Reset();  // the packaged "Data/Scripts"
        TextManager::LoadScript(1.0f);
    }
};

TEST_F(PackagedTextsTest, TextsReadInEveryLanguage) {
    const std::pair<SupportedLanguages, const char*> expected[] = {
        {SupportedLanguages::Korean, "1,234,567 골드를 사용하여 마을을 업그레이드하시겠습니까?"},
        {SupportedLanguages::English, "Upgrade the village for 1,234,567 gold?"},
        {SupportedLanguages::Japanese, "1,234,567ゴールドを使って村をアップグレードしますか？"},
        {SupportedLanguages::CN_Traditional, "要花費1,234,567金幣升級村莊嗎？"},
        {SupportedLanguages::CN_Simplified, "要花费1,234,567金币升级村庄吗？"},
    };
    for (const auto& [language, text] : expected) {
        LocaleManager::ChangeLanguage(language);
        // The argument goes in as a plain integer, so the separators in 1,234,567 come from the
        // text's own format.
        EXPECT_EQ(TextManager::Get("AskVillageUpgrade", int64_t{1234567}), text);
    }
}

TEST_F(PackagedTextsTest, EveryTextFormatsInEveryLanguage) {
    // Ten arguments cover the placeholders {0} to {9}. A text asking for a higher index would fail
    // to format.
    const std::vector<engine::FormatArg> args(10, engine::FormatArg(int64_t{1234}));
    ASSERT_GT(TextManager::NumberOfTexts(), 0);
    for (int language = 0; language < framework::NumberOfLanguages; ++language) {
        LocaleManager::ChangeLanguage(static_cast<SupportedLanguages>(language));
        for (int32_t row = 0; row < TextManager::NumberOfTexts(); ++row) {
            std::string raw = TextManager::GetRaw(row);
            EXPECT_FALSE(raw.empty());
            EXPECT_NO_THROW(engine::FormatList(raw, args)) << raw;
        }
    }
}

TEST_F(PackagedTextsTest, KeysTheGameAsksFor) {
    for (const char* key :
         {"NetworkError", "AskSaveDataOverwrite", "AskReallyWantExit", "AskDoGotcha", "TowerOpened",
          "RaidOpened", "HeroOpenCondition2", "WarTowerRewardGain", "NoExistsTargetHero",
          "PetGotchaPremiumDailyTitle", "GotchaBoxDia", "RuneEffectFR", "ATT", "HP", "DoubleAttack",
          "TrippleAttack", "HeroSkillDesc11"}) {
        // Starts at -1 for every key, so that no row found for an earlier key carries over.
        int32_t index = -1;
        EXPECT_NE(TextManager::Get(index, key, {"a", "b", "c"}), "No Script") << key;
    }
}

}  // namespace
