#include "engine/text/custom_number_format.h"

#include <vector>

#include "engine/text/format.h"

namespace engine {
namespace {

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

bool IsDigitPlaceholder(char c) {
    return c == '0' || c == '#';
}

// Splits a picture into its ;-separated sections, leaving quoted and escaped ';' alone.
std::vector<std::string_view> SplitSections(std::string_view picture) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
            }
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(picture.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(picture.substr(start));
    return sections;
}

// What one section asks for, gathered in a first pass over its characters.
struct Layout {
    int integerPlaceholders = 0;
    int minimumIntegerDigits = 0;
    int fractionPlaceholders = 0;
    int minimumFractionDigits = 0;
    bool grouping = false;
    int scale = 0;  // power of ten applied before rounding
};

Layout ReadLayout(std::string_view section) {
    Layout layout;
    bool afterPoint = false;
    int firstZero = -1;
    int pendingCommas = 0;  // commas after the latest integer placeholder
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            const size_t end = section.find(c, i + 1);
            i = end == std::string_view::npos ? section.size() : end;
            continue;
        }
        if (section.substr(i, kPerMille.size()) == kPerMille) {
            layout.scale += 3;
            i += kPerMille.size() - 1;
            continue;
        }
        if ((c == 'E' || c == 'e') && i + 1 < section.size() &&
            (section[i + 1] == '+' || section[i + 1] == '-' || section[i + 1] == '0')) {
            throw FormatError(std::string("scientific pictures are not supported: ") + std::string(section));
        }
        if (IsDigitPlaceholder(c)) {
            if (afterPoint) {
                ++layout.fractionPlaceholders;
                if (c == '0') {
                    layout.minimumFractionDigits = layout.fractionPlaceholders;
                }
            } else {
                if (pendingCommas > 0) {
                    layout.grouping = true;
                }
                pendingCommas = 0;
                if (c == '0' && firstZero < 0) {
                    firstZero = layout.integerPlaceholders;
                }
                ++layout.integerPlaceholders;
            }
        } else if (c == ',' && !afterPoint && layout.integerPlaceholders > 0) {
            ++pendingCommas;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            layout.scale -= 3 * pendingCommas;
            pendingCommas = 0;
        } else if (c == '%') {
            layout.scale += 2;
        }
    }
    if (!afterPoint) {
        layout.scale -= 3 * pendingCommas;
    }
    if (firstZero >= 0) {
        layout.minimumIntegerDigits = layout.integerPlaceholders - firstZero;
    }
    return layout;
}

std::string Render(const DecimalDigits& number, std::string_view section, const Layout& layout, bool sign) {
    std::string integer = number.IntegerPart();
    if (int(integer.size()) < layout.minimumIntegerDigits) {
        integer.insert(0, size_t(layout.minimumIntegerDigits) - integer.size(), '0');
    }
    int shownDecimals = number.SignificantDecimals();
    if (shownDecimals < layout.minimumFractionDigits) {
        shownDecimals = layout.minimumFractionDigits;
    }

    std::string out;
    if (sign) {
        out.push_back('-');
    }
    const int length = int(integer.size());
    auto emitDigit = [&](int index) {
        out.push_back(integer[size_t(index)]);
        const int fromRight = length - 1 - index;
        if (layout.grouping && fromRight > 0 && fromRight % 3 == 0) {
            out.push_back(',');
        }
    };
    auto emitIntegerUpTo = [&](int endIndex) {  // digits not yet emitted, up to endIndex
        for (int i = 0; i < endIndex; ++i) {
            emitDigit(i);
        }
    };

    int integerSeen = 0;
    int fractionSeen = 0;
    bool afterPoint = false;
    if (layout.integerPlaceholders == 0) {
        emitIntegerUpTo(length);
    }
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '\\') {
            if (i + 1 < section.size()) {
                out.push_back(section[++i]);
            }
        } else if (c == '\'' || c == '"') {
            const size_t end = section.find(c, i + 1);
            const size_t stop = end == std::string_view::npos ? section.size() : end;
            out.append(section.substr(i + 1, stop - i - 1));
            i = stop;
        } else if (IsDigitPlaceholder(c) && !afterPoint) {
            const int fromRight = layout.integerPlaceholders - 1 - integerSeen;
            if (integerSeen == 0) {
                emitIntegerUpTo(length - fromRight);
            } else if (fromRight < length) {
                emitDigit(length - 1 - fromRight);
            }
            ++integerSeen;
        } else if (IsDigitPlaceholder(c)) {
            if (fractionSeen < shownDecimals) {
                out.push_back(number.FractionDigit(fractionSeen));
            }
            ++fractionSeen;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            if (shownDecimals > 0) {
                out.push_back('.');
            }
        } else if (c == ',' || c == '.') {
            // grouping and scaling marks show nothing themselves
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

std::string FormatCustomNumber(DecimalDigits number, std::string_view picture) {
    const std::vector<std::string_view> sections = SplitSections(picture);
    const bool negative = number.Negative();

    std::string_view section = sections[0];
    bool sign = negative;
    if (negative && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        sign = false;  // the negative section writes its own sign, if any
    } else if (number.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
    }

    Layout layout = ReadLayout(section);
    number.Scale(layout.scale);
    number.RoundToDecimals(layout.fractionPlaceholders);
    if (number.IsZero()) {
        // A value that rounds to zero is shown as zero: no sign, and the zero section if any.
        sign = false;
        if (sections.size() >= 3 && !sections[2].empty()) {
            section = sections[2];
            layout = ReadLayout(section);
        } else if (section != sections[0] && sections[0].size() > 0) {
            section = sections[0];
            layout = ReadLayout(section);
        }
    }
    return Render(number, section, layout, sign);
}

}  // namespace engine
