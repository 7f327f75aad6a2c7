/*
 * Compares hex digests and Base64 text with known pairs, then sends every byte value through
 * Base64 and feeds the decoder malformed text. Decoding gives an optional, which keeps an empty
 * result apart from a refusal.
 */
#include "engine/digest/digest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Digest;

TEST(Digest, MD5AndSHA1MatchStandardVectors) {
    struct Case {
        std::string input;
        const char* md5;
        const char* sha1;
    };
    const std::vector<Case> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
         "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
        {"한글", "52b8c54ab4ea672ee6cdfdfef0a31db4", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Digest::MD5Hex(c.input), c.md5) << c.input;
        // A null sha1 marks an input that is compared by its MD5 alone.
        if (c.sha1) {
            EXPECT_EQ(Digest::SHA1Hex(c.input), c.sha1) << c.input;
        }
    }
    // The raw forms give bytes, half as many as the hex digits: 16 for 32 and 20 for 40.
    EXPECT_EQ(Digest::MD5(engine::AsBytes("abc")).size(), 16u);
    EXPECT_EQ(Digest::SHA1(engine::AsBytes("abc")).size(), 20u);
}

TEST(Digest, Base64MatchesRfcVectorsBothWays) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Digest::Base64Encode(plain), encoded);
        const auto decoded = Digest::Base64Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(engine::ToText(*decoded), plain);
    }
}

TEST(Digest, Base64RoundTripsEveryByteValue) {
    engine::Bytes all;
    for (int i = 0; i < 256; ++i) {
        all.push_back(uint8_t(i));
    }
    // Divided by 3, these lengths leave 2, 0 and 1 bytes over, so the text ends in one, no and two
    // padding signs.
    for (size_t length : {size_t(254), size_t(255), size_t(256)}) {
        const engine::Bytes part(all.begin(), all.begin() + long(length));
        EXPECT_EQ(Digest::Base64Decode(Digest::Base64Encode(part)), part);
    }
}

// The decoder is strict: a length that is no multiple of four, a foreign character, misplaced
// padding and white space at either end are each refused.
TEST(Digest, Base64DecodeRejectsMalformedText) {
    for (const char* bad :
         {"Zg=", "Zm9", "Zm9v!A==", "Zg==Zg==", "Z===", "=Zm9", " Zm9v", "Zm9v\n", "Zm=v"}) {
        EXPECT_FALSE(Digest::Base64Decode(bad).has_value()) << bad;
    }
}

}  // namespace
