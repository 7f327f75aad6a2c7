/*
 * Builds the status summary text of a report. SummaryParams collects the caller's extra pairs,
 * while SummaryLines appends to one growing string, so lines stand in call order. The static
 * helpers keep no state and turn numbers, ledgers and secrets into values for those lines.
 */
#include "framework/report/summary_lines.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/text/format.h"
#include "framework/save/resource_log_set.h"

namespace framework {

void SummaryParams::Add(std::string key, std::string value) {
    // The scan comes before the append, so a refused key leaves the list as it was.
    for (const Line& line : m_lines) {
        if (line.first == key) {
            throw std::invalid_argument("summary line added twice: " + key);
        }
    }
    m_lines.emplace_back(std::move(key), std::move(value));
}

void SummaryLines::Add(std::string_view key, std::string_view value) {
    m_text += fmt::format("`[{}]` : {}\n", key, value);
}

void SummaryLines::AddRaw(std::string_view text) {
    m_text += text;
}

std::string SummaryLines::PlayTime(int64_t seconds) {
    return fmt::format("{}:{}", seconds / 60, seconds % 60);
}

std::string SummaryLines::Amount(int64_t amount) {
    return engine::Format("{0:#,##0}", amount);
}

std::string SummaryLines::Decimal2(double value) {
    return engine::Format("{0:#,##0.00}", value);
}

std::string SummaryLines::Resource(const ResourceLogSet& ledger, int64_t adsAmount) {
    std::string text = engine::Format("{0:#,##0} `[Earn]`{1:#,##0} `[Buy]`{2:#,##0} `[Consume]`{3:#,##0}",
                                      ledger.Value(), ledger.Earned(), ledger.Bought(), ledger.Consumed());
    // Zero leaves this part out; with 250 the text ends in " `[Ads]`250".
    if (adsAmount != 0) {
        text += engine::Format(" `[Ads]`{0:#,##0}", adsAmount);
    }
    return text;
}

std::string SummaryLines::CountList(std::span<const int32_t> counts) {
    std::string text;
    for (size_t i = 0; i < counts.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(counts[i]);
    }
    return text;
}

std::string SummaryLines::Mask(std::string_view secret) {
    // Three leading characters and the length tell reports apart; the rest stays hidden.
    constexpr size_t kShown = 3;
    // Up to nine characters become nothing but stars; the prefix appears from ten on, so
    // "abcdefghij" gives "abc***(10)".
    if (secret.size() <= kShown * 3) {
        return std::string(secret.size(), '*');
    }
    return fmt::format("{}***({})", secret.substr(0, kShown), secret.size());
}

}  // namespace framework
