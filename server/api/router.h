#pragma once
// The table of endpoints and how each exchange is turned into a call of one: the router reads
// the parameters (JSON body for POST, query for GET), takes the session token from its header,
// calls the endpoint and writes its answer as JSON. A BadRequest becomes status 400, any other
// failure status 500; both carry "result" -1 and a message. Nothing of a request's parameters,
// body or token is logged.

#include <functional>
#include <string>
#include <vector>

#include "server/api/answer.h"
#include "server/api/fields.h"
#include "server/api/multipart_form.h"
#include "server/http/http_exchange.h"

namespace server {

// The header that carries the session token. It never travels in a URL, where servers and
// proxies log it.
inline constexpr const char* kSessionTokenHeader = "X-Session-Token";
// The header that proves the game-services account: "<account id>:<secret>".
inline constexpr const char* kGameAccountHeader = "X-Game-Account";

struct ApiRequest {
    std::string path;
    Fields fields;
    // The session token header's value; empty when absent.
    std::string sessionToken;
    // The game-services account header's value; empty when absent.
    std::string gameAccount;
    // The client's address.
    std::string peer;
};

using Endpoint = std::function<ApiAnswer(const ApiRequest&)>;

// A POST whose body the endpoint checks itself: a multipart form, or a body of another shape.
struct RawApiRequest {
    using Part = FormPart;
    std::string path;
    std::string body;  // empty for a form
    bool isForm = false;
    std::vector<Part> parts;  // the form's parts, in body order
    std::string peer;
};

using RawEndpoint = std::function<ApiAnswer(const RawApiRequest&)>;

enum class ApiMethod { Get, Post };

class Router {
public:
    // Paths are exact, starting with "/" (e.g. "/sign/sign").
    void Add(ApiMethod method, std::string path, Endpoint endpoint);
    // A POST endpoint for one path, or with Prefix for every path that starts with it (the
    // endpoint then checks the rest).
    enum class PathMatch { Exact, Prefix };
    void AddRawPost(std::string path, RawEndpoint endpoint, PathMatch match = PathMatch::Exact);

    // Serves one parsed exchange, open for tests of endpoints.
    ApiAnswer Serve(ApiMethod method, const std::string& path, const ApiRequest& request) const;

    // Reads one request's parameters and serves it; an unknown path or method answers 404.
    ApiAnswer Handle(const HttpExchange& exchange) const;

private:
    struct Route {
        ApiMethod method;
        std::string path;
        Endpoint endpoint;
    };
    struct RawRoute {
        std::string path;
        PathMatch match;
        RawEndpoint endpoint;
    };
    std::vector<Route> m_routes;
    std::vector<RawRoute> m_rawRoutes;
};

}  // namespace server
