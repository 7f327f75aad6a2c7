#pragma once
// One client connection, from its opening to its close. Everything it does runs on its own
// strand of the event loop, but for the handler and the start of its answer's write: they run
// on the worker pool while nothing else of the connection runs.
//
// A connection takes a place among the server's (connection_shares.h) or is refused with 503. A
// new connection's first byte must arrive within the first-byte time-out, and each request
// whole (headers and body) within the request time-out from its first byte; between requests a
// kept-alive connection waits at most the idle time-out. A request over a limit or its deadline
// gets its JSON refusal and the connection is closed after a short drain, so the client reads
// the refusal rather than a reset.

// <utility> first: Boost 1.74's Asio uses std::exchange without including it.
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "server/http/connection_shares.h"
#include "server/http/http_server.h"

namespace server {

// What every connection of one server shares.
struct ConnectionContext {
    HttpLimits limits;
    HttpServer::Handler handler;
    HttpServer::RefusalLog refused;
    boost::asio::thread_pool* workers = nullptr;
    ConnectionShares shares;
};

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(boost::asio::ip::tcp::socket socket, std::shared_ptr<ConnectionContext> context);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    // Takes a place and reads and answers requests until the connection ends; without a place
    // answers 503 without reading a request and closes.
    void Open();

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
    using Response = boost::beast::http::response<boost::beast::http::string_body>;
    using ErrorCode = boost::system::error_code;

    void ReadFirstBytes();
    void ReadHeader();
    void OnHeader(ErrorCode error);
    void ReadBody();
    void OnBody(ErrorCode error);
    void OnReadFailure(ErrorCode error);
    void WaitForNextRequest();

    void Refuse(int status, std::string message);
    void Write(HttpAnswer answer, bool keepAlive, unsigned version, bool refusal);
    // Stops sending, reads and drops what the client still sends for a moment, then closes.
    void Linger();
    void Drain();
    void Close();

    // Starts the deadline of the next steps; when it passes, the pending step is cancelled and
    // finds m_timedOut set.
    void Arm(std::chrono::milliseconds duration);
    // Drops the deadline: its wait, even one whose end is already on its way, does nothing.
    void Disarm();

    boost::asio::ip::tcp::socket m_socket;
    boost::asio::steady_timer m_timer;
    std::shared_ptr<ConnectionContext> m_context;
    boost::beast::flat_buffer m_buffer;
    std::optional<Parser> m_parser;
    Response m_response;
    boost::beast::http::response<boost::beast::http::empty_body> m_continue;
    std::array<char, 4096> m_drain{};
    std::string m_peer;
    bool m_placed = false;
    bool m_timedOut = false;
    // Counts the deadlines set and dropped; a wait acts only while its own is the last.
    std::atomic<unsigned> m_deadline{0};
};

}  // namespace server
