#pragma once
// A small SNTP time source: asks public time servers once, remembers the answer with the
// engine's real time at that moment, and afterwards runs on without further traffic.
// The game keeps its days on the session's server clock; this is a spare source of its own.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <netinet/in.h>

namespace framework {

class NTPClient {
public:
    using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;
    using Packet = std::array<uint8_t, 48>;

    struct Server {
        std::string host;
        uint16_t port = 123;
    };

    static bool IsLoaded() { return m_bIsLoaded; }
    // Fetches the time; the outcome is kept as the loaded flag and returned.
    static bool LoadRealTime();
    // Fetches first when nothing is loaded; calls back with the current time once one is known.
    static void Action(const std::function<void(LocalTime)>& cb);
    // The fetched time plus the real time that has passed since the fetch.
    static LocalTime CurrentTime();

    // All IPv4 addresses of a host name; none when it cannot be resolved.
    static std::optional<std::vector<sockaddr_in>> getIPAddress(const std::string& address, uint16_t port);
    // One exchange with one address; none on any socket error or time-out.
    static std::optional<Packet> getTime(const sockaddr_in& addr);
    static bool getNetworkTime();
    static uint32_t SwapEndianness(uint64_t x);

    // Milliseconds since 1970-01-01 UTC of an answer's transmit stamp.
    static int64_t TransmitUnixMilliseconds(const Packet& answer);

    // The servers tried in order, and the real-time source (seconds since start-up).
    // Both are settings so that tests can point the client at a loopback stand-in.
    static void SetServers(std::vector<Server> servers);
    static void SetRealTimeSource(std::function<double()> source);
    static void SetReceiveTimeoutMs(int milliseconds);
    static void Reset();

private:
    static inline bool m_bIsLoaded = false;
    static inline LocalTime m_curDateTime{};
    static inline double m_befTime = 0.0;
};

}  // namespace framework
