/*
 * Readies a hero for the fight and walks it to its spot, then hands over to the fighting state.
 * Initialize settles the target and speed first, then rolls the two decorations and sets the
 * buff's hit count, and shows the hero last. A copy runs through the same state with the copying
 * switched off.
 */
#include "game/battle/dungeon/hero_state_going_to_battle_position.h"

#include "engine/core/random.h"
#include "framework/values/sec_value_dice.h"
#include "game/balance/common_header.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/common/effect_at.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/dungeon/hero_state_fighting_dungeon.h"
#include "game/ports/dungeon_view_port.h"
#include "game/progression/buff_model.h"
#include "game/town/dungeon_deco_model.h"

namespace game {
namespace {

// A decoration's chance: its effect ratio read as a percent.
bool DecorationChance(DungeonDecoTypes type) {
    // A decoration that is not open is never rolled. A value of 125 here becomes a chance of 12.5
    // percent.
    return DungeonDecoModel::IsOpened(type) &&
           framework::SecValueDice::Test(static_cast<float>(DungeonDecoModel::EffectRatio(type).Value(1000)) /
                                         10.0f);
}

}  // namespace

void HeroStateGoingToBattlePosition::Initialize() {
    InvincibleCount = 0;
    Hero* hero = Parent();
    if (m_bNeedCopyDeco) {
        EnterDungeon(GetModifiedMoveSpeed(hero->MoveSpeed()));
    } else {
        // A copy has already been placed in the dungeon, so it gets only a spot and a speed;
        // EnterDungeon would move it a second time.
        m_targetPosition = DungeonViewPort::Current().GetBattlePosition(hero->Data().AttackRange.Value());
        m_speed = GetModifiedMoveSpeed(hero->MoveSpeed());
    }
    tryCopyDeco();
    tryBarrierDeco();
    if (BuffModel::IsActivated(BuffTypes::Barrier)) {
        InvincibleCount = CommonHeader::Dungeon().BarrierBuffCount.Value();
    }
    ShowReady();
}

void HeroStateGoingToBattlePosition::Update(float delta) {
    if (WalkToSpot(delta)) {
        Parent()->ChangeState(std::make_shared<HeroStateFightingDungeon>());
    }
}

void HeroStateGoingToBattlePosition::tryCopyDeco() {
    if (!m_bNeedCopyDeco || !DecorationChance(DungeonDecoTypes::CopyTower)) {
        return;
    }
    std::shared_ptr<Hero> copy = Parent()->Clone();
    if (!copy) {
        return;
    }
    // Passing false keeps the copy from making copies in turn. It still rolls the barrier
    // decoration for itself.
    copy->ChangeState(std::make_shared<HeroStateGoingToBattlePosition>(false));
    copy->MakeStat(BattleStage::Dungeon);
    const engine::Vector3 at = CurrentPosition();
    const float u = engine::Random::Range(0.0f, 20.0f);
    const float v = engine::Random::Range(0.0f, 60.0f);
    // The copy stands 0 to 20 to the right and up to 30 above or below: v = 45 puts it 15 higher.
    // The height is also used as z, so depth follows the row.
    const engine::Vector3 place{at.x + u, at.y + v - 30.0f, at.y + v - 30.0f};
    copy->SetPosition(place);
    if (const std::shared_ptr<UnitViewPort> view = copy->View()) {
        view->SetParent(m_parentView ? m_parentView->Parent() : nullptr);
        view->SetPosition(place);
        view->MovingMotion();
    }
    BattleModel::Dungeon().AddHero(copy);
    EffectAt(EffectType::TwinsDeco, copy->View().get());
}

void HeroStateGoingToBattlePosition::tryBarrierDeco() {
    // Cleared before the roll, so a failed one leaves no barrier time behind.
    m_invincibleTime = 0.0f;
    if (DecorationChance(DungeonDecoTypes::BarrierTower)) {
        m_invincibleTime = static_cast<float>(CommonHeader::Decoration().HeroBarrierTime.Value());
        EffectAt(EffectType::HPDeco, m_parentView.get());
    }
}

}  // namespace game
