// FormatValue: one argument under one format (standard letters or a custom picture).

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/text/custom_number_format.h"
#include "engine/text/decimal_digits.h"
#include "engine/text/format.h"

namespace engine {
namespace {

// Significant digits a floating value is taken to before a format rounds it.
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// digits is already cut to 15 or 7 significant digits, while floating keeps the value as given for
// the plain text. bitsForHex has meaning only when integral is set, floating and isFloat only when
// it is not.
struct Number {
    bool integral = false;
    DecimalDigits digits;
    uint64_t bitsForHex = 0;  // two's complement in the value's own width
    double floating = 0.0;
    bool isFloat = false;
};

// Expects bare digits without a sign. A comma follows a digit when a multiple of three digits
// remains to its right: in "1234567" after the 1 (six left) and the 4 (three left), giving
// "1,234,567".
std::string GroupThousands(const std::string& integer) {
    std::string out;
    const size_t n = integer.size();
    for (size_t i = 0; i < n; ++i) {
        out.push_back(integer[i]);
        const size_t fromRight = n - 1 - i;
        if (fromRight > 0 && fromRight % 3 == 0) {
            out.push_back(',');
        }
    }
    return out;
}

// Takes the digits by value, so rounding leaves the caller's number alone. The integer part is
// read only after rounding because a carry can change it: 9.996 with two decimals becomes "10.00".
std::string Fixed(DecimalDigits digits, int decimals, bool grouped) {
    digits.RoundToDecimals(decimals);
    std::string integer = digits.IntegerPart();
    if (integer.empty()) {
        integer = "0";
    }
    std::string out = digits.Negative() ? "-" : "";
    out += grouped ? GroupThousands(integer) : integer;
    if (decimals > 0) {
        out.push_back('.');
        for (int k = 0; k < decimals; ++k) {
            out.push_back(digits.FractionDigit(k));
        }
    }
    return out;
}

// The general format: fixed notation while the point falls within maxDigits digits of the
// start and no more than three zeros follow it, otherwise d.dddE+XX.
std::string General(const DecimalDigits& digits, int maxDigits) {
    // 0.0001234 has exponent -4, so position -3, and stays fixed; 0.00001234 has position -4 and
    // becomes "1.234E-05". Zero is given position 1, which keeps it out of the exponent branch for
    // a maxDigits of at least 1.
    const int pointPosition = digits.IsZero() ? 1 : digits.Exponent() + 1;
    if (pointPosition <= maxDigits && pointPosition >= -3) {
        return Fixed(digits, digits.SignificantDecimals(), false);
    }
    const int exponent = digits.Exponent();
    const std::string& d = digits.Digits();
    std::string out = digits.Negative() ? "-" : "";
    out.push_back(d[0]);
    if (d.size() > 1) {
        out.push_back('.');
        out.append(d, 1, std::string::npos);
    }
    out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out;
}

// The plain text of a floating value: its shortest round-trip digits.
std::string PlainFloating(double value, bool isFloat) {
    const DecimalDigits digits = DecimalDigits::FromShortest(value, isFloat);
    const int precision = isFloat ? kFloatDigits : kDoubleDigits;
    // When the shortest form needs more digits than the usual 15 or 7, the limit grows with it, so
    // a double with 17 integer digits is still written in fixed notation.
    return General(digits, std::max(int(digits.Digits().size()), precision));
}

std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string FormatStandard(const Number& number, char letter, int precision, std::string_view format) {
    switch (letter) {
        case 'D':
        case 'd': {
            if (!number.integral) {
                throw FormatError("format '" + std::string(format) + "' needs an integer");
            }
            std::string integer = number.digits.IntegerPart();
            // Without a precision the width is one digit, which turns an empty integer part into
            // "0". The sign is added after padding and does not count towards the width: -5 under
            // D3 gives "-005".
            const size_t width = precision < 0 ? 1 : size_t(precision);
            if (integer.size() < width) {
                integer.insert(0, width - integer.size(), '0');
            }
            return (number.digits.Negative() ? "-" : "") + integer;
        }
        case 'X':
        case 'x': {
            if (!number.integral) {
                throw FormatError("format '" + std::string(format) + "' needs an integer");
            }
            std::string hex = letter == 'X' ? fmt::format("{:X}", number.bitsForHex)
                                            : fmt::format("{:x}", number.bitsForHex);
            // Padding is with zeros even for negative values: an 8-bit -1 is FF in its own width,
            // so X4 shows "00FF".
            if (precision > 0 && hex.size() < size_t(precision)) {
                hex.insert(0, size_t(precision) - hex.size(), '0');
            }
            return hex;
        }
        case 'F':
        case 'f':
            return Fixed(number.digits, precision < 0 ? 2 : precision, false);
        case 'N':
        case 'n':
            return Fixed(number.digits, precision < 0 ? 2 : precision, true);
        case 'G':
        case 'g':
            // G without a precision, or with G0, falls through to the plain text below, where
            // integers are written in full and never take an exponent.
            if (precision > 0) {
                DecimalDigits rounded = number.digits;
                rounded.RoundToSignificant(precision);
                return General(rounded, precision);
            }
            [[fallthrough]];
        case 'R':
        case 'r':
            if (number.integral) {
                return Fixed(number.digits, 0, false);
            }
            return PlainFloating(number.floating, number.isFloat);
        default:
            throw FormatError("unknown format '" + std::string(format) + "'");
    }
}

// A letter followed by up to nine digits names a standard format; anything else is a picture.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    // Any leading letter is accepted here, and FormatStandard throws for those it does not know.
    // "N2" is standard, while "0.00" and "N2x" go on as pictures. The outputs are written only on
    // success.
    if (format.empty() ||
        !((format[0] >= 'A' && format[0] <= 'Z') || (format[0] >= 'a' && format[0] <= 'z'))) {
        return false;
    }
    const std::string_view rest = format.substr(1);
    // Nine digits make at most 999999999, which fits an int, so the from_chars below cannot
    // overflow.
    if (rest.size() > 9) {
        return false;
    }
    for (char c : rest) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    letter = format[0];
    precision = -1;
    if (!rest.empty()) {
        std::from_chars(rest.data(), rest.data() + rest.size(), precision);
    }
    return true;
}

uint64_t WidthMask(int bits) {
    // Shifting a 64-bit value by 64 is undefined, so the full width is a case of its own; 8 bits
    // give 0xFF.
    return bits >= 64 ? ~uint64_t(0) : (uint64_t(1) << bits) - 1;
}

std::string FormatNumber(const Number& number, std::string_view format) {
    // Must come before the format is looked at, because FormatValue fills no digits for NaN and
    // the infinities. As a result even an unfitting format such as D prints "NaN" instead of
    // throwing.
    if (!number.integral && !std::isfinite(number.floating)) {
        return NonFinite(number.floating);
    }
    if (format.empty()) {
        return FormatStandard(number, 'G', -1, format);
    }
    char letter = 0;
    int precision = -1;
    if (ParseStandard(format, letter, precision)) {
        return FormatStandard(number, letter, precision, format);
    }
    return FormatCustomNumber(number.digits, format);
}

}  // namespace

std::string FormatValue(const FormatArg& arg, std::string_view format) {
    const FormatArg::Value& value = arg.Get();
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? "True" : "False";
    }
    Number number;
    if (const auto* s = std::get_if<FormatArg::Signed>(&value)) {
        number.integral = true;
        number.digits = DecimalDigits::FromSigned(s->value);
        // The conversion sign-extends to 64 bits and the mask cuts that back: an int8_t of -1
        // becomes 0xFF, not sixteen F digits.
        number.bitsForHex = uint64_t(s->value) & WidthMask(s->bits);
    } else if (const auto* u = std::get_if<FormatArg::Unsigned>(&value)) {
        number.integral = true;
        number.digits = DecimalDigits::FromUnsigned(u->value, false);
        number.bitsForHex = u->value;
    } else if (const auto* f = std::get_if<float>(&value)) {
        number.floating = *f;
        number.isFloat = true;
        if (std::isfinite(*f)) {
            // Seven digits drop the noise of widening to double: 0.1f is about 0.100000001490116,
            // which is taken as 0.1.
            number.digits = DecimalDigits::FromFloating(*f, kFloatDigits);
        }
    } else {
        number.floating = std::get<double>(value);
        if (std::isfinite(number.floating)) {
            number.digits = DecimalDigits::FromFloating(number.floating, kDoubleDigits);
        }
    }
    return FormatNumber(number, format);
}

}  // namespace engine
