/*
 * Writes the body member by member, in a fixed order, with an attachments array that always holds
 * exactly one object.
 */
#include "framework/report/slack_message.h"

#include "framework/request/json_writer.h"

namespace framework {

std::string SlackMessage::ToJson() const {
    JsonWriter json;
    json.WriteStartObject();
    json.WritePropertyName("username");
    json.WriteValue(username);
    json.WritePropertyName("attachments");
    json.WriteStartArray();
    json.WriteStartObject();
    json.WritePropertyName("fallback");
    json.WriteValue(fallback);
    json.WritePropertyName("text");
    json.WriteValue(summary);
    json.WritePropertyName("title");
    json.WriteValue(title);
    json.WritePropertyName("mrkdwn_in");
    json.WriteStartArray();
    json.WriteValue("text");
    json.WriteEndArray();
    json.WriteEndObject();
    json.WriteEndArray();
    // This "text" belongs to the outer object, so it does not clash with the attachment's own
    // "text", which carries the summary.
    if (deviceId) {
        json.WritePropertyName("text");
        json.WriteValue(*deviceId);
    }
    json.WriteEndObject();
    return json.Text();
}

}  // namespace framework
