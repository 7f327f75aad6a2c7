#pragma once

#include <string>
#include <vector>

#include "framework/report/webhook_reporter.h"

namespace game::testing {

// Installs itself as the webhook reporter while it lives and keeps the titles of each channel.
class RecordingReporter : public framework::WebhookReporter {
public:
    RecordingReporter() { framework::Slack::Install(this); }
    ~RecordingReporter() override { framework::Slack::Install(nullptr); }

    void Push(framework::SlackChannel channel, const std::string& message,
              const std::vector<std::string>&) override {
        (channel == framework::SlackChannel::Log ? messages : abusing).push_back(message);
    }

    std::vector<std::string> messages;  // the log channel
    std::vector<std::string> abusing;
};

}  // namespace game::testing
