#pragma once
// Device ids and secrets from the system's secure generator. Device ids are 128 random bits
// written 8-4-4-4-12 in lower-case hex with the version-4 marks.

#include <string>

namespace server {

std::string NewDeviceId();

// A secret for a session or a one-time action: 256 random bits in lower-case hex (64 digits).
std::string NewSecretToken();

}  // namespace server
