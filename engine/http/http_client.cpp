/*
 * Runs HTTP exchanges on one libcurl multi handle without blocking the caller. Send configures a
 * transfer and adds it to the multi handle; a request that fails on the way is parked in
 * failedAtStart. Pump advances the transfers, turns finished ones into responses and only then
 * runs callbacks, while Advance moves data and leaves results queued. Client and operations meet
 * in HttpClientState: its running map holds a strong reference to an operation while the transfer
 * is live, and the operation points back weakly, so the two never keep each other alive in a
 * cycle.
 */
#include "engine/http/http_client.h"

#include <curl/curl.h>

#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Owns whatever the easy handle points into. Curl keeps bare pointers to the error buffer, the
// upload and the received text, so this object must stay at one address until the handle is
// cleaned up.
struct HttpTransfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    std::string upload;
    std::string received;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the form and the header list. It must
    // already have left the multi handle by then.
    ~HttpTransfer() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        if (mime != nullptr) {
            curl_mime_free(mime);
        }
        if (headers != nullptr) {
            curl_slist_free_all(headers);
        }
    }
};

// Held by shared_ptr so that Abort can lock its weak pointer and learn whether the client still
// exists. The map is keyed by easy handle because that is how curl reports a finished transfer.
struct HttpClientState {
    CURLM* multi = nullptr;
    std::unordered_map<CURL*, std::shared_ptr<HttpOperation>> running;
    // Requests that could not be set up; they end in the next Pump().
    std::vector<std::pair<std::shared_ptr<HttpOperation>, HttpResponse>> failedAtStart;

    static void Finish(HttpOperation& operation, HttpResponse response, bool runCallback) {
        operation.Finish(std::move(response), runCallback);
    }
    static HttpTransfer* TransferOf(HttpOperation& operation) { return operation.m_transfer.get(); }
    static void Detach(HttpOperation& operation) { operation.m_transfer.reset(); }

    // Erasing drops the map's reference, which may be the last one, so a caller that goes on using
    // the operation must hold its own.
    void Release(CURL* easy) {
        curl_multi_remove_handle(multi, easy);
        running.erase(easy);
    }
};

namespace {

// Global set-up happens a single time however many clients are built, even from several threads.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Curl calls this for each chunk that arrives. Returning any other number than the bytes offered
// would make it fail the transfer.
size_t CollectBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

HttpResponse NetworkFailure(std::string error, bool timedOut = false) {
    HttpResponse response;
    response.networkError = true;
    response.timedOut = timedOut;
    response.error = std::move(error);
    return response;
}

// The form is stored in the transfer before it is filled, so an early return leaves it to the
// destructor. Curl copies the names and data, and the request's parts need not outlive the call.
bool AddForm(CURL* easy, HttpTransfer& transfer, const std::vector<HttpFormPart>& form) {
    transfer.mime = curl_mime_init(easy);
    if (transfer.mime == nullptr) {
        return false;
    }
    for (const HttpFormPart& part : form) {
        curl_mimepart* field = curl_mime_addpart(transfer.mime);
        if (field == nullptr || curl_mime_name(field, part.name.c_str()) != CURLE_OK ||
            curl_mime_data(field, part.data.data(), part.data.size()) != CURLE_OK) {
            return false;
        }
        if (!part.fileName.empty() && curl_mime_filename(field, part.fileName.c_str()) != CURLE_OK) {
            return false;
        }
        if (!part.contentType.empty() && curl_mime_type(field, part.contentType.c_str()) != CURLE_OK) {
            return false;
        }
    }
    return curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer.mime) == CURLE_OK;
}

// Curl copies the URL but not the upload, the header list or the buffers, which is why those live
// in the transfer and not in the request.
bool Configure(CURL* easy, HttpTransfer& transfer, HttpRequest& request) {
    bool ok = true;
    // After the first failure ok stays false and later options are no longer set, so one check at
    // the end covers them all.
    auto set = [&](CURLoption option, auto value) {
        ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, request.url.c_str());
    // Several threads may use curl; signals would reach the wrong one.
    set(CURLOPT_NOSIGNAL, 1L);
    // Loopback servers are reached directly whatever proxy the environment names.
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    set(CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    set(CURLOPT_WRITEFUNCTION, &CollectBody);
    set(CURLOPT_WRITEDATA, &transfer.received);
    if (request.timeoutMs > 0) {
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
    }

    // An empty Expect header keeps curl from pausing for "100 Continue" before large bodies.
    transfer.headers = curl_slist_append(transfer.headers, "Expect:");
    for (const auto& [name, value] : request.headers) {
        std::string line = name + ": " + value;
        // A failed append returns null and leaves the old list intact. Keeping the result apart
        // until it is checked means the transfer still owns that list and frees it.
        curl_slist* grown = curl_slist_append(transfer.headers, line.c_str());
        if (grown == nullptr) {
            return false;
        }
        transfer.headers = grown;
    }
    set(CURLOPT_HTTPHEADER, transfer.headers);

    if (request.method == HttpMethod::Post) {
        if (!request.form.empty()) {
            ok = ok && AddForm(easy, transfer, request.form);
        } else {
            // Curl reads the body from this memory during the transfer. The size is passed
            // explicitly, so a body with NUL bytes is sent whole.
            transfer.upload = std::move(request.body);
            set(CURLOPT_POST, 1L);
            set(CURLOPT_POSTFIELDS, transfer.upload.data());
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.upload.size()));
        }
    } else {
        set(CURLOPT_HTTPGET, 1L);
    }
    return ok;
}

}  // namespace

// Defined here, where HttpTransfer is a complete type, because the unique_ptr member needs that to
// delete it.
HttpOperation::HttpOperation() = default;
HttpOperation::~HttpOperation() = default;

void HttpOperation::OnDone(DoneCallback callback) {
    if (m_done) {
        // An empty callback is allowed: it is skipped here, and before the end it just clears the
        // one set earlier.
        if (callback) {
            callback(m_response);
        }
        return;
    }
    m_callback = std::move(callback);
}

void HttpOperation::Abort() {
    if (m_done) {
        return;
    }
    std::shared_ptr<HttpClientState> client = m_client.lock();
    // Keep this object alive while the client lets go of it.
    std::shared_ptr<HttpOperation> keep;
    if (client && m_transfer && m_transfer->easy != nullptr) {
        auto it = client->running.find(m_transfer->easy);
        if (it != client->running.end()) {
            keep = it->second;
        }
        // The handle has to leave the multi handle before the reset below cleans it up.
        client->Release(m_transfer->easy);
    }
    m_transfer.reset();
    Finish(NetworkFailure("aborted"), false);
}

void HttpOperation::Finish(HttpResponse response, bool runCallback) {
    m_response = std::move(response);
    m_done = true;
    // The response and the done flag are set first, so the callback sees a finished operation.
    // Moving it into a local frees its captures on return, even one that holds this operation and
    // would otherwise keep it alive.
    DoneCallback callback = std::move(m_callback);
    m_callback = nullptr;
    if (runCallback && callback) {
        callback(m_response);
    }
}

HttpClient::HttpClient() : m_state(std::make_shared<HttpClientState>()) {
    InitCurlOnce();
    m_state->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Whatever still runs ends as a network error; nobody is called back from a destructor.
    auto running = std::move(m_state->running);
    for (auto& [easy, operation] : running) {
        // Each easy handle is removed before Detach cleans it up, and the multi handle is closed
        // last.
        curl_multi_remove_handle(m_state->multi, easy);
        HttpClientState::Detach(*operation);
        HttpClientState::Finish(*operation, NetworkFailure("client closed"), false);
    }
    for (auto& [operation, response] : m_state->failedAtStart) {
        HttpClientState::Finish(*operation, std::move(response), false);
    }
    m_state->failedAtStart.clear();
    if (m_state->multi != nullptr) {
        curl_multi_cleanup(m_state->multi);
    }
}

std::shared_ptr<HttpOperation> HttpClient::Send(HttpRequest request) {
    auto operation = std::make_shared<HttpOperation>();
    operation->m_client = m_state;
    // Drops the half-built transfer and leaves the failure for the next Pump, which gives the
    // caller time to set a callback on the returned operation.
    auto fail = [&](const char* why) {
        operation->m_transfer.reset();
        m_state->failedAtStart.emplace_back(operation, NetworkFailure(why));
        return operation;
    };
    if (m_state->multi == nullptr) {
        return fail("no transfer engine");
    }
    operation->m_transfer = std::make_unique<HttpTransfer>();
    HttpTransfer& transfer = *operation->m_transfer;
    transfer.easy = curl_easy_init();
    if (transfer.easy == nullptr) {
        return fail("cannot make a transfer");
    }
    if (!Configure(transfer.easy, transfer, request)) {
        return fail("cannot set the request up");
    }
    if (curl_multi_add_handle(m_state->multi, transfer.easy) != CURLM_OK) {
        return fail("cannot start the transfer");
    }
    // From here the map keeps the operation alive, so the exchange runs on even if the caller
    // drops the returned pointer.
    m_state->running.emplace(transfer.easy, operation);
    // On its way at once: an answer that arrives before the next Pump() is handed over there.
    int stillRunning = 0;
    curl_multi_perform(m_state->multi, &stillRunning);
    return operation;
}

void HttpClient::Pump() {
    // Taken out up front: a request that fails to start inside a callback below waits for the
    // following Pump.
    std::vector<std::pair<std::shared_ptr<HttpOperation>, HttpResponse>> ended =
        std::move(m_state->failedAtStart);
    m_state->failedAtStart.clear();

    int stillRunning = 0;
    curl_multi_perform(m_state->multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_state->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        CURL* easy = message->easy_handle;
        auto it = m_state->running.find(easy);
        if (it == m_state->running.end()) {
            continue;
        }
        // This reference keeps the operation, and the transfer read below, alive when Release
        // erases the map entry.
        std::shared_ptr<HttpOperation> operation = it->second;
        HttpTransfer& transfer = *HttpClientState::TransferOf(*operation);
        // Copied now because removing the handle in Release invalidates the message.
        CURLcode code = message->data.result;
        HttpResponse response;
        // An HTTP error such as 404 also counts as CURLE_OK: it arrives with its status and
        // without networkError.
        if (code == CURLE_OK) {
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        } else {
            // The buffer holds the more specific text but can be empty, in which case curl's
            // general wording for the code is used.
            std::string detail =
                transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(code);
            response = NetworkFailure(detail, code == CURLE_OPERATION_TIMEDOUT);
        }
        // Also on failure, so a broken exchange keeps the part of the body that arrived.
        response.body = std::move(transfer.received);
        m_state->Release(easy);
        HttpClientState::Detach(*operation);
        ended.emplace_back(std::move(operation), std::move(response));
    }

    // Callbacks run after the map and curl's queue have been dealt with, from a local list, so one
    // that calls Send cannot upset either loop.
    for (auto& [operation, response] : ended) {
        HttpClientState::Finish(*operation, std::move(response), true);
    }
}

void HttpClient::Advance() {
    int stillRunning = 0;
    curl_multi_perform(m_state->multi, &stillRunning);
}

void HttpClient::WaitForActivity(int maxMs) {
    // A request that failed at the start already has a result to hand over, so waiting would only
    // delay it.
    if (m_state->running.empty() || !m_state->failedAtStart.empty()) {
        return;
    }
    curl_multi_poll(m_state->multi, nullptr, 0, maxMs, nullptr);
}

size_t HttpClient::Running() const {
    // Failed starts count too, so a loop that pumps until this reaches zero also delivers their
    // results.
    return m_state->running.size() + m_state->failedAtStart.size();
}

HttpClient& HttpClient::Shared() {
    static HttpClient client;
    return client;
}

}  // namespace engine
