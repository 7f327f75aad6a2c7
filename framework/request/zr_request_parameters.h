#pragma once
// The parameter builders of ZrRequest: a query (GetParameter) and a JSON body (PostParameter),
// both starting with the default parameters that identify the app, the device and the session:
// "app", "os" ("and"), "locale", "AppVersion", "package", then "purchase_count" once the player
// record is loaded, then "uuid", "action_count" and "code" once the device has an id.
//
// The session token is never written into a query, where servers and proxies log it: both
// builders keep it (once the device has an id) for the request to send in the header
// "X-Session-Token". The JSON body also carries it as "token".

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/request/json_body.h"

namespace framework {

inline constexpr const char* kSessionTokenHeader = "X-Session-Token";

// Headers a request carries besides the session token (the game-services account's proof).
class RequestHeaders {
public:
    using Header = std::pair<std::string, std::string>;

    void AddHeader(std::string name, std::string value) {
        m_headers.emplace_back(std::move(name), std::move(value));
    }
    const std::vector<Header>& Headers() const { return m_headers; }

private:
    std::vector<Header> m_headers;
};

class ZrRequestGetParameter : public RequestHeaders {
public:
    using Pair = std::pair<std::string, std::string>;

    // The defaults only.
    ZrRequestGetParameter();
    // The given pairs in order, then the defaults. A default key already among them fails as
    // Add does.
    explicit ZrRequestGetParameter(const std::vector<Pair>& pairs);

    // Adds a key once; throws std::invalid_argument when the key is present.
    void Add(const std::string& key, std::string value);
    // The value of a key, added at the end when absent; assigning replaces the value.
    std::string& operator[](const std::string& key);
    bool ContainsKey(const std::string& key) const;
    size_t Count() const { return m_pairs.size(); }
    const std::vector<Pair>& Pairs() const { return m_pairs; }

    // For each pair in order: "?" before the first when isFirstParams, "&" before every other,
    // the key as it is, "=", and the value escaped.
    std::string Finish(bool isFirstParams) const;
    // Query escaping of UTF-8 text: letters, digits and "-_.~" stay, every other byte is %XX.
    static std::string EscapeURL(std::string_view from);

    // The session token to send in the header; "" before the device has an id.
    const std::string& SessionToken() const { return m_sessionToken; }

private:
    void AddDefaults();

    std::vector<Pair> m_pairs;
    std::string m_sessionToken;
};

class ZrRequestPostParameter : public JsonBody, public RequestHeaders {
public:
    // Opens the object and writes the defaults (the counters as numbers, the rest as texts),
    // then "token" once the device has an id.
    ZrRequestPostParameter();

    const std::string& SessionToken() const { return m_sessionToken; }

private:
    std::string m_sessionToken;
};

}  // namespace framework
