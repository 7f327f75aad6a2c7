#include "screens/worlds/world_battle_seams.h"

#include "battleview/worlds/world_battle_view.h"
#include "battleview/worlds/world_view_ports.h"
#include "engine/scene/game_object.h"
#include "screens/changer/mode_screens.h"

namespace screens {

namespace {

battleview::WorldBattleViewController* ViewOf(const battleview::WorldBattleScreens& screens, ModeView view) {
    switch (view) {
        case ModeView::FirstWorld:
            return screens.first;
        case ModeView::SecondWorld:
            return screens.second;
        default:
            return nullptr;
    }
}

}  // namespace

WorldBattleSeams* WorldBattleSeams::Build(engine::GameObject* parent) {
    auto* holder = engine::GameObject::Create("WorldBattleViews", parent);
    auto* seams = holder->AddComponent<WorldBattleSeams>();
    seams->m_screens = battleview::BuildWorldBattleScreens(holder);
    seams->Install();
    return seams;
}

void WorldBattleSeams::Install() {
    ModeScreens& modes = ModeScreens::Instance();
    const battleview::WorldBattleScreens& screens = m_screens;
    battleview::WorldBattleViews* views = &gameObject()->GetComponent<battleview::WorldViewPorts>()->Views();
    m_installed += modes.enterWorldBattle.Install([&screens](game::WorldMap map, int32_t stage) {
        battleview::WorldBattleViewController* view =
            map == game::WorldMap::Second ? screens.second : screens.first;
        return view != nullptr && view->EnterBattle(stage);
    });
    m_installed += modes.cleanUpBattleView.Install([&screens](ModeView mode) {
        if (battleview::WorldBattleViewController* view = ViewOf(screens, mode)) {
            view->CleanUp();
        }
    });
    // The map showing again takes the place of its battle screen.
    m_installed += modes.showLobby.Install([&screens](ModeView mode) {
        if (battleview::WorldBattleViewController* view = ViewOf(screens, mode)) {
            view->Hide();
        }
    });
    m_installed += modes.exitSecondWorldBattle.Install([&screens] {
        if (screens.second != nullptr) {
            screens.second->Hide();
        }
    });
    m_installed += modes.hideSecondWorldBossEffect.Install([&screens] {
        if (screens.second != nullptr && screens.second->BossEffect) {
            screens.second->BossEffect->gameObject()->SetActive(false);
        }
    });
    m_installed +=
        modes.takeScheduledJob.Install([views](game::WorldMap map) { return views->TakeScheduledJob(map); });
}

}  // namespace screens
