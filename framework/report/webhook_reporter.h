#pragma once

#include <functional>
#include <string>
#include <vector>

namespace framework {

// The two chat channels that reports go to: milestones and errors, and suspected cheating.
enum class SlackChannel { Log = 0, Abusing = 1 };

// Interface of the webhook reporter. The poster that builds the status summary and sends it to the
// chat service implements it; game code only ever posts through Slack below. Reports are
// fire-and-forget: nothing is returned and nothing waits. Feedback may be told how it ended.
class WebhookReporter {
public:
    virtual ~WebhookReporter() = default;
    // args is the flat list of extra summary pairs: key, value, key, value, ...
    virtual void Push(SlackChannel channel, const std::string& message,
                      const std::vector<std::string>& args) = 0;
    // Called once with true when the feedback endpoint took the feedback, false otherwise.
    using FeedbackDone = std::function<void(bool accepted)>;

    // Customer feedback: the player's message and e-mail address with the whole save page.
    // A reporter that cannot send feedback refuses it at once.
    virtual void VOC(const std::string& message, const std::string& email, FeedbackDone done = {}) {
        (void)message;
        (void)email;
        if (done) {
            done(false);
        }
    }
};

// Entry point for reports. Until a reporter is installed a report is dropped, the same as when the
// channel's webhook path is not known yet.
class Slack {
public:
    // Installs the reporter that receives every later report (nullptr removes it). The caller keeps
    // the reporter alive for as long as it is installed.
    static void Install(WebhookReporter* reporter);
    static WebhookReporter* Installed();

    static void Push(SlackChannel channel, const std::string& message,
                     const std::vector<std::string>& args = {});
    static void PushLog(const std::string& message, const std::vector<std::string>& args = {});
    static void PushAbusing(const std::string& message, const std::vector<std::string>& args = {});
    // Without a reporter the feedback is refused at once.
    static void VOC(const std::string& message, const std::string& email,
                    WebhookReporter::FeedbackDone done = {});
};

}  // namespace framework
