#include "engine/render/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/log.h"

namespace engine {

namespace {

struct FontSource {
    std::string path;
    int faceIndex = 0;
};

// Sizes kept open for each face and outline. Two, since a size change empties the font's
// glyph cache: the battles' damage numbers come in two sizes, which took turns every frame.
constexpr size_t kSizesKept = 2;

struct OpenedFont {
    TTF_Font* font = nullptr;
    int size = 0;
};

// Orders opened fonts' keys and finds one by a view of its path, so that a lookup makes no
// string (tuples of different element types do not compare on every standard library).
struct OpenedKeyLess {
    using is_transparent = void;
    using View = std::tuple<std::string_view, int, int>;
    static View AsView(const std::tuple<std::string, int, int>& key) {
        return View(std::get<0>(key), std::get<1>(key), std::get<2>(key));
    }
    static const View& AsView(const View& key) { return key; }
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        return AsView(a) < AsView(b);
    }
};

struct Library {
    ~Library() {
        // Fonts close before the program ends, so their memory is accounted for.
        for (auto& [key, fonts] : opened) {
            for (const OpenedFont& entry : fonts) {
                TTF_CloseFont(entry.font);
            }
        }
        if (TTF_WasInit() > 0) {
            TTF_Quit();
        }
    }
    std::map<std::string, FontSource, std::less<>> sources;
    // Opened fonts by file, face and outline (the size used last first), so that names sharing a
    // face share its fonts and a name moved to another face (an alias) opens that face. A few
    // fonts serve every size: a face of the CJK collection costs megabytes (2.7) to open, so
    // each size opened anew would cost that again. Get sets the size asked for on the font used
    // longest ago when none is at that size.
    std::map<std::tuple<std::string, int, int>, std::vector<OpenedFont>, OpenedKeyLess> opened;
    std::set<std::string, std::less<>> failed;
    bool defaultsDone = false;
};

Library& Lib() {
    static Library library;
    return library;
}

void EnsureDefaults() {
    Library& lib = Lib();
    if (lib.defaultsDone) {
        return;
    }
    lib.defaultsDone = true;
    auto path = FontLibrary::FindCjkFontFile();
    if (!path) {
        Log::Warning("fonts: the CJK font collection was not found; set HEROTOWN_CJK_FONT");
        return;
    }
    for (CjkFace face :
         {CjkFace::Japanese, CjkFace::Korean, CjkFace::SimplifiedChinese, CjkFace::TraditionalChinese}) {
        lib.sources.emplace(CjkFontName(face), FontSource{*path, static_cast<int>(face)});
    }
    lib.sources.emplace("Default", FontSource{*path, static_cast<int>(CjkFace::Korean)});
}

bool EnsureTtf() {
    if (TTF_WasInit() > 0) {
        return true;
    }
    if (TTF_Init() != 0) {
        Log::Error("fonts: cannot start the font renderer: {}", TTF_GetError());
        return false;
    }
    return true;
}

}  // namespace

std::string CjkFontName(CjkFace face) {
    switch (face) {
        case CjkFace::Japanese:
            return "NotoSansCJK-JP";
        case CjkFace::Korean:
            return "NotoSansCJK-KR";
        case CjkFace::SimplifiedChinese:
            return "NotoSansCJK-SC";
        case CjkFace::TraditionalChinese:
            return "NotoSansCJK-TC";
    }
    return "Default";
}

std::optional<std::string> FontLibrary::FindCjkFontFile() {
    if (const char* setting = std::getenv("HEROTOWN_CJK_FONT"); setting != nullptr && *setting != '\0') {
        return std::string(setting);
    }
    for (const char* candidate : {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                  "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
                                  "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc"}) {
        std::error_code ec;
        if (std::filesystem::exists(candidate, ec)) {
            return std::string(candidate);
        }
    }
    return std::nullopt;
}

void FontLibrary::Register(std::string_view name, std::string path, int faceIndex) {
    EnsureDefaults();
    Lib().sources.insert_or_assign(std::string(name), FontSource{std::move(path), faceIndex});
}

bool FontLibrary::Alias(std::string_view name, std::string_view target) {
    EnsureDefaults();
    auto it = Lib().sources.find(target);
    if (it == Lib().sources.end()) {
        return false;
    }
    FontSource source = it->second;
    Lib().sources.insert_or_assign(std::string(name), std::move(source));
    Lib().failed.erase(std::string(name));
    return true;
}

bool FontLibrary::IsRegistered(std::string_view name) {
    EnsureDefaults();
    return Lib().sources.find(name) != Lib().sources.end();
}

TTF_Font* FontLibrary::Get(std::string_view name, int size, int outline) {
    EnsureDefaults();
    Library& lib = Lib();
    auto source = lib.sources.find(name);
    if (source == lib.sources.end()) {
        if (lib.failed.insert(std::string(name)).second) {
            Log::Error("fonts: no font named {}", name);
        }
        return nullptr;
    }
    // Found by a view of the path: a font asked for again makes nothing.
    auto found = lib.opened.find(
        std::tuple<std::string_view, int, int>(source->second.path, source->second.faceIndex, outline));
    if (found == lib.opened.end()) {
        found = lib.opened
                    .emplace(std::make_tuple(source->second.path, source->second.faceIndex, outline),
                             std::vector<OpenedFont>{})
                    .first;
    }
    std::vector<OpenedFont>& fonts = found->second;
    for (auto it = fonts.begin(); it != fonts.end(); ++it) {
        if (it->size == size) {
            std::rotate(fonts.begin(), it, it + 1);
            return fonts.front().font;
        }
    }
    if (fonts.size() >= kSizesKept) {
        // The size used longest ago gives way.
        std::rotate(fonts.begin(), fonts.end() - 1, fonts.end());
        OpenedFont& opened = fonts.front();
        if (TTF_SetFontSize(opened.font, size) != 0) {
            Log::Error("fonts: cannot size {} to {}: {}", name, size, TTF_GetError());
            return nullptr;
        }
        opened.size = size;
        return opened.font;
    }
    if (!EnsureTtf()) {
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFontIndex(source->second.path.c_str(), size, source->second.faceIndex);
    if (font == nullptr) {
        if (lib.failed.insert(std::string(name)).second) {
            Log::Error("fonts: cannot open {} ({}): {}", name, source->second.path, TTF_GetError());
        }
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) {
        TTF_SetFontOutline(font, outline);
    }
    fonts.insert(fonts.begin(), OpenedFont{font, size});
    return font;
}

bool FontLibrary::IsOpen(std::string_view name, int size, int outline) {
    EnsureDefaults();
    Library& lib = Lib();
    auto source = lib.sources.find(name);
    if (source == lib.sources.end()) {
        return false;
    }
    auto found = lib.opened.find(
        std::tuple<std::string_view, int, int>(source->second.path, source->second.faceIndex, outline));
    return found != lib.opened.end() &&
           std::any_of(found->second.begin(), found->second.end(),
                       [size](const OpenedFont& font) { return font.size == size; });
}

void FontLibrary::CloseAll() {
    for (auto& [key, fonts] : Lib().opened) {
        for (const OpenedFont& opened : fonts) {
            TTF_CloseFont(opened.font);
        }
    }
    Lib().opened.clear();
}

}  // namespace engine
