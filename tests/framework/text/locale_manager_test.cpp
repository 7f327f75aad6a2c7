#include "framework/text/locale_manager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "tests/support/scoped_env.h"
#include "tests/support/text_fixture.h"

namespace {

using framework::LocaleManager;
using framework::SupportedLanguages;

class Counter : public framework::ITranslatable {
public:
    void ApplyTranslate() override { ++applied; }
    int applied = 0;
};

class LocaleManagerTest : public testsupport::TextFixture {
protected:
    void Start(const char* systemLocale) {
        UseRows({}, std::nullopt);
        m_systemLocale.Set(systemLocale);
        framework::TextManager::Instance().AddTranslator(&counter);
    }
    int32_t Stored() { return engine::Preferences::GetInt(LocaleManager::PreferenceKey, -100); }

    Counter counter;
    testing_support::ScopedEnv m_systemLocale{"LC_ALL", std::nullopt};
};

TEST_F(LocaleManagerTest, FirstRunTakesTheSystemLanguage) {
    const std::pair<const char*, SupportedLanguages> cases[] = {
        {"zh", SupportedLanguages::English},
        {"ko_KR.UTF-8", SupportedLanguages::Korean},
        {"zh_TW.UTF-8", SupportedLanguages::CN_Traditional},
        {"fr_FR.UTF-8", SupportedLanguages::English},
    };
    for (const auto& [locale, language] : cases) {
        Start(locale);
        EXPECT_EQ(LocaleManager::CurrentLanguage(), language) << locale;
        EXPECT_EQ(Stored(), static_cast<int32_t>(language));
        EXPECT_EQ(LocaleManager::CurrentLanguage(), language);
        EXPECT_EQ(counter.applied, 1) << "refreshed once";
        counter.applied = 0;
    }
}

TEST_F(LocaleManagerTest, StoredChoiceWinsWithoutRefreshing) {
    Start("ko_KR.UTF-8");
    engine::Preferences::SetInt(LocaleManager::PreferenceKey, 2);
    EXPECT_EQ(LocaleManager::CurrentLanguage(), SupportedLanguages::Japanese);
    EXPECT_EQ(counter.applied, 0);
}

TEST_F(LocaleManagerTest, StoredValueOutsideTheFiveFallsBackToEnglish) {
    Start("ja_JP.UTF-8");
    engine::Preferences::SetInt(LocaleManager::PreferenceKey, 9);
    engine::LogCapture capture;
    EXPECT_EQ(LocaleManager::CurrentLanguage(), SupportedLanguages::English);
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

TEST_F(LocaleManagerTest, ChangingToTheSameLanguageOnlyStoresIt) {
    Start("en_US.UTF-8");
    LocaleManager::ChangeLanguage(SupportedLanguages::CN_Simplified);
    EXPECT_EQ(counter.applied, 1);
    engine::Preferences::DeleteKey(LocaleManager::PreferenceKey);
    LocaleManager::ChangeLanguage(SupportedLanguages::CN_Simplified);
    EXPECT_EQ(Stored(), 4);
    EXPECT_EQ(counter.applied, 1);
}

}  // namespace
