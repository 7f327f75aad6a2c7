#pragma once
// The game's side of the reporter: the sender name, the webhook paths the session received, the
// status summary of the player record with the facts other parts of the game add, and the save
// page. Each source is a hook set by the part that owns it; until then a report has no webhook
// path (and is dropped) and feedback carries no page.

#include <functional>
#include <optional>
#include <vector>

#include "framework/report/report_context.h"
#include "game/session/status_summary.h"

namespace game {

class GameReportContext : public framework::ReportContext {
public:
    struct Sources {
        std::function<std::string(framework::SlackChannel)> webhookPath;
        // Adds the facts of heroes, runes, the town, the session, ... to those of the platform.
        std::function<void(StatusSummaryFacts&)> addFacts;
        // The data manager's saved page (a forced save first).
        std::function<std::optional<std::vector<uint8_t>>()> savedPage;
    };

    explicit GameReportContext(Sources sources) : m_sources(std::move(sources)) {}

    // The facts the platform and the framework know: app version, package, device id, request
    // code, session token, country, device model and system.
    static StatusSummaryFacts PlatformFacts();

    std::string AppName() const override;
    std::string WebhookPath(framework::SlackChannel channel) const override;
    std::string StatusSummary(const std::vector<framework::SummaryParams::Line>& extra) const override;
    std::optional<std::vector<uint8_t>> SavedPage() override;

private:
    Sources m_sources;
};

}  // namespace game
