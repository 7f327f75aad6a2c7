/*
 * Passes text, font and change calls on to the label on the same object, and builds such labels
 * with their helpers. Without a label the calls do nothing and the text reads as empty.
 */
#include "ui/text/label_text.h"

#include "framework/text/dynamic_font_helper.h"
#include "framework/text/locale_manager.h"
#include "framework/text/translator.h"

namespace ui {

namespace {
const std::string kNoText;
}

void LabelText::Awake() {
    m_label = GetComponent<engine::Label>();
}

engine::Label* LabelText::Target() const {
    // The fallback serves calls that come before Awake has stored the label.
    return m_label ? m_label.Get() : GetComponent<engine::Label>();
}

void LabelText::SetText(std::string text) {
    if (engine::Label* label = Target()) {
        label->SetText(text);
    }
}

const std::string& LabelText::Text() const {
    engine::Label* label = Target();
    // Text returns a reference, so the case without a label needs a string that outlives the call.
    return label != nullptr ? label->Text() : kNoText;
}

void LabelText::SetFont(std::string_view fontResource) {
    if (engine::Label* label = Target()) {
        label->SetFont(std::string(fontResource));
    }
}

void LabelText::MarkAsChanged() {
    if (engine::Label* label = Target()) {
        label->MarkAsChanged();
    }
}

engine::Label* MakeLabel(engine::GameObject* parent, const LabelSpec& spec) {
    auto* object = engine::GameObject::Create(spec.name, parent);
    object->transform()->SetLocalPosition({spec.x, spec.y, 0});
    auto* label = object->AddComponent<engine::Label>();
    label->SetDimensions(spec.width, spec.height);
    label->SetFontSize(spec.fontSize);
    label->SetDepth(spec.depth);
    label->SetColor(spec.color);
    label->overflow = spec.overflow;
    label->SetFont(
        std::string(framework::DynamicFontHelper::FontFor(framework::LocaleManager::CurrentLanguage())));
    // The adapter goes on before the font helper and the translator, which drive the label through
    // it.
    object->AddComponent<LabelText>();
    object->AddComponent<framework::DynamicFontHelper>();
    if (!spec.textKey.empty()) {
        object->AddComponent<framework::Translator>(spec.textKey);
    }
    return label;
}

}  // namespace ui
