#pragma once
// The composite formatter the game's texts use: "{index[,alignment][:format]}" placeholders,
// doubled braces as literal braces. Numbers follow the invariant culture ("," groups, "." decimal).
//
// Formats:
//   standard  D[n] (integers, zero-padded), X/x[n] (integers, hex), F[n] (fixed, default 2),
//             N[n] (grouped fixed, default 2), G/R (the plain text of the value)
//   custom    built from 0 (digit), # (optional digit), . (decimal point), , (grouping, or a
//             thousands scale right before the point), % (times 100), 'quoted' and \-escaped
//             literals and up to three ;-separated sections (positive;negative;zero)
// Floating values are taken to 15 significant digits (7 for float) and then rounded half away
// from zero, so 0.125 shows as "0.13" with two decimals. Format specifiers on texts and bools are
// ignored; a bool shows as "True"/"False".
//
// Any fault in the template (bad index, unclosed brace, unknown or unfitting format) throws
// FormatError.

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One argument of a format, owning its text so that argument lists can be stored.
class FormatArg {
public:
    struct Signed {
        int64_t value;
        int bits;
    };
    struct Unsigned {
        uint64_t value;
        int bits;
    };
    using Value = std::variant<Signed, Unsigned, float, double, std::string, bool>;

    FormatArg(bool value) : m_value(value) {}
    FormatArg(char value) : m_value(std::string(1, value)) {}
    template <typename T>
    requires(std::is_integral_v<T>&& std::is_signed_v<T> && !std::is_same_v<T, char> &&
             !std::is_same_v<T, bool>) FormatArg(T value)
        : m_value(Signed{value, int(sizeof(T) * 8)}) {}
    template <typename T>
    requires(std::is_integral_v<T>&& std::is_unsigned_v<T> && !std::is_same_v<T, char> &&
             !std::is_same_v<T, bool>) FormatArg(T value)
        : m_value(Unsigned{value, int(sizeof(T) * 8)}) {}
    FormatArg(float value) : m_value(value) {}
    FormatArg(double value) : m_value(value) {}
    FormatArg(std::string value) : m_value(std::move(value)) {}
    FormatArg(std::string_view value) : m_value(std::string(value)) {}
    FormatArg(const char* value) : m_value(std::string(value ? value : "")) {}

    const Value& Get() const { return m_value; }

private:
    Value m_value;
};

// Formats with a stored list of arguments.
std::string FormatList(std::string_view tmpl, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view tmpl, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(tmpl, list);
}

// The text of one value under one format (the part after ':' in a placeholder).
std::string FormatValue(const FormatArg& arg, std::string_view format);

}  // namespace engine
