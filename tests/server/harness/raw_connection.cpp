#include "tests/server/harness/raw_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace testing_support {

RawConnection::RawConnection(int port, std::chrono::milliseconds readTimeout, const std::string& from) {
    m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in source{};
    source.sin_family = AF_INET;
    const bool fromChosen = !from.empty();
    const bool sourceValid = !fromChosen || ::inet_pton(AF_INET, from.c_str(), &source.sin_addr) == 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    timeval wait{};
    wait.tv_sec = static_cast<time_t>(readTimeout.count() / 1000);
    wait.tv_usec = static_cast<suseconds_t>((readTimeout.count() % 1000) * 1000);
    int on = 1;
    if (m_socket < 0 || !sourceValid ||
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait) != 0 ||
        ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0 ||
        (fromChosen && ::bind(m_socket, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0) ||
        ::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (m_socket >= 0) {
            ::close(m_socket);
        }
        m_socket = -1;
    }
}

RawConnection::~RawConnection() {
    if (m_socket >= 0) {
        ::close(m_socket);
    }
}

bool RawConnection::Send(const std::string& bytes) {
    size_t sent = 0;
    while (m_socket >= 0 && sent < bytes.size()) {
        ssize_t n = ::send(m_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<size_t>(n);
    }
    return m_socket >= 0;
}

bool RawConnection::Receive() {
    char buffer[4096];
    ssize_t n = m_socket >= 0 ? ::recv(m_socket, buffer, sizeof buffer, 0) : -1;
    if (n <= 0) {
        return false;
    }
    m_pending.append(buffer, static_cast<size_t>(n));
    return true;
}

std::optional<RawAnswer> RawConnection::ReadAnswer() {
    size_t headerEnd = 0;
    while ((headerEnd = m_pending.find("\r\n\r\n")) == std::string::npos) {
        if (!Receive()) {
            return std::nullopt;
        }
    }
    const std::string head = m_pending.substr(0, headerEnd);
    RawAnswer answer;
    size_t space = head.find(' ');
    answer.status = space == std::string::npos ? 0 : std::atoi(head.c_str() + space + 1);
    size_t length = 0;
    size_t field = head.find("\r\nContent-Length:");
    if (field != std::string::npos) {
        length = static_cast<size_t>(std::strtoul(head.c_str() + field + 17, nullptr, 10));
    }
    while (m_pending.size() < headerEnd + 4 + length) {
        if (!Receive()) {
            return std::nullopt;
        }
    }
    answer.body = m_pending.substr(headerEnd + 4, length);
    m_pending.erase(0, headerEnd + 4 + length);
    return answer;
}

bool RawConnection::ClosedByServer() {
    char buffer[4096];
    for (;;) {
        ssize_t n = m_socket >= 0 ? ::recv(m_socket, buffer, sizeof buffer, 0) : 0;
        if (n == 0) {
            return true;
        }
        if (n < 0) {
            return errno == ECONNRESET;
        }
    }
}

std::string GetRequest(const std::string& path) {
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

}  // namespace testing_support
