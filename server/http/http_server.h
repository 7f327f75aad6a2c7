#pragma once
// The HTTP transport: one event loop run by a few I/O threads reads and writes every
// connection, so idle and slow clients hold no thread; complete requests go to a pool of
// worker threads that run the handler. Each connection is held to the limits (a deadline for
// each request, bounded headers and body, an idle time-out) and their number is capped, in all
// and per client address. What the transport refuses itself is answered with a JSON refusal, as
// the handler's answers are.

#include <functional>
#include <memory>
#include <string>

#include "server/http/http_exchange.h"
#include "server/http/http_limits.h"

namespace server {

class HttpServer {
public:
    using Handler = std::function<HttpAnswer(const HttpExchange&)>;
    // Told of every exchange the transport refused (408, 413, 431, 400, 503); the exchange
    // holds what had arrived of it.
    using RefusalLog = std::function<void(const HttpExchange&, const HttpAnswer&)>;

    HttpServer(HttpLimits limits, int ioThreads, int workerThreads, Handler handler, RefusalLog refused);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds (port 0: any free one) and starts serving. False with a message when binding fails.
    bool Listen(const std::string& address, int port, std::string& error);
    // Stops at once: open connections are dropped, running handlers are waited for.
    void Stop();
    int Port() const;

private:
    struct Loop;
    HttpLimits m_limits;
    int m_ioThreads;
    int m_workerThreads;
    Handler m_handler;
    RefusalLog m_refused;
    std::unique_ptr<Loop> m_loop;
};

}  // namespace server
