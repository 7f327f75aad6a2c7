/*
 * Ties the server session to the game for the lifetime of one GameSession. The constructor
 * installs its own members as the process-wide reporter and request context, fills the session's
 * hooks and chooses the game-services client; the destructor takes them out again before those
 * members are destroyed. In between, the session calls back through the hooks into the player
 * record, the data manager and the ports, and reports draw on the sources put together here.
 */
#include "game/session/game_session.h"

#include "framework/savepage/data_manager_core.h"
#include "framework/session/desktop_game_services.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "game/core/common_status.h"
#include "game/ports/dialog_port.h"
#include "game/ports/main_menu_port.h"
#include "game/session/game_report_facts.h"

namespace game {
namespace {

GameReportContext::Sources ReportSources() {
    GameReportContext::Sources sources;
    // The paths arrive with the session's sign-in answer; until then reports are dropped.
    sources.webhookPath = [](framework::SlackChannel channel) {
        // Only the Abusing channel has its own address; every other channel uses the log address.
        const auto& path = channel == framework::SlackChannel::Abusing ? framework::SubServer::SlackAbuserURL
                                                                       : framework::SubServer::SlackLogURL;
        return path.value_or(std::string());
    };
    sources.addFacts = &AddGameFacts;
    sources.savedPage = []() -> std::optional<std::vector<uint8_t>> {
        // The data manager is looked up for each report, so feedback sent while none is current
        // simply carries no page.
        if (framework::DataManagerCore* data = framework::DataManagerCore::Current()) {
            return data->GetSavedData();
        }
        return std::nullopt;
    };
    return sources;
}

framework::HookHandles InstallSessionHooks(framework::SubServerHooks& hooks) {
    framework::HookHandles installed;
    installed += hooks.totalPlayTimeInSecond.Install([] { return CommonStatus::TotalPlayTimeInSecond(); });
    // The record is changed before the page is saved, so the saved page holds the new count.
    // Without a current data manager the count is still set, but only in memory.
    installed += hooks.setActionCount.Install([](int32_t value) {
        CommonStatus::Instance().ActionCount.SetValue(value);
        if (framework::DataManagerCore* data = framework::DataManagerCore::Current()) {
            data->SaveData(false);
        }
    });
    installed += hooks.countActionCountMismatch.Install(
        [] { CommonStatus::Instance().ActionCountMissMatchCount.Add(1); });
    installed += hooks.serverTimeArrived.Install([] { MainMenuPort::Current().ShowServerTimeButtons(); });
    installed +=
        hooks.loadingNotice.Install([](bool visible) { DialogPort::Current().LoadingNotice(visible); });
    // The answer is a callback moved on to the dialog, so the session does not wait here for the
    // player's choice.
    installed += hooks.askOverwrite.Install([](const std::string& text, std::function<void(bool)> answer) {
        DialogPort::Current().AskOverwrite(text, std::move(answer));
    });
    return installed;
}

}  // namespace

// The report context is declared before the reporter, which is why it is already built when the
// reporter receives it.
GameSession::GameSession(std::shared_ptr<framework::GameServicesClient> gameServices)
    : m_reportContext(ReportSources()),
      m_reporter(m_reportContext, framework::ReportAddresses::FromEnvironment()) {
    framework::Slack::Install(&m_reporter);
    framework::RequestContext::Install(&m_context);
    m_installed += InstallSessionHooks(framework::SubServer::Hooks());
    // A null client selects the desktop one, so the social manager is given a client in either
    // case.
    framework::SocialManager::UseClient(gameServices ? std::move(gameServices)
                                                     : std::make_shared<framework::DesktopGameServices>());
}

GameSession::~GameSession() {
    // The reporter is taken out only if it is still this one; one that was installed since stays
    // in place.
    if (framework::Slack::Installed() == &m_reporter) {
        framework::Slack::Install(nullptr);
    }
    framework::SocialManager::UseClient(nullptr);
    // The sign-in flag is static, so it is reset here to keep the next session in the process from
    // starting as signed in.
    framework::SocialManager::SignedIn = false;
    m_installed.RemoveAll();
    // The installed pointer refers to m_context, so it has to be cleared before the members are
    // destroyed.
    framework::RequestContext::Install(nullptr);
}

}  // namespace game
