#include "screens/raid/raid_screen_links.h"

#include "battleview/raid/world_raid_battle_layout.h"
#include "battleview/raid/world_raid_battle_view.h"
#include "engine/scene/game_object.h"
#include "screens/changer/mode_screens.h"

namespace screens {

RaidScreenLinks* RaidScreenLinks::Build(engine::GameObject* parent) {
    auto* holder = engine::GameObject::Create("WorldRaidViews", parent);
    auto* links = holder->AddComponent<RaidScreenLinks>();
    links->m_battle = battleview::BuildWorldRaidBattleScreen(holder);
    links->Install();
    return links;
}

void RaidScreenLinks::Install() {
    ModeScreens& modes = ModeScreens::Instance();
    engine::Ref<battleview::WorldRaidBattleViewController> battle(m_battle);
    m_installed += modes.cleanUpBattleView.Install([battle](ModeView view) {
        if (view == ModeView::WorldRaid && battle) {
            battle->CleanUp();
        }
    });
    m_installed += modes.enterBattleView.Install([battle](ModeView view) {
        if (view == ModeView::WorldRaid && battle) {
            battle->gameObject()->SetActive(true);
        }
    });
    m_installed += modes.leaveBattleView.Install([battle](ModeView view) {
        if (view == ModeView::WorldRaid && battle) {
            battle->gameObject()->SetActive(false);
        }
    });
    m_installed += modes.prepareRaidBattle.Install(
        [battle](int32_t multiplier) { return battle && battle->EnterBattle(multiplier); });
    m_installed += modes.startRaidBattle.Install([battle] {
        if (battle) {
            battle->LetsStartBattle();
        }
    });
}

}  // namespace screens
