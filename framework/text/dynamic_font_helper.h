#pragma once
// Gives a text label the font of the current language: "NotoSansCJK" for Japanese and both
// Chinese scripts, "BMDOHYEON_TTF" for Korean, English and anything else. A helper with a label
// (the one on its object, or the one given to Setup) registers itself on its first frame and
// applies the font; it unregisters when destroyed. ChangeFont, run after a language change,
// points the two names at the language's face (LanguageFonts) and applies the font to every
// registered label not marked DoNotChangeFont.

#include <cstdint>
#include <map>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "framework/text/supported_languages.h"
#include "framework/text/text_label.h"

namespace framework {

class DynamicFontHelper : public engine::Behaviour {
public:
    static constexpr std::string_view CjkFont = "NotoSansCJK";
    static constexpr std::string_view HangulLatinFont = "BMDOHYEON_TTF";

    static void ChangeFont();
    static std::string_view FontFor(SupportedLanguages language);
    // The number of registered helpers.
    static size_t Registered() { return m_dict.size(); }

    // Takes the label, registers and applies the font (a helper already registered only
    // switches to the new label).
    void Setup(ITextLabel* label);

    // Set where the label is designed: keep the label's own font.
    bool DoNotChangeFont = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The two names are pointed at the current language's face once, on first need.
    static void EnsureFonts();
    void Apply();
    ITextLabel* Label() const;

    static inline int32_t Id = 0;
    static inline std::map<int32_t, DynamicFontHelper*> m_dict;
    static inline bool m_fontsLoaded = false;
    int32_t m_id = -1;
    ITextLabel* m_Label = nullptr;
    engine::Ref<engine::Object> m_labelObject;
    bool m_labelIsObject = false;
};

}  // namespace framework
