#pragma once
// The two font names the game's labels draw with, "NotoSansCJK" and "BMDOHYEON_TTF", are names
// of faces of the CJK font collection chosen by language: Korean and English take the Korean
// face, Japanese the Japanese one and each Chinese script its own, so Han characters show in the
// forms the player reads. Apply moves both names to the language's face; labels drawn with them
// then need a redraw.

#include <string>

#include "framework/text/supported_languages.h"

namespace framework {

class LanguageFonts {
public:
    // The registered face the two names stand for in that language ("NotoSansCJK-JP", ...).
    static std::string FaceFor(SupportedLanguages language);
    // Points both names at the language's face; false when the face is not registered (the CJK
    // collection was not found), in which case the names stay as they were.
    static bool Apply(SupportedLanguages language);
};

}  // namespace framework
