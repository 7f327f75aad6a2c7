#pragma once
// A JSON object body written once, front to back: the top-level object is opened at
// construction, values are appended in order, and Finish closes it and freezes the text. Every
// addition after Finish is ignored.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/request/json_writer.h"

namespace framework {

class JsonBody {
public:
    using ValueWriter = std::function<void(JsonWriter&)>;

    JsonBody();

    void AddValue(std::string_view key, int32_t value);
    void AddValue(std::string_view key, int64_t value);
    void AddValue(std::string_view key, std::string_view value);
    void AddValue(std::string_view key, const char* value) { AddValue(key, std::string_view(value)); }
    void AddValue(std::string_view key, const std::string& value) { AddValue(key, std::string_view(value)); }
    // Writes the name and lets act write the value (an object or an array) with the same writer.
    void AddValue(std::string_view key, const ValueWriter& act);

    // Setting by key: a 32-bit integer as a 32-bit number, a 64-bit one as a 64-bit number, any
    // other value as its text.
    template <typename T>
    void Set(std::string_view key, const T& value) {
        if constexpr (std::is_same_v<T, int32_t>) {
            AddValue(key, value);
        } else if constexpr (std::is_same_v<T, int64_t>) {
            AddValue(key, value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            AddValue(key, std::to_string(value));
        } else {
            AddValue(key, std::string_view(value));
        }
    }

    // The first call closes the object and keeps the text; later calls give the kept text.
    const std::string& Finish();
    bool IsFinished() const { return m_Finished; }

protected:
    JsonWriter m_json;
    std::string m_data;
    bool m_Finished = false;
};

}  // namespace framework
