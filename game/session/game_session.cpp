#include "game/session/game_session.h"

#include "framework/savepage/data_manager_core.h"
#include "framework/session/desktop_game_services.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "game/balance/common_header.h"
#include "game/core/common_status.h"
#include "game/core/macro_monitor.h"
#include "game/progression/buff_model.h"
#include "game/session/director.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/captain_model.h"
#include "game/units/hero_generator.h"

namespace game {
namespace {

GameReportContext::Sources ReportSources() {
    GameReportContext::Sources sources;
    // The paths arrive with the session's sign-in answer; until then reports are dropped.
    sources.webhookPath = [](framework::SlackChannel channel) {
        const auto& path = channel == framework::SlackChannel::Abusing ? framework::SubServer::SlackAbuserURL
                                                                       : framework::SubServer::SlackLogURL;
        return path.value_or(std::string());
    };
    sources.savedPage = []() -> std::optional<std::vector<uint8_t>> {
        if (framework::DataManagerCore* data = framework::DataManagerCore::Current()) {
            return data->GetSavedData();
        }
        return std::nullopt;
    };
    return sources;
}

}  // namespace

GameSession::GameSession(std::shared_ptr<framework::GameServicesClient> gameServices)
    : m_reportContext(ReportSources()),
      m_reporter(m_reportContext, framework::ReportAddresses::FromEnvironment()) {
    framework::Slack::Install(&m_reporter);
    framework::RequestContext::Install(&m_context);
    framework::SubServerHooks& hooks = framework::SubServer::Hooks();
    m_installed += hooks.totalPlayTimeInSecond.Install([] { return CommonStatus::TotalPlayTimeInSecond(); });
    m_installed += hooks.setActionCount.Install([](int32_t value) {
        CommonStatus::Instance().ActionCount.SetValue(value);
        if (framework::DataManagerCore* data = framework::DataManagerCore::Current()) {
            data->SaveData(false);
        }
    });
    m_installed += hooks.countActionCountMismatch.Install(
        [] { CommonStatus::Instance().ActionCountMissMatchCount.Add(1); });
    DirectorHooks& models = Director::Hooks();
    m_installed += models.heroGeneratorAddTime.Install(&HeroGenerator::AddTime);
    m_installed += models.buffTick.Install(&BuffModel::Tick);
    m_installed += models.macroSpendTime.Install(&MacroMonitor::SpendTime);
    m_installed += models.captainUpdate.Install(&CaptainModel::Update);
    m_installed += models.dungeonDecoUpdate.Install(&DungeonDecoModel::Update);
    CommonHeader::Inputs().IsBuffActivated = &BuffModel::IsActivated;
    framework::SocialManager::UseClient(gameServices ? std::move(gameServices)
                                                     : std::make_shared<framework::DesktopGameServices>());
}

GameSession::~GameSession() {
    if (framework::Slack::Installed() == &m_reporter) {
        framework::Slack::Install(nullptr);
    }
    framework::SocialManager::UseClient(nullptr);
    framework::SocialManager::SignedIn = false;
    m_installed.RemoveAll();
    // Only the buff reader this session gave; another installed since stays.
    std::function<bool(BuffTypes)>& buffs = CommonHeader::Inputs().IsBuffActivated;
    if (auto* reader = buffs.target<bool (*)(BuffTypes)>(); reader && *reader == &BuffModel::IsActivated) {
        buffs = nullptr;
    }
    framework::RequestContext::Install(nullptr);
}

}  // namespace game
