/*
 * Checks that CombineTranslateString looks up each part starting with a backtick as a text key and
 * joins the other parts unchanged.
 */
#include <gtest/gtest.h>

#include "framework/util/util.h"
#include "tests/support/text_fixture.h"

namespace {

using framework::SupportedLanguages;
using framework::TextManager;
using framework::Util;

class CombineTranslateStringTest : public testsupport::TextFixture {};

TEST_F(CombineTranslateStringTest, BacktickTextsAreKeysOthersStay) {
    UseRows({{"Title", {"제목", "Title", "タイトル", "標題", "标题"}},
             {"Level", {"레벨", "Level", "レベル", "等級", "等级"}}},
            SupportedLanguages::Korean);
    TextManager::LoadScript(1.0f);
    EXPECT_EQ(Util::CombineTranslateString("`Title", {": ", "`Level", " 3"}), "제목: 레벨 3");
    // A backtick inside a part is ordinary text; only a leading one marks a key.
    EXPECT_EQ(Util::CombineTranslateString("Title", {"x`Level"}), "Titlex`Level");
    // The language change takes effect without loading the script again.
    framework::LocaleManager::ChangeLanguage(SupportedLanguages::English);
    EXPECT_EQ(Util::CombineTranslateString("`Title", {}), "Title");
}

}  // namespace
