#pragma once
// Base64 of the SHA-1 digest of a text's bytes (28 characters). Throws std::runtime_error when
// the digest cannot be made.

#include <string>
#include <string_view>

namespace framework {

std::string Sha1Base64(std::string_view text);

}  // namespace framework
