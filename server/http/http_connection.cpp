/*
 * Carries one client connection through a chain of asynchronous steps: take a place, read the
 * first bytes, the header and the body, run the handler on the worker pool, write the answer, then
 * wait for the next request or drain and close. Each socket completion holds a shared_ptr to the
 * connection, so the object lives while a step is pending. The steps share one buffer and one
 * timer; a passed deadline cancels the pending socket operation, whose completion then finds
 * m_timedOut set. Failed reads meet in OnReadFailure, which picks a refusal or a plain close.
 */
#include "server/http/http_connection.h"

#include <iterator>

#include "server/api/answer.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

// How long a refused or finished connection is drained before it is closed.
constexpr std::chrono::milliseconds kLinger{1000};
// What a new connection's first read takes at most; a request's headers usually fit.
constexpr size_t kFirstRead = 4096;

// Values of http::error share one category, so any of them serves to fetch it. Socket errors such
// as a reset belong to other categories and give false.
bool IsHttpError(const boost::system::error_code& error) {
    return error.category() == http::make_error_code(http::error::bad_version).category();
}

HttpAnswer Refusal(int status, std::string message) {
    return {status, ApiAnswer::Error(status, std::move(message)).Text()};
}

}  // namespace

// The timer takes the socket's executor, which is the connection's strand, so timer and socket
// completions never run at once. m_socket must stay declared before m_timer, which is built from
// it.
HttpConnection::HttpConnection(tcp::socket socket, std::shared_ptr<ConnectionContext> context)
    : m_socket(std::move(socket)), m_timer(m_socket.get_executor()), m_context(std::move(context)) {
    ErrorCode ignored;
    m_socket.set_option(tcp::no_delay(true), ignored);
    // This fails when the client is already gone; the connection then counts under the address
    // "?".
    tcp::endpoint remote = m_socket.remote_endpoint(ignored);
    m_peer = ignored ? std::string("?") : remote.address().to_string();
}

// Runs when the last pending completion lets go of the connection, so a place is held through the
// drain too. A connection refused in Open took no place and must not give one back.
HttpConnection::~HttpConnection() {
    if (m_placed) {
        m_context->shares.Give(m_peer);
    }
}

// The place is taken at once on the caller's thread; the rest moves to the strand.
// shared_from_this needs an owning shared_ptr, so this cannot be done in the constructor.
void HttpConnection::Open() {
    const HttpLimits& limits = m_context->limits;
    const ConnectionShares::Outcome place =
        m_context->shares.Take(m_peer, limits.maxConnections, limits.maxConnectionsPerAddress);
    m_placed = place == ConnectionShares::Outcome::Taken;
    asio::dispatch(m_socket.get_executor(), [self = shared_from_this(), place] {
        if (place == ConnectionShares::Outcome::Full) {
            self->Refuse(503, "the server has too many connections");
        } else if (place == ConnectionShares::Outcome::AddressFull) {
            self->Refuse(503, "too many connections from this address");
        } else {
            // The smaller limit wins: 3000 and 10000 ms give 3000, but with a request time-out of
            // 2000 the first byte has 2000.
            self->Arm(
                std::min(self->m_context->limits.firstByteTimeout, self->m_context->limits.requestTimeout));
            self->ReadFirstBytes();
        }
    });
}

// Each deadline gets a number. If Arm makes it 5 and a later Disarm makes it 6, a wait already
// queued with 5 sees the difference and returns. The weak pointer keeps a pending wait from
// holding a finished connection alive.
void HttpConnection::Arm(std::chrono::milliseconds duration) {
    m_timedOut = false;
    const unsigned deadline = ++m_deadline;
    m_timer.expires_after(duration);
    m_timer.async_wait([weak = weak_from_this(), deadline](ErrorCode error) {
        std::shared_ptr<HttpConnection> self = weak.lock();
        // A wait that was cancelled, or whose deadline was set again or dropped meanwhile (its
        // end may already have been queued), says nothing and touches nothing else.
        if (!self || error || self->m_deadline.load() != deadline) {
            return;
        }
        self->m_timedOut = true;
        ErrorCode ignored;
        // The timer only cancels; the cancelled step's own completion answers or closes, so there
        // is one place that ends the step.
        self->m_socket.cancel(ignored);
    });
}

// Reads raw bytes ahead of the parser so that the wait for the first byte has its own deadline.
// The bytes stay in m_buffer, where ReadHeader's parser finds them before it reads the socket.
void HttpConnection::ReadFirstBytes() {
    m_socket.async_read_some(m_buffer.prepare(kFirstRead),
                             [self = shared_from_this()](ErrorCode error, size_t read) {
                                 if (error) {
                                     self->OnReadFailure(error);
                                     return;
                                 }
                                 self->m_buffer.commit(read);
                                 self->Arm(self->m_context->limits.requestTimeout);
                                 self->ReadHeader();
                             });
}

// A Beast parser handles a single message, so each request gets a new one with its limits set
// again. Bytes beyond the header stay in m_buffer for the body or the next request.
void HttpConnection::ReadHeader() {
    m_parser.emplace();
    m_parser->header_limit(static_cast<std::uint32_t>(m_context->limits.maxHeaderBytes));
    m_parser->body_limit(m_context->limits.maxBodyBytes);
    http::async_read_header(m_socket, m_buffer, *m_parser,
                            [self = shared_from_this()](ErrorCode error, size_t) { self->OnHeader(error); });
}

void HttpConnection::OnHeader(ErrorCode error) {
    if (error) {
        OnReadFailure(error);
        return;
    }
    const auto& header = m_parser->get();
    // Repeated names count separately: with a limit of 64, 64 fields pass and 65 are refused.
    if (static_cast<size_t>(std::distance(header.begin(), header.end())) > m_context->limits.maxHeaderCount) {
        Refuse(431, "the request has too many header fields");
        return;
    }
    // A request without a body is complete after its header, so the body read is skipped.
    if (m_parser->is_done()) {
        OnBody({});
        return;
    }
    // Such a client may hold its body back until it gets the interim 100 answer, so that is
    // written before the body is read.
    if (boost::beast::iequals(header[http::field::expect], "100-continue")) {
        m_continue = decltype(m_continue)(http::status::continue_, header.version());
        http::async_write(m_socket, m_continue, [self = shared_from_this()](ErrorCode failed, size_t) {
            if (failed) {
                self->OnReadFailure(failed);
                return;
            }
            self->ReadBody();
        });
        return;
    }
    ReadBody();
}

void HttpConnection::ReadBody() {
    http::async_read(m_socket, m_buffer, *m_parser,
                     [self = shared_from_this()](ErrorCode error, size_t) { self->OnBody(error); });
}

// The time-out is tested first because a cancelled read arrives as an ordinary abort, which would
// end in Close. end_of_stream and partial_message are HTTP errors too, but mean the client stopped
// sending, so they get no 400.
void HttpConnection::OnReadFailure(ErrorCode error) {
    if (m_timedOut) {
        Refuse(408, "the request took too long");
    } else if (error == http::error::header_limit) {
        Refuse(431, "the request's headers are too large");
    } else if (error == http::error::body_limit) {
        Refuse(413, "the body is too large");
    } else if (IsHttpError(error) && error != http::error::end_of_stream &&
               error != http::error::partial_message) {
        Refuse(400, "the request is malformed");
    } else {
        Close();  // the client went away
    }
}

void HttpConnection::OnBody(ErrorCode error) {
    if (error) {
        OnReadFailure(error);
        return;
    }
    // The handler's running time does not count against the request's deadline.
    Disarm();
    http::request<http::string_body> request = m_parser->release();
    m_parser.reset();
    HttpExchange exchange;
    exchange.method = std::string(request.method_string());
    exchange.target = std::string(request.target());
    for (const auto& field : request) {
        exchange.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    exchange.body = std::move(request.body());
    exchange.peer = m_peer;
    // HTTP/1.1 keeps the connection unless told otherwise, HTTP/1.0 only when asked; an idle limit
    // of 0 overrides both.
    const bool keepAlive = request.keep_alive() && m_context->limits.keepAlive.count() > 0;
    const unsigned version = request.version();
    // Nothing else of the connection runs until the answer's write is started: the timer's wait
    // was cancelled and no read is pending. So the worker starts it itself, and the answer goes
    // out without waiting for an I/O thread; the write's end comes back to the strand.
    asio::post(*m_context->workers,
               [self = shared_from_this(), exchange = std::move(exchange), keepAlive, version]() {
                   HttpAnswer answer;
                   try {
                       answer = self->m_context->handler(exchange);
                   } catch (const std::exception&) {
                       answer = Refusal(500, "the server failed");
                   }
                   self->Write(std::move(answer), keepAlive, version, false);
               });
}

// The log's exchange has a method and target only once the header is complete; a client refused
// before that is known by its address alone. They are read before the parser is reset.
void HttpConnection::Refuse(int status, std::string message) {
    HttpExchange exchange;
    exchange.peer = m_peer;
    if (m_parser && m_parser->is_header_done()) {
        exchange.method = std::string(m_parser->get().method_string());
        exchange.target = std::string(m_parser->get().target());
    }
    HttpAnswer answer = Refusal(status, std::move(message));
    if (m_context->refused) {
        m_context->refused(exchange, answer);
    }
    m_parser.reset();
    Write(std::move(answer), false, 11, true);
}

// The message is a member because async_write keeps a reference to it until the write ends.
void HttpConnection::Write(HttpAnswer answer, bool keepAlive, unsigned version, bool refusal) {
    m_response = Response(static_cast<http::status>(answer.status), version);
    m_response.set(http::field::content_type, "application/json");
    m_response.keep_alive(keepAlive);
    m_response.body() = std::move(answer.body);
    // Sets Content-Length from the body, so the body must be in place first.
    m_response.prepare_payload();
    // A client that does not read its answer is cut off too: the cancelled write ends with an
    // error and closes.
    Arm(m_context->limits.requestTimeout);
    http::async_write(m_socket, m_response,
                      [self = shared_from_this(), keepAlive, refusal](ErrorCode error, size_t) {
                          self->Disarm();
                          if (error) {
                              self->Close();
                          } else if (keepAlive && !refusal) {
                              self->WaitForNextRequest();
                          } else {
                              self->Linger();
                          }
                      });
}

void HttpConnection::WaitForNextRequest() {
    // Bytes of a pipelined request may already have left the socket, so waiting for it to become
    // readable could stall.
    if (m_buffer.size() > 0) {
        Arm(m_context->limits.requestTimeout);
        ReadHeader();
        return;
    }
    Arm(m_context->limits.keepAlive);
    m_socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](ErrorCode error) {
        // The deadline can pass just as the socket becomes readable; the connection is then closed
        // without a 408, since no request was begun.
        if (error || self->m_timedOut) {
            self->Close();  // idle too long, or the client went away
            return;
        }
        self->Arm(self->m_context->limits.requestTimeout);
        self->ReadHeader();
    });
}

void HttpConnection::Disarm() {
    // Cancelling cannot recall a completion already queued; the changed count makes that one do
    // nothing.
    ++m_deadline;
    m_timer.cancel();
}

void HttpConnection::Linger() {
    ErrorCode ignored;
    m_socket.shutdown(tcp::socket::shutdown_send, ignored);
    // One deadline covers the whole drain. Drain does not renew it, so a client that keeps sending
    // cannot stretch it.
    Arm(std::min(kLinger, m_context->limits.requestTimeout));
    Drain();
}

void HttpConnection::Drain() {
    m_socket.async_read_some(asio::buffer(m_drain), [self = shared_from_this()](ErrorCode error, size_t) {
        if (error || self->m_timedOut) {
            self->Close();
            return;
        }
        self->Drain();
    });
}

// Starts no further step, so the connection is destroyed once the running completion lets go of
// it.
void HttpConnection::Close() {
    Disarm();
    ErrorCode ignored;
    m_socket.shutdown(tcp::socket::shutdown_both, ignored);
    m_socket.close(ignored);
}

}  // namespace server
