#pragma once
// The text of a lookup key for error messages: numbers and texts as themselves, enumeration
// members as their number.

#include <fmt/format.h>

#include <string>
#include <type_traits>

namespace framework::detail {

template <typename K>
std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>) {
        return fmt::format("{}", static_cast<std::underlying_type_t<K>>(key));
    } else if constexpr (fmt::is_formattable<K>::value) {
        return fmt::format("{}", key);
    } else {
        return "(key)";
    }
}

}  // namespace framework::detail
