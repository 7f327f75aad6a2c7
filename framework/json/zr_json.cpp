/*
 * Turns JSON text into a read-only tree and converts its values on request. ParseJson lets the
 * nlohmann SAX reader drive TreeBuilder, which keeps a stack with one frame per open object or
 * array and stops the parse by returning false from an event. A closed container is added to the
 * frame below it, and the outermost object becomes the result. The getters find a key through
 * m_index and hand its value to the static conversions, which throw JsonConversionError when it
 * does not fit.
 */
#include "framework/json/zr_json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace framework {
namespace {

// Builds the tree from the reader's events. Booleans and nulls are dropped; a repeated key, a
// top level that is not an object or nesting deeper than ZrJson::MaxDepth stops the parse.
class TreeBuilder {
public:
    using number_integer_t = nlohmann::json::number_integer_t;
    using number_unsigned_t = nlohmann::json::number_unsigned_t;
    using number_float_t = nlohmann::json::number_float_t;
    using string_t = nlohmann::json::string_t;
    using binary_t = nlohmann::json::binary_t;

    // Stays null until the outermost object closes, so a parse that stops early hands out no
    // partial tree.
    std::shared_ptr<const ZrJson> result;

    // Accepted inside a container but not stored: a key holding null reads as absent, and [1,
    // null, 2] becomes a list of two elements.
    bool null() { return Started(); }
    bool boolean(bool) { return Started(); }
    bool number_integer(number_integer_t v) { return AddInteger(v); }
    bool number_unsigned(number_unsigned_t v) {
        // Values above the signed 64-bit maximum are kept as doubles, so their last digits may be
        // lost.
        if (v > static_cast<number_unsigned_t>(std::numeric_limits<int64_t>::max())) {
            return Add(ZrJsonValue{static_cast<double>(v)});
        }
        return AddInteger(static_cast<int64_t>(v));
    }
    bool number_float(number_float_t v, const string_t&) { return Add(ZrJsonValue{v}); }
    bool string(string_t& v) { return Add(ZrJsonValue{std::move(v)}); }
    bool binary(binary_t&) { return false; }

    bool start_object(std::size_t) {
        // With 128 containers already open, the next one is refused.
        if (m_done || m_frames.size() >= ZrJson::MaxDepth) {
            return false;
        }
        m_frames.push_back(Frame{true, {}, {}, {}, {}});
        return true;
    }
    bool key(string_t& k) {
        // The key waits in its frame until its value is complete. A nested object has a frame of
        // its own, so it cannot overwrite the key its parent is waiting on.
        m_frames.back().pendingKey = std::move(k);
        return true;
    }
    bool end_object() {
        Frame frame = std::move(m_frames.back());
        // Popped before Add runs, so that the finished object lands in its parent and not in
        // itself.
        m_frames.pop_back();
        auto object = std::make_shared<const ZrJson>(std::move(frame.map));
        if (m_frames.empty()) {
            result = std::move(object);
            m_done = true;
            return true;
        }
        return Add(ZrJsonValue{std::shared_ptr<const ZrJson>(std::move(object))});
    }
    bool start_array(std::size_t) {
        if (m_frames.empty() || m_frames.size() >= ZrJson::MaxDepth) {
            return false;  // a top level that is not an object, or too deep
        }
        m_frames.push_back(Frame{false, {}, {}, {}, {}});
        return true;
    }
    bool end_array() {
        Frame frame = std::move(m_frames.back());
        m_frames.pop_back();
        return Add(ZrJsonValue{std::make_shared<const ZrJson::List>(std::move(frame.list))});
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Frame {
        bool isObject;
        std::string pendingKey;
        ZrJson::Map map;
        // The keys of map, so a repeated one is found at once however many there are.
        std::unordered_set<std::string> keys;
        ZrJson::List list;
    };

    bool Started() const { return !m_frames.empty(); }

    bool AddInteger(int64_t v) {
        // The narrowest integer type is stored: 2147483647 as 32 bits, 2147483648 as 64. Code that
        // inspects the variant directly must expect both.
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
            return Add(ZrJsonValue{static_cast<int32_t>(v)});
        }
        return Add(ZrJsonValue{v});
    }

    bool Add(ZrJsonValue value) {
        if (m_frames.empty()) {
            return false;  // a bare value at the top level
        }
        Frame& frame = m_frames.back();
        if (!frame.isObject) {
            frame.list.push_back(std::move(value));
            return true;
        }
        if (!frame.keys.insert(frame.pendingKey).second) {
            return false;
        }
        frame.map.emplace_back(frame.pendingKey, std::move(value));
        return true;
    }

    std::vector<Frame> m_frames;
    bool m_done = false;
};

// Parses a whole text as a decimal integer. Blanks at the ends and a leading plus are stripped
// first because from_chars accepts neither: " +42 " gives 42, while "1.5", "4 2" and an empty text
// throw.
int64_t ParseDecimal(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        throw JsonConversionError(fmt::format("Not an integer: \"{}\"", text));
    }
    return value;
}

}  // namespace

std::shared_ptr<const ZrJson> ZrJson::ParseJson(std::string_view jsonString) {
    TreeBuilder builder;
    try {
        // Not strict: whatever follows the top-level object is not read.
        nlohmann::json::sax_parse(jsonString.begin(), jsonString.end(), &builder,
                                  nlohmann::json::input_format_t::json, false);
    } catch (const std::exception&) {
        return nullptr;
    }
    // The outcome of sax_parse need not be looked at, since only a completed top-level object sets
    // result.
    return builder.result;
}

ZrJson::ZrJson(Map dict) : m_dict(std::move(dict)) {
    for (size_t i = 0; i < m_dict.size(); ++i) {
        // Positions are stored instead of pointers, so the index still fits the entries after a
        // ZrJson is copied.
        m_index.emplace(m_dict[i].first, i);
    }
}

std::vector<std::string> ZrJson::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_dict.size());
    for (const auto& entry : m_dict) {
        keys.push_back(entry.first);
    }
    return keys;
}

// The pointer leads into m_dict and lasts only as long as this object.
const ZrJson::Value* ZrJson::Find(std::string_view key) const {
    auto it = m_index.find(std::string(key));
    return it == m_index.end() ? nullptr : &m_dict[it->second].second;
}

int64_t ZrJson::ToInt64(const Value& value) {
    if (auto* v = std::get_if<int32_t>(&value.data)) {
        return *v;
    }
    if (auto* v = std::get_if<int64_t>(&value.data)) {
        return *v;
    }
    if (auto* v = std::get_if<double>(&value.data)) {
        // Round half to even; the range check keeps the cast defined.
        double rounded = std::nearbyint(*v);
        // Written as a negated test so that NaN, which fails every comparison, is refused too. The
        // upper bound is exclusive because 2^63 itself does not fit in int64_t.
        if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) {
            throw JsonConversionError(fmt::format("Out of the 64-bit range: {}", *v));
        }
        return static_cast<int64_t>(rounded);
    }
    if (auto* v = std::get_if<std::string>(&value.data)) {
        return ParseDecimal(*v);
    }
    throw JsonConversionError("Not a number");
}

int32_t ZrJson::ToInt32(const Value& value) {
    // Converted at full width first, so the text "3000000000" raises an error instead of wrapping
    // to a negative number.
    int64_t wide = ToInt64(value);
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
        throw JsonConversionError(fmt::format("Out of the 32-bit range: {}", wide));
    }
    return static_cast<int32_t>(wide);
}

std::string ZrJson::ToString(const Value& value) {
    if (auto* v = std::get_if<std::string>(&value.data)) {
        return *v;
    }
    if (auto* v = std::get_if<int32_t>(&value.data)) {
        return std::to_string(*v);
    }
    if (auto* v = std::get_if<int64_t>(&value.data)) {
        return std::to_string(*v);
    }
    if (auto* v = std::get_if<double>(&value.data)) {
        return fmt::format("{}", *v);
    }
    throw JsonConversionError("Not a text or a number");
}

int32_t ZrJson::GetInt32(std::string_view key) const {
    const Value* value = Find(key);
    // A stored -1 looks the same as a missing key; HasKey tells them apart. A value of the wrong
    // kind throws instead of giving the default.
    return value ? ToInt32(*value) : -1;
}

int64_t ZrJson::GetInt64(std::string_view key) const {
    const Value* value = Find(key);
    return value ? ToInt64(*value) : -1;
}

std::string ZrJson::GetString(std::string_view key) const {
    const Value* value = Find(key);
    return value ? ToString(*value) : std::string();
}

std::shared_ptr<const ZrJson> ZrJson::GetJson(std::string_view key) const {
    const Value* value = Find(key);
    if (!value) {
        // An empty object lets calls be chained: GetJson("a")->GetInt32("b") gives -1 when "a" is
        // missing. The result still needs a null check where "a" may hold another type.
        return std::make_shared<const ZrJson>();
    }
    if (auto* v = std::get_if<std::shared_ptr<const ZrJson>>(&value->data)) {
        return *v;
    }
    return nullptr;
}

std::shared_ptr<const ZrJson::List> ZrJson::GetList(std::string_view key) const {
    const Value* value = Find(key);
    if (!value) {
        return nullptr;
    }
    if (auto* v = std::get_if<std::shared_ptr<const List>>(&value->data)) {
        // Shares ownership, so the list stays usable after this object is gone.
        return *v;
    }
    return nullptr;
}

}  // namespace framework
