/*
 * Checks text templates whose placeholders hold an argument index, an optional width and an
 * optional format. The table sends its rows through FormatList, which takes the arguments as a
 * vector. The other tests call the variadic Format, one with mixed argument types and one with
 * templates or argument kinds that must end in a FormatError.
 */
#include "engine/text/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Format;
using engine::FormatArg;
using engine::FormatError;

struct Case {
    const char* tmpl;
    // A FormatArg keeps the integer width of what it was made from, which X depends on:
    // int32_t(-1) gives FFFFFFFF, but int16_t(-2) gives FFFE.
    std::vector<FormatArg> args;
    const char* expected;
};

TEST(Format, Table) {
    // Halves round away from zero, judged by the decimal digits as written: 1.005 gives 1.01
    // although the stored double lies slightly below it. A result that rounds to zero loses its
    // minus sign, so -0.4 gives 0. Sections are also chosen after rounding: 0.01 in a 0.0 picture
    // becomes zero and takes the third section. A comma right after the last digit place divides
    // by 1000, so 1234567 becomes 1234.567 and then 1,235K, while a percent sign multiplies by
    // 100, so 0.256 becomes 26%.
    const std::vector<Case> cases = {
        // placeholders, order, repetition, literal braces
        {"no placeholders", {}, "no placeholders"},
        {"{1} defeated {0}! {1}", {"Orc", "Hero"}, "Hero defeated Orc! Hero"},
        {"{{0}} is {0}", {7}, "{0} is 7"},
        {"}}{{", {}, "}{"},
        {"", {}, ""},
        // alignment (code points, so wide texts count once per character)
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,2}]", {12345}, "[12345]"},
        {"[{0,4}]", {"한글"}, "[  한글]"},
        {"[{0 , -6:F1}]", {2.25}, "[2.3   ]"},
        // argument kinds and their plain text
        {"{0}|{1}|{2}|{3}",
         {int8_t(-8), uint16_t(65535), int64_t(-9000000000000000000), uint64_t(18446744073709551615u)},
         "-8|65535|-9000000000000000000|18446744073709551615"},
        {"{0} {1}", {true, false}, "True False"},
        {"{0}{1}{2}", {std::string("a"), std::string_view("b"), 'c'}, "abc"},
        {"{0} {1} {2} {3}", {0.1f, 0.1, 2.0, 1e20}, "0.1 0.1 2 1E+20"},
        {"{0} {1}", {1.5e-5, -0.25f}, "1.5E-05 -0.25"},
        {"{0} {1} {2}", {1e15, 123456789012345.0, 0.0001}, "1E+15 123456789012345 0.0001"},
        {"{0} {1} {2}", {1e7f, 16777216.0f, 3.14159274f}, "1E+07 16777216 3.1415927"},
        {"{0:D2}", {"text ignores formats"}, "text ignores formats"},
        // custom pictures
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:#,##0}", {-1234567}, "-1,234,567"},
        {"{0:#,##0}", {0}, "0"},
        {"{0:#,##0}", {999}, "999"},
        {"{0:#,##0}", {int64_t(9000000000000000000)}, "9,000,000,000,000,000,000"},
        {"{0:#,##0}", {1234.5}, "1,235"},
        {"{0:#,##0}", {-0.4}, "0"},
        {"{0:#,##0.00}", {1234.5}, "1,234.50"},
        {"{0:#,##0.00}", {0.125}, "0.13"},
        {"{0:#,##0.00}", {-0.125}, "-0.13"},
        {"{0:#,##0.00}", {1.005}, "1.01"},
        {"{0:#,##0.00}", {999999.995}, "1,000,000.00"},
        {"{0:#,##0.##}", {12.34f}, "12.34"},
        {"{0:#,##0.##}", {5}, "5"},
        {"{0:#,##0.##}", {1234.5}, "1,234.5"},
        {"{0:#,##0.##}", {0.001}, "0"},
        {"{0:#,##0.#}", {2.25}, "2.3"},
        {"{0:0.00}", {3}, "3.00"},
        {"{0:0.00}", {2.675}, "2.68"},
        {"{0:0.0}", {-2.25}, "-2.3"},
        {"{0:000}", {7}, "007"},
        {"{0:#.##}", {0}, ""},
        {"{0:0%}", {0.256}, "26%"},
        {"{0:#,##0,K}", {1234567}, "1,235K"},
        {"{0:0.0;(0.0);zero}", {-1.25}, "(1.3)"},
        {"{0:0.0;(0.0);zero}", {0}, "zero"},
        {"{0:0.0;(0.0);zero}", {0.01}, "zero"},
        {"{0:'#'0 \\%}", {5}, "#5 %"},
        // standard formats
        {"{0:F0}", {2.5}, "3"},
        {"{0:F0}", {-2.5}, "-3"},
        {"{0:F2}", {1.0f / 3.0f}, "0.33"},
        {"{0:F}", {7}, "7.00"},
        {"{0:F3}", {-0.0004}, "0.000"},
        {"{0:F2}%", {33.333333}, "33.33%"},
        {"{0:N0}", {1234567.5}, "1,234,568"},
        {"{0:N2}", {-1234.567}, "-1,234.57"},
        {"{0:N}", {1000}, "1,000.00"},
        {"{0:D2}", {5}, "05"},
        {"{0:D2}", {123}, "123"},
        {"{0:D4}", {-42}, "-0042"},
        {"{0:D}", {int32_t(std::numeric_limits<int32_t>::min())}, "-2147483648"},
        {"{0:X}", {255}, "FF"},
        {"{0:x4}", {255}, "00ff"},
        {"{0:X}", {int32_t(-1)}, "FFFFFFFF"},
        {"{0:X}", {int16_t(-2)}, "FFFE"},
        {"{0:X}", {uint64_t(0xDEADBEEFCAFEull)}, "DEADBEEFCAFE"},
        {"{0:G}", {0.5}, "0.5"},
        {"{0:G3}", {1234.5678}, "1.23E+03"},
        {"{0:G3}", {12.345}, "12.3"},
        {"{0:G3} {1:G3}", {0.00001234, 0.0001234}, "1.23E-05 0.000123"},
        {"{0} {1:F2}",
         {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()},
         "NaN -Infinity"},
    };
    for (const Case& c : cases) {
        // Rows have no names, so the template in the message tells which one failed.
        EXPECT_EQ(engine::FormatList(c.tmpl, c.args), c.expected) << "template: " << c.tmpl;
    }
}

TEST(Format, VariadicFormTakesAnyArgumentKind) {
    const std::string name = "Hero";
    // The percent sign stands outside the braces and is plain text, so 12.5 is not multiplied by
    // 100. The picture's second # prints nothing because there is no second decimal.
    EXPECT_EQ(Format("{0} Lv.{1:D2} {2:#,##0.##}% {3}", name, 7u, 12.5f, "ok"), "Hero Lv.07 12.5% ok");
}

TEST(Format, BadTemplatesThrowFormatError) {
    const std::vector<std::string> bad = {
        "{1}",          // index beyond the arguments
        "{0",           // unclosed
        "{0,5",         // unclosed after the alignment
        "{0:F2",        // unclosed after the format
        "{}",           // no index
        "{a}",          // not an index
        "{-1}",         // not an index
        "{0,}",         // no width
        "{0,x}",        // not a width
        "}",            // lone closing brace
        "a } b",        // lone closing brace
        "{0:Q}",        // unknown standard format
        "{0:0.0E+0}",   // scientific pictures are not supported
        "{0,2000000}",  // width beyond the limit
        "{0:{}",        // brace inside a format
    };
    // With the single argument 1, index 0 is valid and index 1 is already out of range, so the
    // {0...} templates can fail only through their syntax, width or format.
    for (const std::string& tmpl : bad) {
        EXPECT_THROW(Format(tmpl, 1), FormatError) << "template: " << tmpl;
    }
    // D and X take integer arguments only; 2.0f is refused by its type even though its value is
    // whole.
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatError);
    EXPECT_THROW(Format("{0:X}", 2.0f), FormatError);
    // Caught by hand because the message matters too: it must quote the template, so that a bad
    // text can be found from the error alone. FAIL is reached only if nothing was thrown.
    try {
        Format("Lv.{3}", 1);
        FAIL() << "expected a FormatError";
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("Lv.{3}"), std::string::npos) << e.what();
    }
}

}  // namespace
