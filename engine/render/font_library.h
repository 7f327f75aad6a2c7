#pragma once
// Fonts by name. A name stands for a font file and a face inside it (the CJK collection holds
// one face per region, so Han characters take the Japanese, Korean, simplified or traditional
// forms); each face is opened once an outline width, on first use, and kept.
//
// Registered from the start, when the CJK collection is found: "NotoSansCJK-JP", "-KR", "-SC",
// "-TC" and "Default" (the Korean face, which also covers Latin text).

#include <optional>
#include <string>
#include <string_view>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Faces of the CJK font collection, by their index in the file.
enum class CjkFace { Japanese = 0, Korean = 1, SimplifiedChinese = 2, TraditionalChinese = 3 };

// The registered name of a face of the CJK collection ("NotoSansCJK-KR", ...).
std::string CjkFontName(CjkFace face);

class FontLibrary {
public:
    // Where the CJK collection lives: the HEROTOWN_CJK_FONT setting when set, else the first of
    // the usual system places that exists; none when it is nowhere.
    static std::optional<std::string> FindCjkFontFile();

    static void Register(std::string_view name, std::string path, int faceIndex);
    // Makes name another name for an already registered font, now and for every later Get (a name
    // may be moved to another face at any time; labels using it redraw when marked changed);
    // false when target is unknown.
    static bool Alias(std::string_view name, std::string_view target);
    static bool IsRegistered(std::string_view name);

    // The font at the size (pixels) with the outline width; null when the name is unknown or the
    // file cannot be opened (logged once per name). Sizes share two opened fonts a face and
    // outline: the font is at this size until a Get of its face and outline at two other sizes.
    static TTF_Font* Get(std::string_view name, int size, int outline = 0);
    // Whether Get would find the font open at that size, making nothing.
    static bool IsOpen(std::string_view name, int size, int outline = 0);

    // Closes every opened font (registrations stay).
    static void CloseAll();
};

}  // namespace engine
