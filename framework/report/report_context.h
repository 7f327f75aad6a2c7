#pragma once
// What the reporter needs from the layers above it: the channels' webhook paths (they arrive
// with the session's sign-in answer), the status summary of the player and the saved page that
// feedback carries. The game implements it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/report/summary_lines.h"
#include "framework/report/webhook_reporter.h"

namespace framework {

class ReportContext {
public:
    virtual ~ReportContext() = default;

    // The sender name of reports (the director's application name).
    virtual std::string AppName() const = 0;
    // The channel's webhook path; empty while the session has not given one.
    virtual std::string WebhookPath(SlackChannel channel) const = 0;
    // The status summary with `extra` lines after the play time. Throws when it cannot be built.
    virtual std::string StatusSummary(const std::vector<SummaryParams::Line>& extra) const = 0;
    // The whole save page after a forced save; none when it could not be had.
    virtual std::optional<std::vector<uint8_t>> SavedPage() = 0;
};

// Where reports go. Both default to the game's own servers on this machine.
struct ReportAddresses {
    // The chat service's incoming-webhook base; a channel's path is appended directly.
    std::string webhookBase = "http://127.0.0.1:8737/hooks";
    // The feedback endpoint's host; the path "/dev/voc/" is appended.
    std::string feedbackBase = "http://127.0.0.1:8737";

    // The defaults, overridden by HEROTOWN_WEBHOOK_BASE and HEROTOWN_FEEDBACK_BASE when set.
    static ReportAddresses FromEnvironment();
};

}  // namespace framework
