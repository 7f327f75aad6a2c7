#pragma once
// The text of a value as the game shows it by default: texts as themselves, numbers in the
// game's default number format, enumeration members as their number, booleans as "True" /
// "False". An absent value (an empty optional or a null pointer) has no text.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/format.h"

namespace framework::detail {

template <typename V>
std::string TextOf(const V& value) {
    if constexpr (std::is_same_v<V, std::nullptr_t> || std::is_same_v<V, std::nullopt_t>) {
        return {};
    } else if constexpr (std::is_enum_v<V>) {
        return engine::Format("{0}", static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::is_pointer_v<V> && std::is_convertible_v<V, const char*>) {
        return value == nullptr ? std::string() : std::string(value);
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        return engine::Format("{0}", value);
    }
}

template <typename V>
std::string TextOf(const std::optional<V>& value) {
    return value ? TextOf(*value) : std::string();
}

}  // namespace framework::detail
