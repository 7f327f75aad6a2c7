#include "server/api/router.h"

#include <httplib.h>

#include "engine/core/log.h"
#include "server/storage/database.h"

namespace server {
namespace {

void Write(httplib::Response& res, const ApiAnswer& answer) {
    res.status = answer.httpStatus;
    res.set_content(answer.body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                    "application/json");
}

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

}  // namespace

void Router::Add(ApiMethod method, std::string path, Endpoint endpoint) {
    m_routes.push_back({method, std::move(path), std::move(endpoint)});
}

void Router::AddRawPost(std::string pathPattern, RawEndpoint endpoint) {
    m_rawRoutes.push_back({std::move(pathPattern), std::move(endpoint)});
}

ApiAnswer Router::Serve(ApiMethod method, const std::string& path, const ApiRequest& request) const {
    for (const Route& route : m_routes) {
        if (route.method == method && route.path == path) {
            return Guarded([&] { return route.endpoint(request); });
        }
    }
    return ApiAnswer::Error(404, "no such request");
}

void Router::Install(httplib::Server& http) const {
    for (const Route& route : m_routes) {
        ApiMethod method = route.method;
        std::string path = route.path;
        auto handler = [this, method, path](const httplib::Request& req, httplib::Response& res) {
            ApiAnswer answer = Guarded([&] {
                Fields fields = [&] {
                    if (method == ApiMethod::Post) {
                        return Fields::FromJsonBody(req.body);
                    }
                    nlohmann::json texts = nlohmann::json::object();
                    for (const auto& [key, value] : req.params) {
                        if (texts.contains(key)) {
                            throw BadRequest("\"" + key + "\" is given more than once");
                        }
                        texts[key] = value;
                    }
                    return Fields::FromQuery(std::move(texts));
                }();
                ApiRequest request{path, std::move(fields), req.get_header_value(kSessionTokenHeader)};
                return Serve(method, path, request);
            });
            Write(res, answer);
        };
        if (method == ApiMethod::Post) {
            http.Post(path, handler);
        } else {
            http.Get(path, handler);
        }
    }

    for (const RawRoute& route : m_rawRoutes) {
        const RawEndpoint* endpoint = &route.endpoint;
        http.Post(route.pattern, [endpoint](const httplib::Request& req, httplib::Response& res) {
            Write(res, Guarded([&] {
                      RawApiRequest request;
                      request.path = req.path;
                      request.isForm = req.is_multipart_form_data();
                      if (request.isForm) {
                          for (const auto& [name, file] : req.files) {
                              request.parts.push_back({name, file.content, file.filename});
                          }
                      } else {
                          request.body = req.body;
                      }
                      return (*endpoint)(request);
                  }));
        });
    }

    // Exchanges the server refused before any endpoint ran (unknown path, body too large, bad
    // request line) still get a JSON answer.
    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) {
            return;  // an endpoint's own error answer
        }
        std::string message = res.status == 404   ? "no such request"
                              : res.status == 413 ? "the body is too large"
                                                  : "the request was refused";
        ApiAnswer answer = ApiAnswer::Error(res.status, message);
        res.set_content(answer.body.dump(), "application/json");
    });
    http.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        Write(res, ApiAnswer::Error(500, "the server failed"));
    });
}

}  // namespace server
