#include "framework/request/web_request.h"

#include <string>

namespace framework {

engine::Task<engine::HttpResponse> WaitFor(std::shared_ptr<engine::HttpOperation> operation) {
    engine::TaskCompletion<engine::HttpResponse> completion;
    operation->OnDone(
        [completion](const engine::HttpResponse& response) mutable { completion.SetResult(response); });
    engine::Task<engine::HttpResponse> answer = completion.GetTask();
    co_return co_await std::move(answer);
}

engine::Task<engine::HttpResponse> SendAndWait(engine::HttpRequest request) {
    return WaitFor(engine::HttpClient::Shared().Send(std::move(request)));
}

std::string WebErrorText(const engine::HttpResponse& response) {
    if (response.networkError) {
        return response.error.empty() ? std::string("network error") : response.error;
    }
    if (response.status < 200 || response.status >= 400) {
        return "HTTP " + std::to_string(response.status);
    }
    return "";
}

}  // namespace framework
