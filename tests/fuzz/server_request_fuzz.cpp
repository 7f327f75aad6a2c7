// herotown-server's reading of a request: the bytes a client sends go through the HTTP parser
// with the server's own limits, and a request it accepts through the router to its endpoint, on
// a database in memory. Every answer is JSON with a "result"; a refusal is a 4xx, never a 5xx
// (which would mean an endpoint failed on its input).
#include <utility>  // before Asio: Boost 1.74 uses std::exchange without including it

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "server/api/router.h"
#include "server/endpoints/endpoints.h"
#include "server/endpoints/services.h"
#include "server/http/http_exchange.h"
#include "server/settings.h"
#include "server/storage/storage.h"

namespace {

namespace http = boost::beast::http;

struct Server {
    Server() { AddAllEndpoints(router, services); }

    // Generous shares, so the fuzzer reaches the endpoints behind the per-peer limits. Set before
    // the limits are made from them.
    static server::ServerSettings GenerousShares() {
        server::ServerSettings generous;
        generous.feedbackPerHour = 1 << 30;
        generous.cloudUploadsPerMinute = 1 << 30;
        generous.reportsPerHour = 1 << 30;
        generous.accountsPerHour = 1 << 30;
        return generous;
    }

    server::ServerSettings settings = GenerousShares();
    server::Storage storage{":memory:"};
    server::PeerLimits limits{settings};
    server::ServerServices services{storage, settings, [] { return int64_t{1767000000}; }, limits};
    server::Router router;
};

Server& TheServer() {
    static Server* server = new Server();  // lives for the whole run
    return *server;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Server& server = TheServer();
    http::request_parser<http::string_body> parser;
    parser.eager(true);
    parser.header_limit(static_cast<std::uint32_t>(server.settings.maxHeaderBytes));
    parser.body_limit(server.settings.maxBodyBytes);
    boost::system::error_code error;
    parser.put(boost::asio::buffer(data, size), error);
    if (error || !parser.is_done()) {
        return 0;  // the connection refuses it, or waits for more
    }
    const http::request<http::string_body>& request = parser.get();
    if (static_cast<size_t>(std::distance(request.begin(), request.end())) >
        static_cast<size_t>(server.settings.maxHeaderCount)) {
        return 0;
    }
    server::HttpExchange exchange;
    exchange.method = std::string(request.method_string());
    exchange.target = std::string(request.target());
    for (const auto& field : request) {
        exchange.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    exchange.body = request.body();
    exchange.peer = "127.0.0.1";

    const server::ApiAnswer answer = server.router.Handle(exchange);
    const nlohmann::json json = nlohmann::json::parse(answer.Text(), nullptr, false);
    if (answer.httpStatus >= 500 || !json.is_object() || !json.contains("result")) {
        __builtin_trap();
    }
    return 0;
}
