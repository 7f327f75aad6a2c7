/*
 * Writes one JSON object through a JsonWriter: the constructor opens it, each AddValue appends a
 * name and its value, and Finish closes it and copies the text to m_data.
 */
#include "framework/request/json_body.h"

namespace framework {

JsonBody::JsonBody() {
    m_json.WriteStartObject();
}

void JsonBody::AddValue(std::string_view key, int32_t value) {
    if (m_Finished) {
        return;
    }
    m_json.WritePropertyName(key);
    m_json.WriteValue(value);
}

void JsonBody::AddValue(std::string_view key, int64_t value) {
    if (m_Finished) {
        return;
    }
    m_json.WritePropertyName(key);
    m_json.WriteValue(value);
}

void JsonBody::AddValue(std::string_view key, std::string_view value) {
    if (m_Finished) {
        return;
    }
    m_json.WritePropertyName(key);
    m_json.WriteValue(value);
}

void JsonBody::AddValue(std::string_view key, const ValueWriter& act) {
    if (m_Finished) {
        return;
    }
    m_json.WritePropertyName(key);
    // act must write exactly one value. With none, the writer still waits for it and the next name
    // follows without a comma, as in "a":"b":1.
    act(m_json);
}

const std::string& JsonBody::Finish() {
    if (!m_Finished) {
        m_json.WriteEndObject();
        m_data = m_json.Text();
        m_Finished = true;
    }
    return m_data;
}

}  // namespace framework
