/*
 * Appends JSON tokens to one string and places the commas itself. Names, values and opening
 * brackets pass through BeforeValue, which consults a stack with one flag per open container; the
 * caller must pair starts with ends and names with values.
 */
#include "framework/request/json_writer.h"

#include <fmt/format.h>

namespace framework {

void JsonWriter::BeforeValue() {
    // A value right after its name takes no comma, since the name already took it: in
    // {"a":1,"b":2} the comma is written when "b" arrives. At top level the stack is empty and no
    // comma is written.
    if (m_afterName) {
        m_afterName = false;
        return;
    }
    if (!m_hasElement.empty()) {
        if (m_hasElement.back()) {
            m_text += ',';
        }
        m_hasElement.back() = true;
    }
}

void JsonWriter::WriteStartObject() {
    BeforeValue();
    m_text += '{';
    m_hasElement.push_back(false);
}

void JsonWriter::WriteEndObject() {
    m_text += '}';
    if (!m_hasElement.empty()) {
        // The parent's flag was set when this object started, so a following sibling gets its
        // comma.
        m_hasElement.pop_back();
    }
}

void JsonWriter::WriteStartArray() {
    BeforeValue();
    m_text += '[';
    m_hasElement.push_back(false);
}

void JsonWriter::WriteEndArray() {
    m_text += ']';
    if (!m_hasElement.empty()) {
        m_hasElement.pop_back();
    }
}

void JsonWriter::WritePropertyName(std::string_view name) {
    BeforeValue();
    WriteString(name);
    m_text += ':';
    m_afterName = true;
}

void JsonWriter::WriteValue(int32_t value) {
    BeforeValue();
    m_text += std::to_string(value);
}

void JsonWriter::WriteValue(int64_t value) {
    BeforeValue();
    m_text += std::to_string(value);
}

void JsonWriter::WriteValue(std::string_view text) {
    BeforeValue();
    WriteString(text);
}

void JsonWriter::WriteString(std::string_view text) {
    m_text += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                m_text += "\\\"";
                break;
            case '\\':
                m_text += "\\\\";
                break;
            case '\n':
                m_text += "\\n";
                break;
            case '\r':
                m_text += "\\r";
                break;
            case '\t':
                m_text += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    m_text += fmt::format("\\u{:04x}", static_cast<int>(c));
                } else {
                    m_text += c;
                }
        }
    }
    m_text += '"';
}

}  // namespace framework
