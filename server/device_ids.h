#pragma once
// Device ids: 128 random bits from the system's secure generator, written 8-4-4-4-12 in
// lower-case hex with the version-4 marks.

#include <string>

namespace server {

std::string NewDeviceId();

}  // namespace server
