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

namespace httplib {
class Server;
}

namespace server {

// The header that carries the session token. It never travels in a URL, where servers and
// proxies log it.
inline constexpr const char* kSessionTokenHeader = "X-Session-Token";

struct ApiRequest {
    std::string path;
    Fields fields;
    // The session token header's value; empty when absent.
    std::string sessionToken;
};

using Endpoint = std::function<ApiAnswer(const ApiRequest&)>;

// A POST whose body the endpoint checks itself: a multipart form, or a body of another shape.
struct RawApiRequest {
    struct Part {
        std::string name;
        std::string content;
        std::string fileName;
    };
    std::string path;
    std::string body;  // empty for a form
    bool isForm = false;
    std::vector<Part> parts;  // the form's parts, in no particular order
};

using RawEndpoint = std::function<ApiAnswer(const RawApiRequest&)>;

enum class ApiMethod { Get, Post };

class Router {
public:
    // Paths are exact, starting with "/" (e.g. "/sign/sign").
    void Add(ApiMethod method, std::string path, Endpoint endpoint);
    // A POST endpoint for every path the regular expression matches whole (e.g. "/hooks/[a-z]+").
    void AddRawPost(std::string pathPattern, RawEndpoint endpoint);

    // Serves one parsed exchange; the core of Install, open for tests of endpoints.
    ApiAnswer Serve(ApiMethod method, const std::string& path, const ApiRequest& request) const;

    // Puts every endpoint on the HTTP server, plus JSON answers for unknown paths and refused
    // exchanges.
    void Install(httplib::Server& http) const;

private:
    struct Route {
        ApiMethod method;
        std::string path;
        Endpoint endpoint;
    };
    struct RawRoute {
        std::string pattern;
        RawEndpoint endpoint;
    };
    std::vector<Route> m_routes;
    std::vector<RawRoute> m_rawRoutes;
};

}  // namespace server
