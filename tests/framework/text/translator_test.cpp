#include "framework/text/translator.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "framework/text/dynamic_font_helper.h"
#include "tests/support/text_fixture.h"

namespace {

using framework::LocaleManager;
using framework::SupportedLanguages;

class TestLabel : public engine::Behaviour, public framework::ITextLabel {
public:
    void SetText(std::string text) override { m_text = std::move(text); }
    const std::string& Text() const override { return m_text; }
    void SetFont(std::string_view font) override { this->font = std::string(font); }
    void MarkAsChanged() override { ++changes; }

    std::string font = "designer's font";
    int changes = 0;

private:
    std::string m_text;
};

const std::vector<testsupport::ScriptRow> kRows = {
    {"Title", {"영웅", "Heroes", "英雄たち", "英雄們", "英雄们"}},
    {"Other", {"기타", "Other", "その他", "其他", "其他"}},
};

class TranslatorTest : public testsupport::TextFixture {
protected:
    engine::Runtime runtime;
};

TEST_F(TranslatorTest, ShowsItsTextAndFollowsTheLanguage) {
    UseRows(kRows, SupportedLanguages::English);
    framework::TextManager::LoadScript(1.0f);
    auto* object = engine::GameObject::Create("Label");
    auto* label = object->AddComponent<TestLabel>();
    auto* translator = object->AddComponent<framework::Translator>("  Title ");
    object->AddComponent<framework::DynamicFontHelper>();
    auto* fixed = engine::GameObject::Create("Fixed");
    auto* fixedLabel = fixed->AddComponent<TestLabel>();
    fixed->AddComponent<framework::DynamicFontHelper>()->DoNotChangeFont = true;
    EXPECT_FALSE(translator->IsApplied());

    runtime.Tick(0.016f);
    EXPECT_TRUE(translator->IsApplied());
    EXPECT_EQ(translator->TextKey, "Title");
    EXPECT_EQ(label->Text(), "Heroes");
    EXPECT_TRUE(framework::TextManager::Instance().HasTranslator(translator->TranslatorId()));
    EXPECT_EQ(label->font, "BMDOHYEON_TTF");  // the helper applies the language's font at its start
    EXPECT_EQ(label->changes, 1);

    LocaleManager::ChangeLanguage(SupportedLanguages::Japanese);
    EXPECT_EQ(label->Text(), "英雄たち");
    EXPECT_EQ(label->font, "NotoSansCJK");
    EXPECT_EQ(label->changes, 2);
    EXPECT_EQ(fixedLabel->font, "designer's font");

    LocaleManager::ChangeLanguage(SupportedLanguages::Japanese);  // no change: nothing refreshed
    EXPECT_EQ(label->changes, 2);
    LocaleManager::ChangeLanguage(SupportedLanguages::Korean);
    EXPECT_EQ(label->font, "BMDOHYEON_TTF");
    EXPECT_EQ(label->Text(), "영웅");

    label->SetText("changed by hand");
    translator->ChangeKey(" Title\t");  // the same key once trimmed
    EXPECT_EQ(label->Text(), "changed by hand");
    translator->ChangeKey("Other");
    EXPECT_EQ(label->Text(), "기타");

    // A label destroyed before its translator is no longer written to.
    engine::Destroy(label);
    runtime.Tick(0.016f);
    LocaleManager::ChangeLanguage(SupportedLanguages::English);

    int32_t id = translator->TranslatorId();
    engine::Destroy(object);
    runtime.Tick(0.016f);
    EXPECT_FALSE(framework::TextManager::Instance().HasTranslator(id));
}

}  // namespace
