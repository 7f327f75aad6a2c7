/*
 * Gathers what a report says about the game: facts from the platform and the framework, read
 * afresh for each summary, and whatever the optional functions in Sources supply. A source that
 * was not set is skipped or answered with an empty value, because calling an empty std::function
 * would throw.
 */
#include "game/session/game_report_context.h"

#include "engine/platform/device_info.h"
#include "framework/context/request_context.h"
#include "framework/native/zr_util.h"
#include "framework/util/util.h"

namespace game {

StatusSummaryFacts GameReportContext::PlatformFacts() {
    StatusSummaryFacts facts;
    facts.appVersion = framework::RequestIdentity::AppVersion();
    facts.package = framework::RequestIdentity::PackageId();
    facts.deviceId = framework::Util::GetUniqueID();
    facts.code = framework::ZrUtil::GetCode();
    facts.token = framework::RequestIdentity::SessionToken();
    facts.country = framework::RequestIdentity::Locale();
    facts.deviceModel = engine::DeviceInfo::DeviceModel();
    facts.operatingSystem = engine::DeviceInfo::OperatingSystem();
    return facts;
}

std::string GameReportContext::AppName() const {
    return framework::RequestIdentity::AppName();
}

// An empty path means that the channel has no webhook, whether the source is missing or itself
// returned an empty string.
std::string GameReportContext::WebhookPath(framework::SlackChannel channel) const {
    return m_sources.webhookPath ? m_sources.webhookPath(channel) : std::string();
}

std::string GameReportContext::StatusSummary(const std::vector<framework::SummaryParams::Line>& extra) const {
    StatusSummaryFacts facts = PlatformFacts();
    // Runs after the platform facts are filled in, so the added part can see them and also
    // overwrite them.
    if (m_sources.addFacts) {
        m_sources.addFacts(facts);
    }
    return StatusSummary::Build(CommonStatus::Instance(), facts, extra);
}

std::optional<std::vector<uint8_t>> GameReportContext::SavedPage() {
    return m_sources.savedPage ? m_sources.savedPage() : std::nullopt;
}

}  // namespace game
