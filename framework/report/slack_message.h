#pragma once
// The body of every report: who sends it, the status summary as one attachment the chat service
// formats (its markup applies to "text"), the report's title, and the device id. Every text is
// written as an escaped JSON string, so any nickname, address or message keeps the body valid.

#include <optional>
#include <string>

namespace framework {

struct SlackMessage {
    std::string username;
    std::string fallback;
    std::string summary;
    std::string title;
    // The top-level "text" member; left out when none.
    std::optional<std::string> deviceId;

    std::string ToJson() const;
};

}  // namespace framework
