#pragma once
// The game's side of the server session, for as long as it lives: the request defaults read the
// player record; the session stores the action counter in the record (and saves the page), counts
// mismatches there, reads its play time and shows its notices and questions through the dialog
// port; the data manager's check-in and cloud copy go to the session; the game services are the given client
// (the desktop's by default); reports and feedback go to the chat webhooks the session received, with the
// game's facts in their summary. Part of the composition root (GameRoot).

#include <memory>

#include "framework/hooks/hook_handle.h"
#include "framework/report/slack_reporter.h"
#include "framework/session/game_services.h"
#include "framework/session/session_save_services.h"
#include "game/session/common_status_request_context.h"
#include "game/session/game_report_context.h"

namespace game {

class GameSession {
public:
    explicit GameSession(std::shared_ptr<framework::GameServicesClient> gameServices = nullptr);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

private:
    CommonStatusRequestContext m_context;
    framework::SessionSaveServices m_saveServices;
    GameReportContext m_reportContext;
    framework::SlackReporter m_reporter;
    framework::HookHandles m_installed;
};

}  // namespace game
