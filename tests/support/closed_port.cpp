/*
 * Lets the system pick a free loopback port, then closes the socket so the number is released.
 */
#include "tests/support/closed_port.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

uint16_t ClosedLoopbackPort(int socketType) {
    const int fd = ::socket(AF_INET, socketType, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    // Binding with port 0 takes any free port; getsockname then reads back which.
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace testing_support
