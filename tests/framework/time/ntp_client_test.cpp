/*
 * Runs NTPClient against a small UDP server on a loopback thread. The client's state is static, so
 * the fixture resets it and installs its own time source and timeout before each test. A test then
 * sets the server list and loads the time through Action or LoadRealTime. After that CurrentTime
 * is the loaded stamp moved on by the time source, which here is the plain field m_now.
 */
#include "framework/time/ntp_client.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <thread>
#include "tests/support/closed_port.h"
#include "tests/support/scoped_env.h"

namespace {

using framework::NTPClient;

using std::chrono::milliseconds;

// NTP counts seconds from 1900. Taking away the 2208988800 seconds up to 1970 leaves 1704067200,
// the Unix stamp the tests expect.
constexpr uint32_t kSecondsFrom1900To2024 = 3913056000u;  // 1900-01-01 .. 2024-01-01 UTC

// Builds a reply whose transmit stamp sits in bytes 40 to 47: whole seconds, then a fraction in
// units of 1/2^32 second. Both are big-endian, so i = 0 shifts by 24 and stores the top byte
// first.
NTPClient::Packet AnswerWith(uint32_t seconds, uint32_t fraction) {
    NTPClient::Packet p{};
    // In NTP's first byte this is version 3, mode 4 (server).
    p[0] = 0x1C;
    for (int i = 0; i < 4; ++i) {
        p[40 + i] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
        p[44 + i] = static_cast<uint8_t>(fraction >> (24 - 8 * i));
    }
    return p;
}

// A stand-in time server on a loopback port that answers every request with one fixed packet.
class FakeTimeServer {
public:
    // The port is left at 0 in the bind, so the system picks a free one and getsockname reads it
    // back. The thread starts last because Serve uses the descriptor.
    explicit FakeTimeServer(NTPClient::Packet answer) : m_answer(answer) {
        m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    // The thread must be joined before the descriptor is closed, or Serve could poll a closed or
    // reused one.
    ~FakeTimeServer() {
        m_stop = true;
        m_thread.join();
        ::close(m_fd);
    }
    uint16_t port() const { return m_port; }
    int requests() const { return m_requests; }
    uint8_t firstByteSeen() const { return m_firstByte; }

private:
    void Serve() {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            // The 20 ms limit bounds how long the loop takes to notice m_stop; a blocking receive
            // would hang the join once requests stop.
            if (::poll(&p, 1, 20) <= 0) {
                continue;
            }
            NTPClient::Packet request{};
            sockaddr_in from{};
            socklen_t len = sizeof from;
            ssize_t got =
                ::recvfrom(m_fd, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
            if (got == 48) {
                // Stored before the reply goes out, so a client that has its answer can rely on
                // both the byte and the count.
                m_firstByte = request[0];
                ++m_requests;
                ::sendto(m_fd, m_answer.data(), m_answer.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
            }
        }
    }

    NTPClient::Packet m_answer;
    int m_fd = -1;
    uint16_t m_port = 0;
    // These are atomic because the test thread and the serving thread use them at the same time.
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::atomic<uint8_t> m_firstByte{0};
    std::thread m_thread;
};

class NTPClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        NTPClient::Reset();
        // The lambda reads m_now through this, so each test must install its own source.
        NTPClient::SetRealTimeSource([this] { return m_now; });
        NTPClient::SetReceiveTimeoutMs(500);
    }
    double m_now = 100.0;
    testing_support::ScopedTimeZone m_zone{"UTC"};
};

TEST_F(NTPClientTest, TransmitStampCountsFrom1900WithItsFraction) {
    // 0x80000000 is half of 2^32, which becomes the 500 ms in the expected value.
    auto answer = AnswerWith(kSecondsFrom1900To2024, 0x80000000u);
    EXPECT_EQ(NTPClient::TransmitUnixMilliseconds(answer), 1704067200500LL);  // 2024-01-01 00:00:00.500 UTC
    // Only the low 32 bits are used: 0xAABB is dropped and 0x11223344 is reversed byte by byte.
    EXPECT_EQ(NTPClient::SwapEndianness(0xAABB'11223344ULL), 0x44332211u);
}

TEST_F(NTPClientTest, FetchSkipsDeadServersAndRunsOnByRealTime) {
    FakeTimeServer server(AnswerWith(kSecondsFrom1900To2024, 0));
    // The order matters: an empty host and a closed port come first, so success shows that the
    // client moved on past both.
    NTPClient::SetServers(
        {{""}, {"127.0.0.1", testing_support::ClosedLoopbackPort(SOCK_DGRAM)}, {"127.0.0.1", server.port()}});

    std::optional<NTPClient::LocalTime> seen;
    NTPClient::Action([&](NTPClient::LocalTime t) { seen = t; });

    // Nothing waits here, so the callback must have run before Action returned.
    ASSERT_TRUE(seen.has_value());
    EXPECT_TRUE(NTPClient::IsLoaded());
    // Version 3, mode 3 (client) in NTP's first byte.
    EXPECT_EQ(server.firstByteSeen(), 0x1B);
    EXPECT_EQ(seen->time_since_epoch(), milliseconds{1704067200000LL});

    // Ten seconds on the injected source must appear as 10000 ms, although hardly any real time
    // has passed.
    m_now += 10.0;
    EXPECT_EQ(NTPClient::CurrentTime().time_since_epoch(), milliseconds{1704067210000LL});

    // A second action uses the loaded time without asking again.
    NTPClient::Action([](NTPClient::LocalTime) {});
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(NTPClientTest, LocalTimeFollowsTheDeviceZone) {
    m_zone.Set("KST-9");  // POSIX form: needs no zone database
    FakeTimeServer server(AnswerWith(kSecondsFrom1900To2024, 0));
    NTPClient::SetServers({{"127.0.0.1", server.port()}});
    ASSERT_TRUE(NTPClient::LoadRealTime());
    // The epoch count of a LocalTime is the local wall-clock reading, so the nine hours are added
    // to the count itself.
    EXPECT_EQ(NTPClient::CurrentTime().time_since_epoch(), milliseconds{1704067200000LL + 9 * 3600 * 1000LL});
}

TEST_F(NTPClientTest, WithNoServerAnsweringNothingIsCalledAndALaterFailureUnloads) {
    NTPClient::SetServers({{""}, {"127.0.0.1", testing_support::ClosedLoopbackPort(SOCK_DGRAM)}});
    bool called = false;
    NTPClient::Action([&](NTPClient::LocalTime) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(NTPClient::IsLoaded());

    {
        // Lives only in this block. One good load is needed first, so that the later failure has
        // something to unload.
        FakeTimeServer server(AnswerWith(kSecondsFrom1900To2024, 0));
        NTPClient::SetServers({{"127.0.0.1", server.port()}});
        ASSERT_TRUE(NTPClient::LoadRealTime());
    }
    NTPClient::SetServers({{"127.0.0.1", testing_support::ClosedLoopbackPort(SOCK_DGRAM)}});
    EXPECT_FALSE(NTPClient::LoadRealTime());
    EXPECT_FALSE(NTPClient::IsLoaded());
}

}  // namespace
