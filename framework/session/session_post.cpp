/*
 * Builds a JSON POST carrying the session token and sends it at once, so the caller receives an
 * operation already handed to the shared client and attaches its own completion handler.
 */
#include "framework/session/session_post.h"

#include "engine/http/http_client.h"
#include "framework/context/request_context.h"
#include "framework/request/post_parameter.h"
#include "framework/request/zr_request_parameters.h"

namespace framework {

std::shared_ptr<engine::HttpOperation> MakeSessionPost(const std::string& url, PostParameter& param) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}};
    std::string token = RequestIdentity::SessionToken();
    // Before a session has a token the header is omitted, not sent empty.
    if (!token.empty()) {
        request.headers.emplace_back(kSessionTokenHeader, token);
    }
    request.body = param.Finish();
    return engine::HttpClient::Shared().Send(std::move(request));
}

}  // namespace framework
