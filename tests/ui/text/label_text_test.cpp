// Texts and fonts that reach real labels: a language change re-translates and re-fonts a label
// that is showing, and the two font names take the language's own face.
#include "ui/text/label_text.h"

#include <gtest/gtest.h>

#include "engine/render/font_library.h"
#include "framework/text/language_fonts.h"
#include "tests/ui/popup_fixture.h"

namespace {

using framework::LocaleManager;
using framework::SupportedLanguages;
using uitest::PopupFixture;

class LabelTextTest : public PopupFixture {};

TEST_F(LabelTextTest, ALanguageChangeRetranslatesAndRefontsALiveLabel) {
    ui::LabelSpec spec;
    spec.name = "Caption";
    spec.textKey = "Cancel";
    engine::Label* label = ui::MakeLabel(root, spec);
    Frame();
    EXPECT_EQ(label->Text(), "Cancel");
    EXPECT_EQ(label->Font(), "BMDOHYEON_TTF");
    renderer.ClearDraws();
    engine::UICamera::RenderAll(renderer);
    const int renders = label->RenderCount();

    const struct {
        SupportedLanguages language;
        const char* text;
        const char* font;
    } cases[] = {
        {SupportedLanguages::Japanese, "キャンセル", "NotoSansCJK"},
        {SupportedLanguages::CN_Traditional, "取消", "NotoSansCJK"},
        {SupportedLanguages::Korean, "취소", "BMDOHYEON_TTF"},
    };
    for (const auto& c : cases) {
        LocaleManager::ChangeLanguage(c.language);
        EXPECT_EQ(label->Text(), c.text);
        EXPECT_EQ(label->Font(), c.font);
        const std::string face = framework::LanguageFonts::FaceFor(c.language);
        if (engine::FontLibrary::IsRegistered(face)) {
            // The name the label draws with is now the language's face.
            EXPECT_EQ(engine::FontLibrary::Get(c.font, 24), engine::FontLibrary::Get(face, 24));
        }
    }
    renderer.ClearDraws();
    engine::UICamera::RenderAll(renderer);
    EXPECT_GT(label->RenderCount(), renders);  // drawn again in the new font
}

}  // namespace
