#pragma once
// What an endpoint answers: an HTTP status and a JSON object that always carries an integer
// "result". Success is 0; the values each request can give are fixed by the game's requests.

#include <nlohmann/json.hpp>

#include <string>

namespace server {

namespace results {
inline constexpr int kSuccess = 0;
// The request could not be served: bad input, unknown path, or a fault on the server.
inline constexpr int kFailed = -1;
}  // namespace results

struct ApiAnswer {
    int httpStatus = 200;
    nlohmann::json body = nlohmann::json::object();

    // Status 200 with the given fields and "result".
    static ApiAnswer Result(int result, nlohmann::json fields = nlohmann::json::object());
    // An error status with "result" -1 and a "message" for whoever reads the exchange.
    static ApiAnswer Error(int httpStatus, std::string message);

    // The body as sent; invalid UTF-8 in a text becomes U+FFFD rather than failing.
    std::string Text() const;
};

}  // namespace server
