#pragma once
// A forward-only JSON text writer: names and values go out in the order they are written, and
// nothing checks for a name written twice (the text then holds both, as the request bodies
// expect).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class JsonWriter {
public:
    void WriteStartObject();
    void WriteEndObject();
    void WriteStartArray();
    void WriteEndArray();
    void WritePropertyName(std::string_view name);
    void WriteValue(int32_t value);
    void WriteValue(int64_t value);
    void WriteValue(std::string_view text);
    void WriteValue(const char* text) { WriteValue(std::string_view(text)); }

    const std::string& Text() const { return m_text; }

private:
    void BeforeValue();
    void WriteString(std::string_view text);

    std::string m_text;
    // Per open object or array: whether it holds an element yet.
    std::vector<bool> m_hasElement;
    bool m_afterName = false;
};

}  // namespace framework
