/*
 * Forwards static report calls to one installed reporter through a shared pointer; with none
 * installed, reports vanish and feedback is answered with false.
 */
#include "framework/report/webhook_reporter.h"

namespace framework {

namespace {
// Not owned: nothing here deletes it, so call Install(nullptr) before the reporter is destroyed.
WebhookReporter* g_reporter = nullptr;
}  // namespace

void Slack::Install(WebhookReporter* reporter) {
    g_reporter = reporter;
}

WebhookReporter* Slack::Installed() {
    return g_reporter;
}

void Slack::Push(SlackChannel channel, const std::string& message, const std::vector<std::string>& args) {
    if (g_reporter != nullptr) {
        g_reporter->Push(channel, message, args);
    }
}

void Slack::PushLog(const std::string& message, const std::vector<std::string>& args) {
    Push(SlackChannel::Log, message, args);
}

void Slack::PushAbusing(const std::string& message, const std::vector<std::string>& args) {
    Push(SlackChannel::Abusing, message, args);
}

void Slack::VOC(const std::string& message, const std::string& email, WebhookReporter::FeedbackDone done) {
    if (g_reporter != nullptr) {
        g_reporter->VOC(message, email, std::move(done));
    } else if (done) {
        // done was tested first because calling an empty std::function throws.
        done(false);
    }
}

}  // namespace framework
