#pragma once
// A read-only view of one JSON object. Server answers, reward texts and stored summaries are
// parsed into it once and then read through typed getters whose defaults stand in for missing
// keys, so callers test results by value. Booleans and nulls are not kept at all.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace framework {

class ZrJson;

// Raised by a getter when the stored value cannot become the asked type.
class JsonConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One stored value: a nested object, a list, a 32-bit or 64-bit integer, a double or a text.
struct ZrJsonValue {
    using List = std::vector<ZrJsonValue>;
    std::variant<std::shared_ptr<const ZrJson>, std::shared_ptr<const List>, int32_t, int64_t, double,
                 std::string>
        data;
};

class ZrJson {
public:
    using Value = ZrJsonValue;
    using List = ZrJsonValue::List;
    // Keys in text order with their values; keys are unique.
    using Map = std::vector<std::pair<std::string, Value>>;

    // Objects and arrays nested deeper than this make a text unreadable: no server answer comes
    // near it, and the tree is freed recursively.
    static constexpr size_t MaxDepth = 128;

    // The parsed object, or none when the text is not a well-formed JSON object (or nests deeper
    // than MaxDepth).
    static std::shared_ptr<const ZrJson> ParseJson(std::string_view jsonString);

    ZrJson() = default;
    // Takes the entries over as they are; the keys must be unique.
    explicit ZrJson(Map dict);

    size_t size() const { return m_dict.size(); }
    std::vector<std::string> Keys() const;
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }

    // -1 when absent; a double is rounded half to even, a text is parsed as a decimal integer.
    int32_t GetInt32(std::string_view key) const;
    int64_t GetInt64(std::string_view key) const;
    // "" when absent; a number as its decimal text.
    std::string GetString(std::string_view key) const;
    // A new empty object when absent; none when the key holds something other than an object.
    std::shared_ptr<const ZrJson> GetJson(std::string_view key) const;
    // None when absent or not a list.
    std::shared_ptr<const List> GetList(std::string_view key) const;

    // The conversions of the getters, for the elements of a list.
    static int64_t ToInt64(const Value& value);
    static int32_t ToInt32(const Value& value);
    static std::string ToString(const Value& value);

private:
    const Value* Find(std::string_view key) const;

    Map m_dict;
    std::unordered_map<std::string, size_t> m_index;
};

}  // namespace framework
