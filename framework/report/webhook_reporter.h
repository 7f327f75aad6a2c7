#pragma once

#include <string>
#include <vector>

namespace framework {

// The two chat channels that reports go to: milestones and errors, and suspected cheating.
enum class SlackChannel { Log = 0, Abusing = 1 };

// Interface of the webhook reporter. The poster that builds the status summary and sends it to the
// chat service implements it; game code only ever posts through Slack below. Reports are
// fire-and-forget: nothing is returned and nothing waits.
class WebhookReporter {
public:
    virtual ~WebhookReporter() = default;
    // args is the flat list of extra summary pairs: key, value, key, value, ...
    virtual void Push(SlackChannel channel, const std::string& message,
                      const std::vector<std::string>& args) = 0;
    // Customer feedback: the player's message and e-mail address with the whole save page.
    virtual void VOC(const std::string& message, const std::string& email) {
        (void)message;
        (void)email;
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
    static void VOC(const std::string& message, const std::string& email);
};

}  // namespace framework
