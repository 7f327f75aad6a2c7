/*
 * Wraps OpenSSL's one-shot digests, Base64 block coder and random generator in functions that take
 * byte spans and return owned vectors or strings. The text overloads view their characters through
 * AsBytes without copying them, and each digest goes through Run, which learns the output length
 * from the algorithm. No state is kept between calls. A failed digest or random draw throws, while
 * malformed Base64 comes back as an empty optional.
 */
#include "engine/digest/digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace engine {
namespace {

// The buffer fits the largest digest OpenSSL offers and length receives the real size, so one
// helper serves 16, 20 and 32 byte results.
Bytes Run(const EVP_MD* md, std::span<const uint8_t> data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), out, &length, md, nullptr) != 1) {
        // Only an allocation failure inside the library gets here.
        throw std::runtime_error("digest computation failed");
    }
    return Bytes(out, out + length);
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

// The span borrows the text's memory, so it must not outlive the characters behind the view.
std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string ToText(std::span<const uint8_t> bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Bytes Digest::MD5(std::span<const uint8_t> data) {
    return Run(EVP_md5(), data);
}
Bytes Digest::SHA1(std::span<const uint8_t> data) {
    return Run(EVP_sha1(), data);
}

std::string Digest::MD5Hex(std::span<const uint8_t> data) {
    return Hex(MD5(data));
}
std::string Digest::MD5Hex(std::string_view text) {
    return MD5Hex(AsBytes(text));
}
std::string Digest::SHA1Hex(std::span<const uint8_t> data) {
    return Hex(SHA1(data));
}
std::string Digest::SHA1Hex(std::string_view text) {
    return SHA1Hex(AsBytes(text));
}

Bytes Digest::SHA256(std::span<const uint8_t> data) {
    return Run(EVP_sha256(), data);
}
std::string Digest::SHA256Hex(std::string_view text) {
    return Hex(SHA256(AsBytes(text)));
}

std::string Digest::Hex(std::span<const uint8_t> data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (uint8_t b : data) {
        // High half first: 0xA7 gives 'a', then '7'.
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0F]);
    }
    return out;
}

std::string Digest::RandomHex(size_t byteCount) {
    Bytes bytes(byteCount);
    // Zero bytes skip the generator and give an empty string.
    if (byteCount > 0 && RAND_bytes(bytes.data(), static_cast<int>(byteCount)) != 1) {
        throw std::runtime_error("the secure random generator failed");
    }
    return Hex(bytes);
}

int Digest::HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string Digest::Base64Encode(std::span<const uint8_t> data) {
    // Four characters for each started group of three bytes: 4 bytes make (4 + 2) / 3 = 2 groups,
    // so 8 characters. The encoder also writes a closing NUL, which lands on the string's own
    // terminator.
    std::string out(4 * ((data.size() + 2) / 3), '\0');
    if (!data.empty()) {
        const int written =
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(), int(data.size()));
        out.resize(size_t(written));
    }
    return out;
}

std::string Digest::Base64Encode(std::string_view text) {
    return Base64Encode(AsBytes(text));
}

std::optional<Bytes> Digest::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    // Must come before the padding scan, which reads the last character.
    if (text.empty()) {
        return Bytes{};
    }
    // EVP_DecodeBlock skips leading blanks and accepts some odd inputs; check the alphabet and
    // where the padding sits ourselves so that only well-formed text decodes.
    size_t padding = 0;
    // Stops at two, so a third '=' as in "A===" is left for the alphabet check to refuse.
    while (padding < 2 && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsBase64Char(text[i])) {
            return std::nullopt;
        }
    }
    // Three bytes for every four characters, padding included: "TWE=" decodes to 3 bytes, and
    // taking off 1 for the '=' leaves the 2 bytes of "Ma".
    Bytes out(text.size() / 4 * 3);
    const int written =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (written < 0 || size_t(written) < padding) {
        return std::nullopt;
    }
    // The decoder counts '=' padding as output bytes.
    out.resize(size_t(written) - padding);
    return out;
}

}  // namespace engine
