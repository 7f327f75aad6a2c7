/*
 * Matches each exchange to an endpoint by method and decoded path and runs it inside Guarded,
 * which turns exceptions into error answers. Handle tries the ordinary routes first, then, for a
 * POST, the raw ones. In both tables the first match in order of adding wins.
 */
#include "server/api/router.h"

#include "engine/core/log.h"
#include "server/api/request_target.h"
#include "server/storage/database.h"

namespace server {
namespace {

// Runs work and maps what it throws to an answer. The first handler that fits wins, so the general
// std::exception one must stay last. A BadRequest's text goes to the client, while the other
// failures log their text and answer with a fixed sentence.
ApiAnswer Guarded(const std::function<ApiAnswer()>& work) {
    try {
        return work();
    } catch (const BadRequest& bad) {
        return ApiAnswer::Error(400, bad.what());
    } catch (const DatabaseError& error) {
        engine::Log::Error("storage failed: {}", error.what());
        return ApiAnswer::Error(500, "the server could not store or read data");
    } catch (const std::exception& error) {
        engine::Log::Error("request failed: {}", error.what());
        return ApiAnswer::Error(500, "the server failed");
    }
}

// Refuses a repeated key, since the JSON object holds one value per key and a second would
// silently replace the first.
Fields QueryFields(const RequestTarget& target) {
    nlohmann::json texts = nlohmann::json::object();
    for (const auto& [key, value] : target.query) {
        if (texts.contains(key)) {
            throw BadRequest("\"" + key + "\" is given more than once");
        }
        texts[key] = value;
    }
    return Fields::FromQuery(std::move(texts));
}

}  // namespace

void Router::Add(ApiMethod method, std::string path, Endpoint endpoint) {
    m_routes.push_back({method, std::move(path), std::move(endpoint)});
}

void Router::AddRawPost(std::string path, RawEndpoint endpoint, PathMatch match) {
    m_rawRoutes.push_back({std::move(path), match, std::move(endpoint)});
}

// Takes a ready ApiRequest, so no target, header or body is parsed here, and the raw routes are
// not searched.
ApiAnswer Router::Serve(ApiMethod method, const std::string& path, const ApiRequest& request) const {
    for (const Route& route : m_routes) {
        if (route.method == method && route.path == path) {
            return Guarded([&] { return route.endpoint(request); });
        }
    }
    return ApiAnswer::Error(404, "no such request");
}

ApiAnswer Router::Handle(const HttpExchange& exchange) const {
    return Guarded([&] {
        // Parsed before any route is looked up, so a malformed escape answers 400 even when the
        // path is unknown.
        const RequestTarget target = ParseTarget(exchange.target);
        const bool isGet = exchange.method == "GET";
        const bool isPost = exchange.method == "POST";
        for (const Route& route : m_routes) {
            // A method other than GET or POST leaves both flags false, matches no route and ends
            // at the 404.
            if (route.path != target.path || !(route.method == ApiMethod::Get ? isGet : isPost)) {
                continue;
            }
            // A POST's fields come from its body alone; its query is parsed but not passed on.
            Fields fields = isPost ? Fields::FromJsonBody(exchange.body) : QueryFields(target);
            ApiRequest request{target.path, std::move(fields), exchange.Header(kSessionTokenHeader),
                               exchange.Header(kGameAccountHeader), exchange.peer};
            return route.endpoint(request);
        }
        if (isPost) {
            for (const RawRoute& route : m_rawRoutes) {
                // rfind with position 0 tests only the start, so the prefix "/a/" matches "/a/b"
                // but not "/x/a/". A prefix added earlier hides a longer path added later.
                const bool matches = route.match == PathMatch::Exact ? target.path == route.path
                                                                     : target.path.rfind(route.path, 0) == 0;
                if (!matches) {
                    continue;
                }
                RawApiRequest request;
                request.path = target.path;
                request.peer = exchange.peer;
                const std::string contentType = exchange.Header("Content-Type");
                request.isForm = IsMultipartForm(contentType);
                if (request.isForm) {
                    request.parts = ParseMultipartForm(contentType, exchange.body);
                } else {
                    request.body = exchange.body;
                }
                return route.endpoint(request);
            }
        }
        return ApiAnswer::Error(404, "no such request");
    });
}

}  // namespace server
