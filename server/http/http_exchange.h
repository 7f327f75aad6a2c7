#pragma once
// One request as the transport received it, handed to the router. Independent of the HTTP
// library, so the router and its parsing can be driven by tests and fuzzers directly.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

struct HttpExchange {
    std::string method;
    // The request target as sent: the path, then "?" and the query when there is one.
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The client's address, for the request log and per-peer limits.
    std::string peer;

    // The first header of that name (names compare without case); "" when absent.
    std::string Header(std::string_view name) const;
};

// What goes back: a status and a JSON object's text.
struct HttpAnswer {
    int status = 200;
    std::string body;
};

}  // namespace server
