/*
 * Gets the time from the first server that answers and carries it forward on a local real-time
 * counter. Action triggers a load when needed; getNetworkTime then resolves each host, exchanges
 * one packet per address and turns the transmit stamp into local time. That time and the counter
 * reading taken with it form a pair, from which CurrentTime works out the present. Network waits
 * block the calling thread. The settings are shared behind a mutex that is released before any
 * network call.
 */
#include "framework/time/ntp_client.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <mutex>

namespace framework {
namespace {

// Seconds from 1900-01-01 (the protocol's epoch) to 1970-01-01.
constexpr int64_t kNtpToUnixSeconds = 2208988800LL;

struct Settings {
    std::mutex mutex;
    std::vector<NTPClient::Server> servers = {
        {"pool.ntp.org"},         {"asia.pool.ntp.org"},
        {"europe.pool.ntp.org"},  {"north-america.pool.ntp.org"},
        {"oceania.pool.ntp.org"}, {"south-america.pool.ntp.org"},
        {"time.nist.gov"},
    };
    // The start point is fixed at the first call, so the first reading is near 0. That is enough,
    // since CurrentTime uses only the difference between two readings.
    std::function<double()> realTime = [] {
        using namespace std::chrono;
        static const auto start = steady_clock::now();
        return duration<double>(steady_clock::now() - start).count();
    };
    int receiveTimeoutMs = 3000;
};

Settings& TheSettings() {
    static Settings settings;
    return settings;
}

// The source runs with the lock held, so it must not call the client's setters.
double RealTimeNow() {
    std::lock_guard lock(TheSettings().mutex);
    return TheSettings().realTime();
}

// The local wall-clock reading of a UTC instant, in the device's time zone.
NTPClient::LocalTime ToLocal(int64_t unixMilliseconds) {
    time_t seconds = static_cast<time_t>(unixMilliseconds / 1000);
    // Division truncates toward zero, so negative times need one second less to round down: -1500
    // ms gives -1, then -2.
    if (unixMilliseconds % 1000 < 0) {
        --seconds;
    }
    tm local{};
    localtime_r(&seconds, &local);
    // The zone offset is in seconds: 32400 moves the reading forward by 32,400,000 ms, or nine
    // hours.
    return NTPClient::LocalTime{std::chrono::milliseconds{unixMilliseconds + local.tm_gmtoff * 1000}};
}

// Each byte is widened to unsigned before shifting, so the top byte cannot run into a sign bit.
// Bytes 0, 0, 1, 2 give 258.
uint32_t ReadBigEndian32(const NTPClient::Packet& p, size_t at) {
    return (uint32_t{p[at]} << 24) | (uint32_t{p[at + 1]} << 16) | (uint32_t{p[at + 2]} << 8) |
           uint32_t{p[at + 3]};
}

// Owns the descriptor, so each early return in getTime closes it. Copying is deleted because two
// owners would close the same descriptor twice.
class Socket {
public:
    Socket() : m_fd(::socket(AF_INET, SOCK_DGRAM, 0)) {}
    ~Socket() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

uint32_t NTPClient::SwapEndianness(uint64_t x) {
    uint32_t v = static_cast<uint32_t>(x);
    return ((v & 0x000000FFu) << 24) | ((v & 0x0000FF00u) << 8) | ((v & 0x00FF0000u) >> 8) |
           ((v & 0xFF000000u) >> 24);
}

int64_t NTPClient::TransmitUnixMilliseconds(const Packet& answer) {
    // The transmit stamp holds whole seconds at byte 40 and a fraction in units of 1/2^32 second
    // at byte 44. Seconds 2208988801 with fraction 0x80000000 become 1500 ms after 1970. The
    // 64-bit type keeps both products from overflowing.
    uint64_t seconds = ReadBigEndian32(answer, 40);
    uint64_t fraction = ReadBigEndian32(answer, 44);
    uint64_t milliseconds = seconds * 1000 + (fraction * 1000) / 0x100000000ULL;
    return static_cast<int64_t>(milliseconds) - kNtpToUnixSeconds * 1000;
}

std::optional<std::vector<sockaddr_in>> NTPClient::getIPAddress(const std::string& address, uint16_t port) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(address.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
        return std::nullopt;
    }
    std::vector<sockaddr_in> addresses;
    for (addrinfo* a = found; a != nullptr; a = a->ai_next) {
        if (a->ai_family == AF_INET && a->ai_addrlen >= sizeof(sockaddr_in)) {
            sockaddr_in in{};
            // The address is copied out because the list is freed before returning. No service
            // name was given to the lookup, so the port is filled in here, in network byte order.
            std::memcpy(&in, a->ai_addr, sizeof in);
            in.sin_port = htons(port);
            addresses.push_back(in);
        }
    }
    ::freeaddrinfo(found);
    if (addresses.empty()) {
        return std::nullopt;
    }
    return addresses;
}

std::optional<NTPClient::Packet> NTPClient::getTime(const sockaddr_in& addr) {
    Socket socket;
    if (socket.fd() < 0) {
        return std::nullopt;
    }
    // Connecting a datagram socket sends nothing; it fixes the peer, so send and recv need no
    // address and datagrams from other senders are not delivered.
    if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        return std::nullopt;
    }
    int timeoutMs;
    {
        std::lock_guard lock(TheSettings().mutex);
        timeoutMs = TheSettings().receiveTimeoutMs;
    }
    // The remainder goes into microseconds: 2500 ms becomes 2 s and 500000 us.
    timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(socket.fd(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);

    Packet packet{};
    packet[0] = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
    if (::send(socket.fd(), packet.data(), packet.size(), 0) != static_cast<ssize_t>(packet.size())) {
        return std::nullopt;
    }
    ssize_t got = ::recv(socket.fd(), packet.data(), packet.size(), 0);
    // A time-out returns -1 and a short answer returns fewer than 48 bytes; both count as no
    // answer, and the caller moves on to the next address.
    if (got != static_cast<ssize_t>(packet.size())) {
        return std::nullopt;
    }
    return packet;
}

bool NTPClient::getNetworkTime() {
    std::vector<Server> servers;
    {
        std::lock_guard lock(TheSettings().mutex);
        // Working on a copy lets the setters run while this call waits on the network.
        servers = TheSettings().servers;
    }
    for (const Server& server : servers) {
        auto addresses = getIPAddress(server.host, server.port);
        if (!addresses) {
            continue;
        }
        for (const sockaddr_in& addr : *addresses) {
            auto answer = getTime(addr);
            if (!answer) {
                continue;
            }
            m_curDateTime = ToLocal(TransmitUnixMilliseconds(*answer));
            // Read directly after the answer, because CurrentTime counts the time passed from this
            // moment. When no server answers, both values keep their earlier contents.
            m_befTime = RealTimeNow();
            return true;
        }
    }
    return false;
}

bool NTPClient::LoadRealTime() {
    // A failed reload also clears the flag of an earlier success, so the next Action tries again.
    m_bIsLoaded = getNetworkTime();
    return m_bIsLoaded;
}

void NTPClient::Action(const std::function<void(LocalTime)>& cb) {
    if (!m_bIsLoaded) {
        LoadRealTime();
    }
    // The callback runs before Action returns, and is skipped without notice when the fetch
    // failed.
    if (m_bIsLoaded && cb) {
        cb(CurrentTime());
    }
}

NTPClient::LocalTime NTPClient::CurrentTime() {
    // The real time is counted in 100-nanosecond ticks, then kept to milliseconds.
    auto ticks = static_cast<int64_t>((RealTimeNow() - m_befTime) * 10'000'000.0);
    // 2.3456 s is 23,456,000 ticks, which gives 2345 ms; the rest is cut off.
    return m_curDateTime + std::chrono::milliseconds{ticks / 10'000};
}

void NTPClient::SetServers(std::vector<Server> servers) {
    std::lock_guard lock(TheSettings().mutex);
    TheSettings().servers = std::move(servers);
}

void NTPClient::SetRealTimeSource(std::function<double()> source) {
    std::lock_guard lock(TheSettings().mutex);
    TheSettings().realTime = std::move(source);
}

void NTPClient::SetReceiveTimeoutMs(int milliseconds) {
    std::lock_guard lock(TheSettings().mutex);
    TheSettings().receiveTimeoutMs = milliseconds;
}

// Forgets the fetched time only; servers, time source and time-out stay as set.
void NTPClient::Reset() {
    m_bIsLoaded = false;
    m_curDateTime = {};
    m_befTime = 0.0;
}

}  // namespace framework
