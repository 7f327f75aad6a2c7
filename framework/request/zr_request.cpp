#include "framework/request/zr_request.h"

#include "framework/request/web_request.h"
#include "framework/util/util.h"

namespace framework {
namespace {

void AddHeaders(engine::HttpRequest& request, const std::string& token, const RequestHeaders& others) {
    if (!token.empty()) {
        request.headers.emplace_back(kSessionTokenHeader, token);
    }
    for (const auto& header : others.Headers()) {
        request.headers.push_back(header);
    }
}

}  // namespace

ZrRequest::ZrRequest(int32_t interval, bool canDoStart) {
    m_state->m_interval = interval;
    if (!canDoStart) {
        m_state->m_lastTimeStamp = Util::GetTickCount();
    }
}

bool ZrRequest::CanRequest() const {
    if (m_state->m_bIsRequesting) {
        return false;
    }
    if (m_state->m_interval <= 0) {
        return true;
    }
    return (Util::GetTickCount() - m_state->m_lastTimeStamp) / 1000 >= m_state->m_interval;
}

void ZrRequest::Stamp() {
    m_state->m_lastTimeStamp = Util::GetTickCount();
}

void ZrRequest::Get(const std::string& url, const GetParameter* param, Callback callback) {
    if (!CanRequest()) {
        if (callback) {
            callback(nullptr, Result::Failed);
        }
        return;
    }
    m_state->m_bIsRequesting = true;
    // The task runs to its end on its own; nothing waits for it here.
    RunOnChannel(m_state, DoGet(url, param), std::move(callback));
}

engine::Task<void> ZrRequest::Post(const std::string& url, PostParameter& param, Callback callback) {
    if (!CanRequest()) {
        if (callback) {
            callback(nullptr, Result::Failed);
        }
        return RunOnChannel(nullptr, engine::Task<Answer>(), nullptr);
    }
    m_state->m_bIsRequesting = true;
    return RunOnChannel(m_state, DoPost(url, param), std::move(callback));
}

engine::Task<void> ZrRequest::RunOnChannel(std::shared_ptr<State> state, engine::Task<Answer> attempts,
                                           Callback callback) {
    if (!state) {
        co_return;  // refused: the callback already ran
    }
    Answer answer = co_await std::move(attempts);
    state->m_bIsRequesting = false;
    if (callback) {
        callback(answer, answer ? Result::Success : Result::Failed);
    }
}

engine::Task<ZrRequest::Answer> ZrRequest::Get(const std::string& url, const GetParameter* param) {
    return DoGet(url, param);
}

engine::Task<ZrRequest::Answer> ZrRequest::DoGet(const std::string& url, const GetParameter* parameters) {
    engine::HttpRequest request;
    request.url = url;
    if (parameters != nullptr) {
        request.url += parameters->Finish(url.find('?') == std::string::npos);
        AddHeaders(request, parameters->SessionToken(), *parameters);
    }
    return Attempts(std::move(request));
}

engine::Task<ZrRequest::Answer> ZrRequest::DoPost(const std::string& url, PostParameter& param) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}};
    AddHeaders(request, param.SessionToken(), param);
    request.body = param.Finish();
    return Attempts(std::move(request));
}

engine::Task<ZrRequest::Answer> ZrRequest::Attempts(engine::HttpRequest request) {
    request.timeoutMs = kAttemptTimeoutMs;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        engine::HttpResponse response = co_await SendAndWait(request);
        if (response.status == 200 && !response.networkError) {
            co_return ZrJson::ParseJson(response.body);
        }
    }
    co_return nullptr;
}

}  // namespace framework
