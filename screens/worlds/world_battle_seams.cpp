#include "screens/worlds/world_battle_seams.h"

#include "battleview/worlds/world_battle_view.h"
#include "battleview/worlds/world_view_ports.h"
#include "engine/scene/game_object.h"
#include "screens/changer/mode_screens.h"
#include "screens/changer/screen_changer.h"
#include "screens/menu/main_menu_modes.h"
#include "screens/worlds/world_map_layout.h"
#include "screens/worlds/world_view_controller.h"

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
    seams->m_firstMap = BuildWorldMap(holder);
    seams->m_screens = battleview::BuildWorldBattleScreens(holder);
    seams->Install();
    return seams;
}

void WorldBattleSeams::Install() {
    ModeScreens& modes = ModeScreens::Instance();
    const battleview::WorldBattleScreens& screens = m_screens;
    battleview::WorldBattleViews* views = &gameObject()->GetComponent<battleview::WorldViewPorts>()->Views();
    WorldViewController* firstMap = m_firstMap;
    m_installed +=
        MainMenuModes::Instance().enterWorldMap.Install([] { ScreenChanger::EnterWorldSubjugationLoby(); });
    m_installed += modes.showLobby.Install([firstMap](ModeView mode) {
        if (mode == ModeView::FirstWorld) {
            // The village and the menu under the map neither draw nor take touches.
            ScreenChanger::SetMainPartVisible(false);
            firstMap->Show();
        }
    });
    m_installed += modes.hideLobby.Install([firstMap](ModeView mode) {
        if (mode == ModeView::FirstWorld) {
            firstMap->Close();
            ScreenChanger::SetMainPartVisible(true);
        }
    });
    m_installed += modes.enterWorldBattle.Install([&screens, firstMap](game::WorldMap map, int32_t stage) {
        battleview::WorldBattleViewController* view =
            map == game::WorldMap::Second ? screens.second : screens.first;
        if (map == game::WorldMap::First) {
            for (const engine::Ref<engine::GameObject>& part : {firstMap->UI, firstMap->WorldMap}) {
                part->SetActive(false);
            }
        }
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
    m_installed += views->stageRewardThrows.Install(
        [firstMap](game::WorldMap map, int32_t stage, const std::vector<int32_t>& kinds) {
            if (map == game::WorldMap::First) {
                firstMap->ThrowStageRewards(stage, kinds);
            }
        });
}

}  // namespace screens
