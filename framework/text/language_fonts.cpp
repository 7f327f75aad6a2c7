/*
 * Chooses the face for a language and points both label font names at it. The two names share one
 * face, so the glyph forms are the same whichever name a label uses.
 */
#include "framework/text/language_fonts.h"

#include "engine/render/font_library.h"
#include "framework/text/dynamic_font_helper.h"

namespace framework {

std::string LanguageFonts::FaceFor(SupportedLanguages language) {
    switch (language) {
        case SupportedLanguages::Japanese:
            return engine::CjkFontName(engine::CjkFace::Japanese);
        case SupportedLanguages::CN_Traditional:
            return engine::CjkFontName(engine::CjkFace::TraditionalChinese);
        case SupportedLanguages::CN_Simplified:
            return engine::CjkFontName(engine::CjkFace::SimplifiedChinese);
        // Korean, English and values outside the five all end here.
        default:
            return engine::CjkFontName(engine::CjkFace::Korean);
    }
}

bool LanguageFonts::Apply(SupportedLanguages language) {
    const std::string face = FaceFor(language);
    // The second name is moved only after the first one succeeded.
    return engine::FontLibrary::Alias(DynamicFontHelper::CjkFont, face) &&
           engine::FontLibrary::Alias(DynamicFontHelper::HangulLatinFont, face);
}

}  // namespace framework
