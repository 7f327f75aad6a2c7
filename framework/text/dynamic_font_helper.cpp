#include "framework/text/dynamic_font_helper.h"

#include <algorithm>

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

void DynamicFontHelper::ChangeFont() {
    std::string_view font = FontFor(LocaleManager::CurrentLanguage());
    for (DynamicFontHelper* helper : s_helpers) {
        if (helper->DoNotChangeFont) {
            continue;
        }
        if (auto* label = helper->GetComponent<ITextLabel>()) {
            label->SetFont(font);
            label->MarkAsChanged();
        }
    }
}

void DynamicFontHelper::Start() {
    s_helpers.push_back(this);
    m_registered = true;
}

void DynamicFontHelper::OnDestroy() {
    if (m_registered) {
        s_helpers.erase(std::remove(s_helpers.begin(), s_helpers.end(), this), s_helpers.end());
        m_registered = false;
    }
}

}  // namespace framework
