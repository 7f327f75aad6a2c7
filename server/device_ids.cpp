/*
 * Draws random bytes from OpenSSL and writes them as hex, two digits per byte with the high half
 * first. Both functions throw when the generator fails, so a caller never gets an id or token made
 * from the zeroed array.
 */
#include "server/device_ids.h"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace server {
namespace {

constexpr char kHex[] = "0123456789abcdef";

}  // namespace

std::string NewDeviceId() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the secure random generator failed");
    }
    // Puts the version in the high half of byte 6: 0xab becomes 0x4b.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    // Sets the top two bits to 10, so 0xff becomes 0xbf and this group starts with 8, 9, a or b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    std::string id;
    id.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            id += '-';
        }
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 0x0f];
    }
    return id;
}

std::string NewSecretToken() {
    std::array<unsigned char, 32> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the secure random generator failed");
    }
    std::string token;
    token.reserve(64);
    for (unsigned char byte : bytes) {
        token += kHex[byte >> 4];
        token += kHex[byte & 0x0f];
    }
    return token;
}

}  // namespace server
