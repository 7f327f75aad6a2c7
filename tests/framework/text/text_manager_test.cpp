#include "framework/text/text_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "framework/text/language_free_text.h"
#include "tests/support/expected_errors.h"
#include "tests/support/text_fixture.h"

namespace {

using framework::SupportedLanguages;
using framework::TextManager;

const std::vector<testsupport::ScriptRow> kRows = {
    {"Hello", {"안녕", "Hello", "こんにちは", "你好嗎", "你好吗"}},
    {"Gold", {"{0:#,##0} 골드", "{0:#,##0} gold", "{0:#,##0}ゴールド", "{0:#,##0}金幣", "{0:#,##0}金币"}},
    {"Two", {"{0}/{1}", "{0} of {1}", "{1}中{0}", "{1}之{0}", "{1}之{0}"}},
    {"Braces", {"{{x}}", "{{x}}", "{{x}}", "{{x}}", "{{x}}"}},
};

class TextManagerTest : public testsupport::TextFixture {};

TEST_F(TextManagerTest, NothingBeforeTheTableIsLoaded) {
    testing_support::ExpectedErrors expected{"Unknown Text Key"};
    UseRows(kRows, SupportedLanguages::English);
    EXPECT_EQ(TextManager::Get("Hello"), "No Script");
    TextManager::LoadScript(1.0f);
    EXPECT_EQ(TextManager::Get("Hello"), "Hello");
    EXPECT_EQ(TextManager::NumberOfTexts(), 4);
}

TEST_F(TextManagerTest, LooksUpAndFormatsInEachLanguage) {
    UseRows(kRows, SupportedLanguages::Korean);
    TextManager::LoadScript(1.0f);
    const std::pair<SupportedLanguages, std::array<const char*, 3>> expected[] = {
        {SupportedLanguages::Korean, {"안녕", "1,234,567 골드", "1/2"}},
        {SupportedLanguages::English, {"Hello", "1,234,567 gold", "1 of 2"}},
        {SupportedLanguages::Japanese, {"こんにちは", "1,234,567ゴールド", "2中1"}},
        {SupportedLanguages::CN_Traditional, {"你好嗎", "1,234,567金幣", "2之1"}},
        {SupportedLanguages::CN_Simplified, {"你好吗", "1,234,567金币", "2之1"}},
    };
    for (const auto& [language, texts] : expected) {
        framework::LocaleManager::ChangeLanguage(language);
        EXPECT_EQ(TextManager::locale(), language);
        EXPECT_EQ(TextManager::Get("Hello"), texts[0]);
        EXPECT_EQ(TextManager::Get("Gold", int64_t{1234567}), texts[1]);
        EXPECT_EQ(TextManager::Get("Two", {1, 2}), texts[2]);
    }
    EXPECT_EQ(TextManager::Get("Braces"), "{x}");
    EXPECT_EQ(TextManager::GetRaw(3), "{{x}}");
}

TEST_F(TextManagerTest, UnknownKeyShowsNoScriptAndLogs) {
    UseRows(kRows, SupportedLanguages::English);
    TextManager::LoadScript(1.0f);
    engine::LogCapture capture;
    EXPECT_EQ(TextManager::Get("Missing", 3), "No Script");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Unknown Text Key : Missing"));
}

TEST_F(TextManagerTest, TextThatDoesNotFitItsArgumentsRaisesKeyError) {
    UseRows(kRows, SupportedLanguages::English);
    TextManager::LoadScript(1.0f);
    try {
        TextManager::Get("Two", 1);
        FAIL() << "no error";
    } catch (const framework::TextKeyError& error) {
        EXPECT_STREQ(error.what(), "Key = Two");
        EXPECT_THROW(std::rethrow_if_nested(error), engine::FormatError);
    }
}

TEST_F(TextManagerTest, CachedIndexAndLanguageFreeText) {
    UseRows(kRows, SupportedLanguages::English);
    TextManager::LoadScript(1.0f);
    int32_t index = -1;
    EXPECT_EQ(TextManager::Get(index, "Gold", 5), "5 gold");
    EXPECT_EQ(index, 1);
    // A cached index is used as it is; the key is not searched again.
    EXPECT_EQ(TextManager::Get(index, "Other", 7), "7 gold");

    engine::LogCapture capture;
    framework::LanguageFreeText known("Hello");
    framework::LanguageFreeText unknown("Nope");
    EXPECT_EQ(known.Get(), "Hello");
    EXPECT_EQ(known.Get(), "Hello");
    EXPECT_EQ(unknown.Get(), "No Script");
    EXPECT_EQ(unknown.Get(), "No Script");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
}

class Counter : public framework::ITranslatable {
public:
    void ApplyTranslate() override { ++applied; }
    int applied = 0;
};

TEST_F(TextManagerTest, TranslatorRegistry) {
    UseRows(kRows, SupportedLanguages::English);
    TextManager& manager = TextManager::Instance();
    Counter a, b, c;
    manager.AddTranslator(5, &a);
    manager.AddTranslator(5, &b);  // taken: a stays
    int32_t autoId = manager.AddTranslator(&c);
    EXPECT_GE(autoId, TextManager::FirstAutoId);
    EXPECT_EQ(manager.AddTranslator(&c), autoId + 1);
    manager.RemoveTranslator(autoId + 1);
    manager.UpdateAllTranslators();
    EXPECT_EQ(a.applied, 1);
    EXPECT_EQ(b.applied, 0);
    EXPECT_EQ(c.applied, 1);
    manager.RemoveTranslator(5);
    EXPECT_FALSE(manager.HasTranslator(5));
    EXPECT_THROW(manager.loadDataFile(), std::logic_error);
    EXPECT_THROW(manager.parseData(), std::logic_error);
}

}  // namespace
