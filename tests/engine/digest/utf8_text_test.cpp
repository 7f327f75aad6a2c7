/*
 * Checks that validation, counting and replacement agree on what is UTF-8: invalid text has no
 * count, and its replaced form is valid.
 */
#include "engine/digest/utf8_text.h"

#include <gtest/gtest.h>

namespace {

using engine::Utf8;

TEST(Utf8, ValidatesCountsAndReplacesInvalidBytes) {
    EXPECT_TRUE(Utf8::IsValid("plain"));
    EXPECT_TRUE(Utf8::IsValid("한글 かな 漢字 😀"));
    EXPECT_EQ(Utf8::CountCodePoints("한글 かな 😀"), 7u);
    EXPECT_EQ(Utf8::CountCodePoints(""), 0u);

    const std::string truncated = std::string("ab") + "\xED\x95";  // first two bytes of a Hangul syllable
    // The literal is split because a hex escape would take the b as a further digit.
    const std::string stray =
        "a\xFF"
        "b";
    const std::string overlong = "\xC0\xAF";  // an overlong '/'
    for (const std::string& bad : {truncated, stray, overlong}) {
        EXPECT_FALSE(Utf8::IsValid(bad));
        EXPECT_FALSE(Utf8::CountCodePoints(bad).has_value());
        EXPECT_TRUE(Utf8::IsValid(Utf8::ReplaceInvalid(bad)));
    }
    // The one bad byte becomes U+FFFD, and its neighbours stay.
    EXPECT_EQ(Utf8::ReplaceInvalid(stray),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Utf8::ReplaceInvalid("한글"), "한글");
}

}  // namespace
