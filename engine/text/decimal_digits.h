#pragma once
// A number as a string of decimal digits and the position of its decimal point, so that
// formats can round it half away from zero digit by digit (the way text formats round).

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class DecimalDigits {
public:
    static DecimalDigits FromUnsigned(uint64_t magnitude, bool negative);
    static DecimalDigits FromSigned(int64_t value);
    // The value taken to significantDigits significant digits (correctly rounded).
    static DecimalDigits FromFloating(double value, int significantDigits);
    // The fewest digits that read back as the same value (of float precision when asFloat).
    static DecimalDigits FromShortest(double value, bool asFloat);

    bool Negative() const { return m_negative && !IsZero(); }
    bool IsZero() const { return m_digits.empty(); }
    void SetNegative(bool negative) { m_negative = negative; }

    // Multiplies by 10^power (negative powers divide).
    void Scale(int power);
    // Rounds to the given count of decimals, a 5 in the first dropped digit rounding away from 0.
    void RoundToDecimals(int decimals);
    // Rounds to the given count of significant digits, likewise.
    void RoundToSignificant(int digits);

    // The digits before the point without leading zeros ("" for values below 1).
    std::string IntegerPart() const;
    // The k-th digit after the point (0-based).
    char FractionDigit(int k) const;
    // The count of digits after the point up to the last non-zero one.
    int SignificantDecimals() const;
    // The power of ten of the leading digit (0 for zero).
    int Exponent() const { return IsZero() ? 0 : m_integerDigits - 1; }
    const std::string& Digits() const { return m_digits; }

private:
    // Reads "[-]digits[.digits][e[+|-]digits]".
    static DecimalDigits FromText(std::string_view text);
    void Trim();

    bool m_negative = false;
    std::string m_digits;     // no leading or trailing zeros; empty for zero
    int m_integerDigits = 0;  // digits before the decimal point (may be negative or beyond size)
};

}  // namespace engine
