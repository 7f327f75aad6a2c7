#pragma once
// The reporter that really posts: reports go to the chat service's incoming webhook of their
// channel, feedback to the game's feedback endpoint as a form with the message and the save
// page. Reports are fire-and-forget: the HTTP client (pumped once a frame) carries each exchange
// to its end and nobody reads the answer. A channel without a webhook path drops its reports.
// Feedback is accepted only when the endpoint answers 200 with a "result" of 0.
// Main thread only.

#include <string>
#include <vector>

#include "engine/http/http_client.h"
#include "framework/report/report_context.h"
#include "framework/report/slack_message.h"
#include "framework/report/webhook_reporter.h"

namespace framework {

class SlackReporter : public WebhookReporter {
public:
    static constexpr const char* kFeedbackPath = "/dev/voc/";
    static constexpr int kFeedbackAttempts = 3;

    SlackReporter(ReportContext& context, ReportAddresses addresses,
                  engine::HttpClient& client = engine::HttpClient::Shared());

    void Push(SlackChannel channel, const std::string& message,
              const std::vector<std::string>& args) override;
    void VOC(const std::string& message, const std::string& email, FeedbackDone done = {}) override;

    // The message of a report. A summary that cannot be built is replaced by the URL-escaped
    // failure text, and the device id is then carried whatever the kind of message.
    SlackMessage BuildMessage(const std::string& sender, const std::string& title,
                              const SummaryParams& params, const std::vector<std::string>& args,
                              bool withDeviceId) const;

private:
    ReportContext& m_context;
    ReportAddresses m_addresses;
    engine::HttpClient& m_client;
};

}  // namespace framework
