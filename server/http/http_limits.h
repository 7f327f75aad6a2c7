#pragma once
// What one connection may take from the server: bytes, header fields and time.

#include <chrono>
#include <cstddef>

#include "server/settings.h"

namespace server {

struct HttpLimits {
    size_t maxBodyBytes = 0;
    size_t maxHeaderBytes = 0;
    size_t maxHeaderCount = 0;
    // A whole request, from its first byte to its last.
    std::chrono::milliseconds requestTimeout{0};
    // A new connection's wait for its first byte.
    std::chrono::milliseconds firstByteTimeout{0};
    // The wait for a kept-alive connection's next request; 0 closes after each answer.
    std::chrono::milliseconds keepAlive{0};
    int maxConnections = 0;
    int maxConnectionsPerAddress = 0;

    static HttpLimits Of(const ServerSettings& settings) {
        HttpLimits limits;
        limits.maxBodyBytes = settings.maxBodyBytes;
        limits.maxHeaderBytes = settings.maxHeaderBytes;
        limits.maxHeaderCount = static_cast<size_t>(settings.maxHeaderCount);
        limits.requestTimeout = std::chrono::milliseconds(settings.requestTimeoutMs);
        limits.firstByteTimeout = std::chrono::milliseconds(settings.firstByteTimeoutMs);
        limits.keepAlive = std::chrono::milliseconds(settings.keepAliveMs);
        limits.maxConnections = settings.maxConnections;
        limits.maxConnectionsPerAddress = settings.maxConnectionsPerAddress;
        return limits;
    }
};

}  // namespace server
