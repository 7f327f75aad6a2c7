#include "tests/server/harness/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

int LoopbackServer::Start() {
    m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        m_port = 0;
        return 0;
    }
    // The socket already listens, so clients may connect before the loop below runs.
    m_thread = std::thread([this] {
        m_server.listen_after_bind();
        m_finished = true;
    });
    while (!m_server.is_running() && !m_finished) {
        std::this_thread::yield();
    }
    return m_port;
}

void LoopbackServer::Stop() {
    if (m_thread.joinable()) {
        m_server.stop();
        m_thread.join();
    }
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

RefusingPort::RefusingPort() {
    m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        socklen_t length = sizeof(address);
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
}

RefusingPort::~RefusingPort() {
    if (m_socket >= 0) {
        ::close(m_socket);
    }
}

std::string RefusingPort::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

}  // namespace testing_support
