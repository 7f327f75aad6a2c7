#pragma once
// A loopback port that nothing listens on (taken and released at once), so an exchange with it
// fails quickly: refused for TCP, an error or silence for UDP.

#include <cstdint>

namespace testing_support {

// socketType: SOCK_STREAM or SOCK_DGRAM.
uint16_t ClosedLoopbackPort(int socketType);

}  // namespace testing_support
