/*
 * Breaks coloured text into lines of a given width. BreakLines flattens the spans into one glyph
 * array, SplitUnits cuts that into pieces that stay whole where they can, and the pieces are
 * packed greedily into lines by the caller's measure. Lines stay index ranges until the end, so a
 * break can fall inside a span and colours are looked up per glyph. Trailing spaces are kept in
 * the ranges but count neither towards fitting nor towards a line's width.
 */
#include "engine/render/text_layout.h"

#include <algorithm>

namespace engine {

namespace {

struct Glyph {
    char32_t c;
    size_t colorIndex;
};

// For "ab  cd" (two spaces) the units are {0, 4, 2} and {4, 6, 6}. A newline belongs to no unit;
// it only sets hardBreakAfter on the one before it.
struct Unit {
    size_t begin;
    size_t end;      // one past the last glyph, trailing spaces included
    size_t coreEnd;  // one past the last glyph that is not a trailing space
    bool hardBreakAfter;
};

constexpr std::u32string_view kNoLineStart =
    U"、。，．：；？！・ー‐゠–〜～…‥ヽヾゝゞ々〻ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵ"
    U"ㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"）］｝〕〉》」』】〙〗〟’”｠»,.:;?!)]}%‰℃°′″¢";
constexpr std::u32string_view kNoLineEnd = U"（［｛〔〈《「『【〘〖〝‘“｟«([{$£¥€＄￥";

// A no-break space (U+00A0) is not among these, so Latin words joined by one are not split there.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

std::string Encode(const std::vector<Glyph>& glyphs, size_t begin, size_t end) {
    std::string out;
    for (size_t i = begin; i < end; ++i) {
        AppendUtf8(out, glyphs[i].c);
    }
    return out;
}

// Needs i of at least 1. The bans come before the permissions: 日本。 may break before 本 but not
// before 。, although both are in the break-anywhere ranges.
bool BreakAllowedBefore(const std::vector<Glyph>& g, size_t i) {
    char32_t prev = g[i - 1].c;
    char32_t cur = g[i].c;
    if (IsNoLineStart(cur) || IsNoLineEnd(prev)) {
        return false;
    }
    if (IsSpace(cur)) {
        return false;  // spaces stay at the end of the unit before them
    }
    if (IsSpace(prev)) {
        return true;
    }
    return IsBreakAnywhere(prev) || IsBreakAnywhere(cur);
}

std::vector<Unit> SplitUnits(const std::vector<Glyph>& g) {
    std::vector<Unit> units;
    size_t begin = 0;
    auto close = [&](size_t end, bool hard) {
        size_t coreEnd = end;
        while (coreEnd > begin && IsSpace(g[coreEnd - 1].c)) {
            --coreEnd;
        }
        units.push_back({begin, end, coreEnd, hard});
        begin = hard ? end + 1 : end;
    };
    for (size_t i = 0; i < g.size(); ++i) {
        if (g[i].c == U'\n') {
            close(i, true);
            continue;
        }
        if (i > begin && BreakAllowedBefore(g, i)) {
            close(i, false);
        }
    }
    // Empty text still gives one unit, and "a\n" gives a second, empty one, so each ends in a
    // blank line.
    if (begin < g.size() || units.empty() || units.back().hardBreakAfter) {
        close(g.size(), false);
    }
    return units;
}

}  // namespace

std::string TextLine::Text() const {
    std::string out;
    for (const TextSpan& span : spans) {
        out += span.text;
    }
    return out;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (byte < 0x80) {
            cp = byte;
        } else if ((byte & 0xE0) == 0xC0) {
            extra = 1;
            cp = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            extra = 2;
            cp = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            extra = 3;
            cp = byte & 0x07;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // A sequence cut short or with a bad continuation byte gives U+FFFD for its first byte
        // alone, and decoding resumes at the next byte: E3 81 at the end of the text gives two of
        // them, while E3 81 82 gives U+3042.
        bool valid = i + extra < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// U+20AC, for example, takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool IsNoLineStart(char32_t c) {
    return kNoLineStart.find(c) != std::u32string_view::npos;
}

bool IsNoLineEnd(char32_t c) {
    return kNoLineEnd.find(c) != std::u32string_view::npos;
}

// Hangul syllables are outside these ranges, so Korean text breaks at its spaces.
bool IsBreakAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF)     // CJK radicals
           || (c >= 0x3000 && c <= 0x30FF)  // CJK punctuation, hiragana, katakana
           || (c >= 0x31C0 && c <= 0x31FF)  // strokes, katakana extensions
           || (c >= 0x3400 && c <= 0x4DBF)  // Han extension A
           || (c >= 0x4E00 && c <= 0x9FFF)  // Han
           || (c >= 0xF900 && c <= 0xFAFF)  // Han compatibility
           || (c >= 0xFF00 && c <= 0xFFEF)  // fullwidth forms
           || (c >= 0x20000 && c <= 0x3FFFF);
}

// A maxWidth of 0 or less breaks at newlines only, and a maxLines of 0 or less sets no limit. With
// keepWords a unit wider than the line is left to stick out. Units are measured apart and their
// widths added up.
std::vector<TextLine> BreakLines(const std::vector<TextSpan>& spans, int maxWidth, const TextMeasure& measure,
                                 int maxLines, bool keepWords) {
    std::vector<Color> colors;
    std::vector<Glyph> glyphs;
    for (const TextSpan& span : spans) {
        colors.push_back(span.color);
        for (char32_t c : DecodeUtf8(span.text)) {
            glyphs.push_back({c, colors.size() - 1});
        }
    }

    // Lines as glyph ranges first, then turned into coloured spans.
    struct Range {
        size_t begin;
        size_t end;
        int width;
    };
    std::vector<Range> ranges;
    size_t lineBegin = 0;
    size_t lineEnd = 0;  // end of the last placed glyph, trailing spaces included
    int lineFull = 0;    // width up to lineEnd
    int lineCore = 0;    // width without trailing spaces
    bool lineOpen = false;
    auto finishLine = [&] {
        ranges.push_back({lineBegin, lineEnd, lineCore});
        lineBegin = lineEnd;
        lineFull = 0;
        lineCore = 0;
        lineOpen = false;
    };

    for (const Unit& unit : SplitUnits(glyphs)) {
        int core = unit.coreEnd > unit.begin ? measure(Encode(glyphs, unit.begin, unit.coreEnd)) : 0;
        int full = unit.end > unit.coreEnd ? measure(Encode(glyphs, unit.begin, unit.end)) : core;
        if (!lineOpen) {
            lineBegin = unit.begin;
            lineEnd = unit.begin;
        }
        bool wrap = maxWidth > 0;
        // Only the core has to fit: with maxWidth 100, lineFull 60, core 40 and full 45 the unit
        // stays, leaving lineCore 100 and lineFull 105. The lineOpen test keeps an over-long first
        // unit from putting an empty line before itself.
        if (wrap && lineOpen && lineFull + core > maxWidth) {
            finishLine();
            lineBegin = unit.begin;
            lineEnd = unit.begin;
        }
        if (wrap && !lineOpen && core > maxWidth && !keepWords) {
            // Too long for any line: cut it by characters, at least one a line.
            size_t start = unit.begin;
            // With characters 10 wide and a maxWidth of 25, five characters become pieces of 2, 2
            // and 1.
            while (start < unit.coreEnd) {
                size_t stop = start + 1;
                int width = measure(Encode(glyphs, start, stop));
                while (stop < unit.coreEnd) {
                    int next = measure(Encode(glyphs, start, stop + 1));
                    if (next > maxWidth) {
                        break;
                    }
                    width = next;
                    ++stop;
                }
                lineBegin = start;
                lineEnd = stop;
                lineCore = width;
                lineFull = width;
                lineOpen = true;
                // The last piece stays open so that the next unit may follow it on the same line.
                if (stop < unit.coreEnd) {
                    finishLine();
                }
                start = stop;
            }
            lineEnd = unit.end;
            lineFull = lineCore + (full - core);
        } else {
            // lineCore is taken before lineFull grows, so spaces between units count and the last
            // ones do not.
            lineCore = lineFull + core;
            lineFull += full;
            lineEnd = unit.end;
            lineOpen = true;
        }
        if (unit.hardBreakAfter) {
            finishLine();
            lineBegin = unit.end + 1;
            lineEnd = lineBegin;
        }
    }
    if (lineOpen) {
        finishLine();
    }

    std::vector<TextLine> lines;
    for (const Range& range : ranges) {
        // The layout is already complete here; lines past the limit are dropped whole, with no
        // mark left.
        if (maxLines > 0 && static_cast<int>(lines.size()) >= maxLines) {
            break;
        }
        TextLine line;
        line.width = range.width;
        size_t end = range.end;
        // Matches range.width, which leaves these spaces out as well.
        while (end > range.begin && IsSpace(glyphs[end - 1].c)) {
            --end;
        }
        for (size_t i = range.begin; i < end; ++i) {
            const Color& color = colors[glyphs[i].colorIndex];
            // Neighbouring input spans of equal colour are merged into one, and a blank line ends
            // up with no spans.
            if (line.spans.empty() || !(line.spans.back().color == color)) {
                line.spans.push_back({"", color});
            }
            AppendUtf8(line.spans.back().text, glyphs[i].c);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace engine
