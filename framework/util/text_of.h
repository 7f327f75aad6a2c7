#pragma once
// The text of a value as the game shows it by default: texts as themselves, numbers in their
// plain decimal form, enumeration members as their number, booleans as "True" / "False". An
// absent value (an empty optional or a null pointer) has no text.

#include <fmt/format.h>

#include <optional>
#include <string>
#include <type_traits>

namespace framework::detail {

template <typename V>
std::string TextOf(const V& value) {
    if constexpr (std::is_same_v<V, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<V>) {
        return fmt::format("{}", static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::is_same_v<V, std::nullptr_t> || std::is_same_v<V, std::nullopt_t>) {
        return {};
    } else if constexpr (std::is_pointer_v<V> && std::is_convertible_v<V, const char*>) {
        return value == nullptr ? std::string() : std::string(value);
    } else {
        return fmt::format("{}", value);
    }
}

template <typename V>
std::string TextOf(const std::optional<V>& value) {
    return value ? TextOf(*value) : std::string();
}

}  // namespace framework::detail
