/*
 * Accepts connections and owns the threads that serve them. Listen builds a Loop with its
 * acceptor, I/O threads and worker pool, and stores it in m_loop once binding has worked; Stop
 * takes it down again. An accepted socket goes to an HttpConnection, which its own pending
 * completions keep alive.
 */
#include "server/http/http_server.h"

#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "server/http/http_connection.h"

namespace server {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// After a failed accept (out of descriptors, say) the next one waits this long, not to spin.
constexpr std::chrono::milliseconds kAcceptRetry{50};

}  // namespace

struct HttpServer::Loop {
    Loop(int workerThreads) : workers(static_cast<size_t>(workerThreads)) {}

    // One accept is pending at a time, and its completion starts the next. Each socket gets its
    // own strand, so several I/O threads never run one connection's completions together.
    void Accept() {
        acceptor.async_accept(asio::make_strand(io),
                              [this](boost::system::error_code error, tcp::socket socket) {
                                  if (!acceptor.is_open()) {
                                      return;
                                  }
                                  if (error) {
                                      retry.expires_after(kAcceptRetry);
                                      retry.async_wait([this](boost::system::error_code cancelled) {
                                          if (!cancelled) {
                                              Accept();
                                          }
                                      });
                                      return;
                                  }
                                  std::make_shared<HttpConnection>(std::move(socket), context)->Open();
                                  Accept();
                              });
    }

    // Declared first and so destroyed last: the acceptor and the timer refer to it. Connections
    // dropped with its queued completions hold their own shared_ptr to the context.
    asio::io_context io;
    tcp::acceptor acceptor{io};
    asio::steady_timer retry{io};
    asio::thread_pool workers;
    std::shared_ptr<ConnectionContext> context = std::make_shared<ConnectionContext>();
    std::vector<std::thread> threads;
    int port = 0;
};

HttpServer::HttpServer(HttpLimits limits, int ioThreads, int workerThreads, Handler handler,
                       RefusalLog refused)
    : m_limits(limits),
      m_ioThreads(ioThreads),
      m_workerThreads(workerThreads),
      m_handler(std::move(handler)),
      m_refused(std::move(refused)) {}

HttpServer::~HttpServer() {
    Stop();
}

bool HttpServer::Listen(const std::string& address, int port, std::string& error) {
    if (m_loop) {
        error = "the server is already listening";
        return false;
    }
    auto loop = std::make_unique<Loop>(m_workerThreads);
    loop->context->limits = m_limits;
    loop->context->handler = m_handler;
    loop->context->refused = m_refused;
    loop->context->workers = &loop->workers;
    try {
        tcp::resolver resolver(loop->io);
        tcp::endpoint endpoint =
            *resolver.resolve(address, std::to_string(port), tcp::resolver::passive).begin();
        loop->acceptor.open(endpoint.protocol());
        loop->acceptor.set_option(asio::socket_base::reuse_address(true));
        loop->acceptor.bind(endpoint);
        loop->acceptor.listen(asio::socket_base::max_listen_connections);
        // Asks the socket, since with port 0 the system chose the number.
        loop->port = loop->acceptor.local_endpoint().port();
    } catch (const std::exception& failure) {
        error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + failure.what();
        // The pool's threads started with the Loop, before binding was tried, so they are ended
        // here.
        loop->workers.join();
        return false;
    }
    // Must come before the threads start: run() returns at once when there is no work.
    loop->Accept();
    for (int i = 0; i < m_ioThreads; ++i) {
        loop->threads.emplace_back([io = &loop->io] {
            // An exception from a completion leaves run(), so the thread logs it and enters again;
            // a normal return means the loop was stopped.
            for (;;) {
                try {
                    io->run();
                    return;
                } catch (const std::exception& failure) {
                    engine::Log::Error("the HTTP loop failed: {}", failure.what());
                }
            }
        });
    }
    m_loop = std::move(loop);
    return true;
}

// The I/O threads end first, then the workers, and the Loop goes last because both use it. A
// second call finds m_loop empty and does nothing, so the destructor may follow an explicit Stop.
void HttpServer::Stop() {
    if (!m_loop) {
        return;
    }
    m_loop->io.stop();
    for (std::thread& thread : m_loop->threads) {
        thread.join();
    }
    // Handlers still running finish; the answers they post are dropped with the loop.
    m_loop->workers.join();
    boost::system::error_code ignored;
    m_loop->acceptor.close(ignored);
    m_loop.reset();
}

int HttpServer::Port() const {
    return m_loop ? m_loop->port : 0;
}

}  // namespace server
