#pragma once
// What an HTTP exchange sends and what it gives back. Plain data, no transport.

#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

// One part of a multipart form. A part with a file name is sent as a file (binary data);
// one without is a plain text field.
struct HttpFormPart {
    std::string name;
    std::string data;
    std::string fileName;
    std::string contentType;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    // Raw upload data of a POST. Ignored when form parts are given.
    std::string body;
    // When not empty, a POST sends these as multipart/form-data.
    std::vector<HttpFormPart> form;
    // Whole-exchange limit in milliseconds; 0 or less means none.
    int timeoutMs = 0;
};

struct HttpResponse {
    // The HTTP status code; 0 when no answer arrived.
    long status = 0;
    // The exchange failed below HTTP: refused connection, unknown host, time-out, broken answer.
    bool networkError = false;
    bool timedOut = false;
    // What went wrong when networkError is set; empty otherwise.
    std::string error;
    std::string body;
};

}  // namespace engine
