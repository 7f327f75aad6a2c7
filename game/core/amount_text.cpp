/*
 * Puts an amount, with commas between groups of three digits, in place of a template's first
 * placeholder; a template without one comes back unchanged.
 */
#include "game/core/amount_text.h"

#include <fmt/format.h>

namespace game {

namespace {
constexpr std::string_view kPlaceholder = "{0:#,##0}";

std::string Grouped(int64_t amount) {
    const bool negative = amount < 0;
    // Work on the magnitude as unsigned so that the lowest value has one too.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    std::string digits = fmt::format("{}", magnitude);
    std::string text;
    // Length of the leading group, 1 to 3. For 1234567 it is 1, so commas go in before indexes 1
    // and 4, giving 1,234,567.
    const size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i >= first && (i - first) % 3 == 0) {
            text.push_back(',');
        }
        text.push_back(digits[i]);
    }
    return negative ? "-" + text : text;
}
}  // namespace

std::string FormatGroupedAmount(std::string_view templ, int64_t amount) {
    std::string text(templ);
    const size_t at = text.find(kPlaceholder);
    if (at != std::string::npos) {
        text.replace(at, kPlaceholder.size(), Grouped(amount));
    }
    return text;
}

}  // namespace game
