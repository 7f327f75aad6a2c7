#pragma once
// The checked reading of a request's parameters. Every getter checks presence, type and form
// and throws BadRequest with a message naming the parameter; endpoints read only through here.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The form a text must have.
struct TextRule {
    enum class Chars {
        // Any UTF-8 text without control characters.
        Printable,
        // Visible ASCII only (0x21..0x7e): tokens and codes.
        VisibleAscii,
        // Letters, digits, '-', '_' and '.': names, versions, country codes.
        Name,
        // A device id as this server hands them out: 8-4-4-4-12 lower-case hex digits.
        DeviceId,
    };
    Chars chars = Chars::Printable;
    size_t maxBytes = 256;
    bool allowEmpty = true;
};

// A device id as this server hands them out.
bool IsDeviceId(std::string_view text);

class Fields {
public:
    // Fields of a JSON body. Anything but an object is refused.
    static Fields FromJsonBody(std::string_view body);
    // Fields of a query: every value is a text; integers are read from decimal texts.
    static Fields FromQuery(nlohmann::json texts);

    bool Has(std::string_view key) const;
    std::string Text(std::string_view key, const TextRule& rule) const;
    std::optional<std::string> OptionalText(std::string_view key, const TextRule& rule) const;
    int64_t Integer(std::string_view key, int64_t min, int64_t max) const;
    std::optional<int64_t> OptionalInteger(std::string_view key, int64_t min, int64_t max) const;
    // A JSON object or array value (bodies only), for endpoints that check its inside themselves.
    const nlohmann::json& Value(std::string_view key) const;

private:
    Fields(nlohmann::json values, bool numbersAsText);

    nlohmann::json m_values;
    bool m_numbersAsText;
};

// Checks the identification every game request starts with, where present, so a malformed one is
// refused whatever the endpoint.
void CheckClientDefaults(const Fields& fields);

}  // namespace server
