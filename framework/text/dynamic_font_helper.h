#pragma once
// Gives the label on its object the font of the current language. Every helper registers itself
// when it starts and unregisters when destroyed; ChangeFont sets the font of every registered
// label not marked DoNotChangeFont: "NotoSansCJK" for Japanese and both Chinese, "BMDOHYEON_TTF"
// for Korean and English.

#include <string_view>
#include <vector>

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

    // Set where the label is designed: keep the label's own font.
    bool DoNotChangeFont = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static inline std::vector<DynamicFontHelper*> s_helpers;
    bool m_registered = false;
};

}  // namespace framework
