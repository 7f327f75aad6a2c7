/*
 * Reads request parameters out of one JSON object and throws BadRequest at the first that breaks
 * its rule. FromJsonBody and FromQuery fill the same Fields and differ in one flag: whether a text
 * may stand for a number. The optional getters do the checking and give nothing for an absent key;
 * Text and Integer call them and turn that absence into an error. CheckClientDefaults runs the
 * optional getters over the parameters requests have in common.
 */
#include "server/api/fields.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace server {
namespace {

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool HasOnly(std::string_view text, TextRule::Chars chars) {
    auto all = [&](auto allowed) { return std::all_of(text.begin(), text.end(), allowed); };
    switch (chars) {
        case TextRule::Chars::Printable:
            // Bytes of multi-byte characters are 0x80 and up, which is negative where char is
            // signed; without the cast they would count as below 0x20.
            return utf8::is_valid(text.begin(), text.end()) &&
                   all([](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f; });
        case TextRule::Chars::VisibleAscii:
            return all([](char c) { return c >= 0x21 && c <= 0x7e; });
        case TextRule::Chars::Name:
            return all([](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.';
            });
        case TextRule::Chars::DeviceId:
            return IsDeviceId(text);
    }
    return false;
}

const char* Describe(TextRule::Chars chars) {
    switch (chars) {
        case TextRule::Chars::Printable:
            return "UTF-8 text without control characters";
        case TextRule::Chars::VisibleAscii:
            return "visible ASCII characters";
        case TextRule::Chars::Name:
            return "letters, digits, '-', '_' or '.'";
        case TextRule::Chars::DeviceId:
            return "a device id (8-4-4-4-12 lower-case hex digits)";
    }
    return "";
}

}  // namespace

bool IsDeviceId(std::string_view text) {
    if (text.size() != 36) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        // Groups of 8, 4, 4, 4 and 12 digits with four dashes make the 36 characters, which puts
        // the dashes at these indexes. Upper-case digits fail in IsHex.
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !IsHex(text[i])) {
            return false;
        }
    }
    return true;
}

Fields::Fields(nlohmann::json values, bool numbersAsText)
    : m_values(std::move(values)), m_numbersAsText(numbersAsText) {}

Fields Fields::FromJsonBody(std::string_view body) {
    // With exceptions turned off, malformed JSON comes back as a discarded value and is refused as
    // a BadRequest instead of escaping as the library's own error.
    nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        throw BadRequest("the body must be a JSON object");
    }
    return Fields(std::move(parsed), false);
}

Fields Fields::FromQuery(nlohmann::json texts) {
    return Fields(std::move(texts), true);
}

bool Fields::Has(std::string_view key) const {
    return m_values.contains(key);
}

// A key that holds JSON null counts as present and is refused as not being a text.
std::optional<std::string> Fields::OptionalText(std::string_view key, const TextRule& rule) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        return std::nullopt;
    }
    if (!it->is_string()) {
        throw BadRequest(Quoted(key) + " must be a text");
    }
    const std::string& text = it->get_ref<const std::string&>();
    // allowEmpty alone decides on an empty text, before its form is checked; a DeviceId rule would
    // otherwise refuse it for its length.
    if (text.empty()) {
        if (!rule.allowEmpty) {
            throw BadRequest(Quoted(key) + " must not be empty");
        }
        return text;
    }
    // Counts bytes, not characters: é takes two in UTF-8. Coming before HasOnly, it spares the
    // scan of an overlong text.
    if (text.size() > rule.maxBytes) {
        throw BadRequest(Quoted(key) + " must be at most " + std::to_string(rule.maxBytes) + " bytes long");
    }
    if (!HasOnly(text, rule.chars)) {
        throw BadRequest(Quoted(key) + " must hold " + Describe(rule.chars));
    }
    return text;
}

std::string Fields::Text(std::string_view key, const TextRule& rule) const {
    std::optional<std::string> text = OptionalText(key, rule);
    if (!text) {
        throw BadRequest(Quoted(key) + " is missing");
    }
    return *text;
}

std::optional<int64_t> Fields::OptionalInteger(std::string_view key, int64_t min, int64_t max) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        return std::nullopt;
    }
    std::string range = " from " + std::to_string(min) + " to " + std::to_string(max);
    int64_t value = 0;
    if (m_numbersAsText && it->is_string()) {
        const std::string& text = it->get_ref<const std::string&>();
        // from_chars stops at the first character it cannot use, so the end is compared too: "12a"
        // and "1.5" are refused, as is a number too large for int64_t.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            throw BadRequest(Quoted(key) + " must be a whole number" + range);
        }
    } else if (it->is_number_unsigned()) {
        // is_number_integer also holds for unsigned values, so these must be tested first:
        // 9223372036854775808 would turn negative in the conversion instead of being refused.
        uint64_t unsignedValue = it->get<uint64_t>();
        if (unsignedValue > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            throw BadRequest(Quoted(key) + " must be a whole number" + range);
        }
        value = static_cast<int64_t>(unsignedValue);
    } else if (it->is_number_integer()) {
        value = it->get<int64_t>();
    } else {
        throw BadRequest(Quoted(key) + " must be a whole number" + range);
    }
    if (value < min || value > max) {
        throw BadRequest(Quoted(key) + " must be a whole number" + range);
    }
    return value;
}

int64_t Fields::Integer(std::string_view key, int64_t min, int64_t max) const {
    std::optional<int64_t> value = OptionalInteger(key, min, max);
    if (!value) {
        throw BadRequest(Quoted(key) + " is missing");
    }
    return *value;
}

// Gives a reference into this object, valid only while the Fields lives, and leaves the value's
// type to the caller.
const nlohmann::json& Fields::Value(std::string_view key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        throw BadRequest(Quoted(key) + " is missing");
    }
    return *it;
}

// The values read are dropped; the calls are made for the exceptions they throw. Absent parameters
// pass, but uuid and code may not be empty when sent.
void CheckClientDefaults(const Fields& fields) {
    const TextRule name{TextRule::Chars::Name, 64, true};
    fields.OptionalText("app", name);
    fields.OptionalText("related_app", name);
    fields.OptionalText("os", {TextRule::Chars::Name, 16, true});
    fields.OptionalText("locale", {TextRule::Chars::Name, 16, true});
    fields.OptionalText("AppVersion", {TextRule::Chars::Name, 32, true});
    fields.OptionalText("version", {TextRule::Chars::Name, 32, true});
    fields.OptionalText("package", {TextRule::Chars::Name, 128, true});
    fields.OptionalInteger("purchase_count", 0, std::numeric_limits<int64_t>::max());
    fields.OptionalText("uuid", {TextRule::Chars::DeviceId, 36, false});
    fields.OptionalInteger("action_count", 0, std::numeric_limits<int64_t>::max());
    fields.OptionalText("code", {TextRule::Chars::VisibleAscii, 64, false});
}

}  // namespace server
