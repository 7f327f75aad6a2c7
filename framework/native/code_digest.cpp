/*
 * Hashes a text with OpenSSL and returns the digest as Base64 in a string.
 */
#include "framework/native/code_digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace framework {

std::string Sha1Base64(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha1(), nullptr) != 1) {
        throw std::runtime_error("SHA-1 failed");
    }
    // Base64 turns each started group of 3 bytes into 4 characters: 20 digest bytes give 4 * (22 /
    // 3) = 28.
    std::string encoded(4 * ((length + 2) / 3), '\0');
    int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), digest, static_cast<int>(length));
    encoded.resize(static_cast<size_t>(written));
    return encoded;
}

}  // namespace framework
