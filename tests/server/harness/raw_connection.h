#pragma once
// A bare TCP connection to a loopback port, for tests that send what no well-behaved client
// would: requests cut short, sent a byte at a time, or over a limit. Every read waits at most
// the given time-out, so a server that never answers fails the test instead of hanging it.

#include <chrono>
#include <optional>
#include <string>

namespace testing_support {

struct RawAnswer {
    int status = 0;
    std::string body;
};

class RawConnection {
public:
    // from: the loopback address to connect from (another 127.x.y.z stands for another client);
    // empty leaves it to the system.
    explicit RawConnection(int port, std::chrono::milliseconds readTimeout = std::chrono::seconds(5),
                           const std::string& from = "");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool IsOpen() const { return m_socket >= 0; }
    // False once the server has closed or reset the connection.
    bool Send(const std::string& bytes);
    // One whole answer (status line, headers, a body of its Content-Length); none when the
    // connection ends or the time-out passes first.
    std::optional<RawAnswer> ReadAnswer();
    // Whether the server closes the connection (end of stream or reset) before the time-out;
    // whatever arrives before is dropped.
    bool ClosedByServer();

private:
    // Appends what arrives to m_pending; false at the end of the stream, an error or time-out.
    bool Receive();

    int m_socket = -1;
    std::string m_pending;
};

// A GET of path on a kept-alive connection.
std::string GetRequest(const std::string& path);

}  // namespace testing_support
