#include "screens/worlds/world_battle_seams.h"

#include "battleview/worlds/world_battle_view.h"
#include "battleview/worlds/world_view_ports.h"
#include "engine/scene/game_object.h"
#include "screens/changer/mode_screens.h"
#include "screens/changer/screen_changer.h"
#include "screens/menu/main_menu_modes.h"
#include "screens/worlds/second_world_map_layout.h"
#include "screens/worlds/second_world_view_controller.h"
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
    seams->m_secondMap = BuildSecondWorldMap(holder, seams->m_screens.second);
    seams->Install();
    return seams;
}

void WorldBattleSeams::Install() {
    ModeScreens& modes = ModeScreens::Instance();
    const battleview::WorldBattleScreens& screens = m_screens;
    battleview::WorldBattleViews* views = &gameObject()->GetComponent<battleview::WorldViewPorts>()->Views();
    WorldViewController* firstMap = m_firstMap;
    SecondWorldViewController* secondMap = m_secondMap;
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
    m_installed += modes.showLobby.Install([secondMap](ModeView mode) {
        if (mode == ModeView::SecondWorld) {
            ScreenChanger::SetMainPartVisible(false);
            secondMap->Show();
        }
    });
    m_installed += modes.hideLobby.Install([firstMap, secondMap](ModeView mode) {
        if (mode != ModeView::SecondWorld) {
            return;
        }
        secondMap->Close();
        // Swapped for the first map, the village stays hidden under it.
        if (!firstMap->gameObject()->ActiveSelf()) {
            ScreenChanger::SetMainPartVisible(true);
        }
    });
    m_installed +=
        modes.enterWorldBattle.Install([&screens, firstMap, secondMap](game::WorldMap map, int32_t stage) {
            if (map == game::WorldMap::Second) {
                return secondMap->EnterBattle(stage);
            }
            for (const engine::Ref<engine::GameObject>& part : {firstMap->UI, firstMap->WorldMap}) {
                part->SetActive(false);
            }
            return screens.first != nullptr && screens.first->EnterBattle(stage);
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
    m_installed += modes.exitSecondWorldBattle.Install([&screens, secondMap] {
        if (screens.second != nullptr) {
            screens.second->Hide();
        }
        secondMap->ExitBattle();
    });
    // A won village shows its rest: after the return to the map, or at once when repeat mode
    // moves on to the next village.
    m_installed += views->stageUpdated.Install([secondMap](game::WorldMap map, int32_t stage) {
        if (map != game::WorldMap::Second || !secondMap->Flags) {
            return;
        }
        if (SecondWorldVillage* village = secondMap->Flags->Of(stage)) {
            village->Cleared();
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
        [firstMap, secondMap](game::WorldMap map, int32_t stage, const std::vector<int32_t>& kinds) {
            if (map == game::WorldMap::First) {
                firstMap->ThrowStageRewards(stage, kinds);
            } else {
                secondMap->ThrowStageRewards(stage, kinds);
            }
        });
}

}  // namespace screens
