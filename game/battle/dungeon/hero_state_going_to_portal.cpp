/*
 * Pays the store's profit as the hero sets out, then walks it to the entrance and moves it from
 * the village's list to the dungeon's. The payment belongs to Initialize, so it does not depend on
 * the hero arriving.
 */
#include "game/battle/dungeon/hero_state_going_to_portal.h"

#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/dungeon/dungeon_screen.h"
#include "game/battle/dungeon/hero_state_going_to_battle_position.h"
#include "game/core/sound_manager.h"
#include "game/core/zr_resource.h"
#include "game/ports/battle_effect_port.h"
#include "game/ports/dungeon_view_port.h"
#include "game/progression/buff_model.h"

namespace game {

bool HeroStateGoingToPortal::OnTargetedScreen() const {
    return IsDungeonScreen();
}

void HeroStateGoingToPortal::Initialize() {
    Hero* hero = Parent();
    m_walk.Start(GetModifiedMoveSpeed(hero->MoveSpeed()));
    hero->MakeStat(BattleStage::Dungeon);
    payProfit();
}

void HeroStateGoingToPortal::payProfit() {
    const int64_t profit = Parent()->Profit().Amount();
    int64_t shown = profit;
    ZrResource::Earn(ZrResourceTypes::Gold, profit);
    // The buff pays the same amount a second time, and the effect shows the sum: a profit of 500
    // is earned twice and shown as 1000.
    if (BuffModel::IsActivated(BuffTypes::ShopGold)) {
        ZrResource::Earn(ZrResourceTypes::Gold, profit);
        shown += profit;
    }
    // The gold is earned on whichever screen is up; only the sound and the effect need the main
    // one.
    if (OnTargetedScreen()) {
        SoundManager::Instance().PlaySound(SoundType::Payment);
        BattleEffectPort::Current().ShowGoldEarn(m_parentView.get(), shown);
    }
}

void HeroStateGoingToPortal::Update(float delta) {
    if (!m_walk.Step(*this, delta)) {
        return;
    }
    Hero* hero = Parent();
    // Keeps the hero alive between leaving the village's list and joining the dungeon's.
    const std::shared_ptr<Hero> self = std::static_pointer_cast<Hero>(hero->shared_from_this());
    // This state is replaced here, so the lines below use only locals and none of its members.
    hero->ChangeState(std::make_shared<HeroStateGoingToBattlePosition>(true));
    hero->MakeStat(BattleStage::Dungeon);
    DungeonBattleModel& dungeon = BattleModel::Dungeon();
    dungeon.Village().RemoveHero(*hero);
    dungeon.AddHero(self);
}

}  // namespace game
