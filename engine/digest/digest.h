#pragma once
// Message digests, Base64 and secure random bytes (OpenSSL underneath).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

class Digest {
public:
    // Raw digests: 16 bytes of MD5, 20 bytes of SHA-1.
    static Bytes MD5(std::span<const uint8_t> data);
    static Bytes SHA1(std::span<const uint8_t> data);

    // The same as lower-case hexadecimal digits (32 and 40 of them).
    static std::string MD5Hex(std::span<const uint8_t> data);
    static std::string MD5Hex(std::string_view text);
    static std::string SHA1Hex(std::span<const uint8_t> data);
    static std::string SHA1Hex(std::string_view text);

    // 32 bytes of SHA-256, and the same as 64 lower-case hexadecimal digits.
    static Bytes SHA256(std::span<const uint8_t> data);
    static std::string SHA256Hex(std::string_view text);

    static std::string Hex(std::span<const uint8_t> data);
    // byteCount bytes of the system's secure random generator, as lower-case hex digits. Throws
    // std::runtime_error when the generator fails.
    static std::string RandomHex(size_t byteCount);
    // The value of one hexadecimal digit (either case); -1 for any other character.
    static int HexDigitValue(char c);

    // Standard Base64 with '=' padding.
    static std::string Base64Encode(std::span<const uint8_t> data);
    static std::string Base64Encode(std::string_view text);
    // None when the text is not padded standard Base64 (wrong length, a foreign character,
    // padding in the middle).
    static std::optional<Bytes> Base64Decode(std::string_view text);
};

// The bytes of a text, and a text of bytes, without reinterpreting anything.
std::span<const uint8_t> AsBytes(std::string_view text);
std::string ToText(std::span<const uint8_t> bytes);

}  // namespace engine
