#include "engine/text/decimal_digits.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace engine {

DecimalDigits DecimalDigits::FromUnsigned(uint64_t magnitude, bool negative) {
    DecimalDigits d;
    d.m_negative = negative;
    if (magnitude != 0) {
        d.m_digits = fmt::format("{}", magnitude);
        d.m_integerDigits = int(d.m_digits.size());
        d.Trim();
    }
    return d;
}

DecimalDigits DecimalDigits::FromSigned(int64_t value) {
    // Negating in unsigned arithmetic keeps the most negative value exact.
    const uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    return FromUnsigned(magnitude, value < 0);
}

DecimalDigits DecimalDigits::FromFloating(double value, int significantDigits) {
    DecimalDigits d;
    d.m_negative = std::signbit(value);
    if (value == 0.0) {
        return d;
    }
    // "d.ddddde+XX": the leading digit, the rest, then the power of ten.
    const std::string text = fmt::format("{:.{}e}", std::fabs(value), significantDigits - 1);
    const size_t e = text.find('e');
    d.m_digits.push_back(text[0]);
    if (e > 2) {
        d.m_digits.append(text, 2, e - 2);
    }
    d.m_integerDigits = std::atoi(text.c_str() + e + 1) + 1;
    d.Trim();
    return d;
}

DecimalDigits DecimalDigits::FromShortest(double value, bool asFloat) {
    return FromText(asFloat ? fmt::format("{}", float(value)) : fmt::format("{}", value));
}

DecimalDigits DecimalDigits::FromText(std::string_view text) {
    DecimalDigits d;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.m_negative = true;
        ++i;
    }
    bool afterPoint = false;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            afterPoint = true;
            continue;
        }
        d.m_digits.push_back(text[i]);
        if (!afterPoint) {
            ++d.m_integerDigits;
        }
    }
    if (i < text.size()) {
        d.m_integerDigits += std::atoi(std::string(text.substr(i + 1)).c_str());
    }
    d.Trim();
    return d;
}

void DecimalDigits::Trim() {
    size_t lead = 0;
    while (lead < m_digits.size() && m_digits[lead] == '0') {
        ++lead;
    }
    m_digits.erase(0, lead);
    m_integerDigits -= int(lead);
    while (!m_digits.empty() && m_digits.back() == '0') {
        m_digits.pop_back();
    }
    if (m_digits.empty()) {
        m_integerDigits = 0;
    }
}

void DecimalDigits::Scale(int power) {
    if (!IsZero()) {
        m_integerDigits += power;
    }
}

void DecimalDigits::RoundToDecimals(int decimals) {
    if (IsZero()) {
        return;
    }
    const long keep = long(m_integerDigits) + decimals;
    if (keep >= long(m_digits.size())) {
        return;
    }
    if (keep < 0) {
        m_digits.clear();
        m_integerDigits = 0;
        return;
    }
    const bool up = m_digits[size_t(keep)] >= '5';
    m_digits.resize(size_t(keep));
    if (up) {
        size_t i = m_digits.size();
        while (i > 0 && m_digits[i - 1] == '9') {
            m_digits[i - 1] = '0';
            --i;
        }
        if (i == 0) {
            m_digits.insert(m_digits.begin(), '1');
            ++m_integerDigits;
        } else {
            ++m_digits[i - 1];
        }
    }
    Trim();
}

void DecimalDigits::RoundToSignificant(int digits) {
    if (!IsZero()) {
        RoundToDecimals(digits - m_integerDigits);
    }
}

std::string DecimalDigits::IntegerPart() const {
    if (m_integerDigits <= 0) {
        return {};
    }
    std::string part = m_digits.substr(0, size_t(m_integerDigits));
    part.resize(size_t(m_integerDigits), '0');
    return part;
}

char DecimalDigits::FractionDigit(int k) const {
    const long index = long(m_integerDigits) + k;
    if (index < 0 || index >= long(m_digits.size())) {
        return '0';
    }
    return m_digits[size_t(index)];
}

int DecimalDigits::SignificantDecimals() const {
    const int decimals = int(m_digits.size()) - m_integerDigits;
    return decimals > 0 ? decimals : 0;
}

}  // namespace engine
