/*
 * Keeps a static map from id to helper and hands each helper's label the font name for the current
 * language. Start and outside callers meet in Setup, which has the font names pointed at a face
 * before it registers the helper and applies the font. ChangeFont repeats the same two steps for
 * the registered helpers, faces first and labels second.
 */
#include "framework/text/dynamic_font_helper.h"

#include <string>
#include <vector>

#include "framework/text/language_fonts.h"
#include "framework/text/locale_manager.h"

namespace framework {

std::string_view DynamicFontHelper::FontFor(SupportedLanguages language) {
    switch (language) {
        case SupportedLanguages::Japanese:
        case SupportedLanguages::CN_Traditional:
        case SupportedLanguages::CN_Simplified:
            return CjkFont;
        default:
            return HangulLatinFont;
    }
}

void DynamicFontHelper::EnsureFonts() {
    if (!m_fontsLoaded) {
        // A failed attempt leaves the flag false, so the next Setup tries again.
        m_fontsLoaded = LanguageFonts::Apply(LocaleManager::CurrentLanguage());
    }
}

void DynamicFontHelper::ChangeFont() {
    m_fontsLoaded = LanguageFonts::Apply(LocaleManager::CurrentLanguage());
    // A label may destroy helpers while it redraws; walk a copy of the ids.
    std::vector<int32_t> ids;
    for (const auto& entry : m_dict) {
        ids.push_back(entry.first);
    }
    for (int32_t id : ids) {
        if (auto it = m_dict.find(id); it != m_dict.end()) {
            it->second->Apply();
        }
    }
}

ITextLabel* DynamicFontHelper::Label() const {
    // m_Label is a raw pointer; when the label is also an engine object, the reference beside it
    // tells whether it still exists.
    if (m_labelIsObject && !m_labelObject) {
        return nullptr;
    }
    return m_Label;
}

void DynamicFontHelper::Apply() {
    ITextLabel* label = Label();
    if (label == nullptr || DoNotChangeFont) {
        return;
    }
    label->SetFont(FontFor(LocaleManager::CurrentLanguage()));
    label->MarkAsChanged();
}

void DynamicFontHelper::Setup(ITextLabel* label) {
    EnsureFonts();
    m_Label = label;
    auto* object = dynamic_cast<engine::Object*>(label);
    m_labelObject = object;
    m_labelIsObject = object != nullptr;
    if (label == nullptr) {
        return;
    }
    // A second Setup keeps the id, so a helper has at most one entry in the map.
    if (m_id < 0) {
        m_id = Id++;
        m_dict.emplace(m_id, this);
    }
    Apply();
}

void DynamicFontHelper::Start() {
    // A label given to Setup before the first frame wins over one found on the object.
    Setup(m_Label != nullptr ? Label() : GetComponent<ITextLabel>());
}

void DynamicFontHelper::OnDestroy() {
    if (m_id >= 0) {
        m_dict.erase(m_id);
        m_id = -1;
    }
}

}  // namespace framework
