#pragma once
// Writing the status summary of a report: one "`[key]` : value" line per entry, plus the number
// and list texts its lines share. Amounts group thousands with the device culture's separator.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace framework {

class ResourceLogSet;

// Extra summary lines a report carries, in the order they were added. A key may be added once.
class SummaryParams {
public:
    using Line = std::pair<std::string, std::string>;

    // Throws std::invalid_argument when the key is already there.
    void Add(std::string key, std::string value);
    const std::vector<Line>& Lines() const { return m_lines; }

private:
    std::vector<Line> m_lines;
};

class SummaryLines {
public:
    void Add(std::string_view key, std::string_view value);
    // Text written as it is, without a key line of its own.
    void AddRaw(std::string_view text);
    const std::string& Text() const { return m_text; }

    // Whole minutes and the seconds left, the seconds not padded: 3725 -> "62:5".
    static std::string PlayTime(int64_t seconds);
    // The ledger's amount and its earned, bought and consumed totals, then the ad-earned amount
    // when there is any.
    static std::string Resource(const ResourceLogSet& ledger, int64_t adsAmount);
    // "a, b, c" in order.
    static std::string CountList(std::span<const int32_t> counts);
    // A grouped whole amount: 1234567 -> "1,234,567".
    static std::string Amount(int64_t amount);
    // A grouped amount with two decimals: 1234.5 -> "1,234.50".
    static std::string Decimal2(double value);
    // A masked form of a secret: enough to tell two apart, never enough to use one.
    static std::string Mask(std::string_view secret);

private:
    std::string m_text;
};

}  // namespace framework
