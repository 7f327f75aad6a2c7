#include "game/battle/dungeon/monster_state_dungeon.h"

#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/dungeon/dungeon_screen.h"
#include "game/core/sound_manager.h"
#include "game/ports/dungeon_view_port.h"

namespace game {
namespace {
// The monster's attack plays at speed 1: one second, hit to end.
constexpr float kMotionTime = 1.0f;
}  // namespace

bool MonsterStateDungeon::OnTargetedScreen() const {
    return IsDungeonScreen();
}

void MonsterStateDungeon::Initialize() {
    m_attackControl = UnitAttackControl::Make(Parent()->AttackDelay(), [this] { doAttack(); });
}

void MonsterStateDungeon::Update(float delta) {
    // The view may be made after the state was set up.
    m_parentView = Parent()->View();
    m_motion.Update(delta);
    m_attackControl->Update(delta);
}

void MonsterStateDungeon::doAttack() {
    Monster* monster = Parent();
    const bool started = m_motion.Play(
        m_parentView.get(), BattleStage::Dungeon, kMotionTime, nullptr, false, 0,
        [this, monster](UnitMissileViewPort*) {
            if (OnTargetedScreen()) {
                SoundManager::Instance().PlaySound(SoundType::DungeonMonsterAttack);
            }
            BattleModel::Dungeon().AttackHero(monster->Damage());
        },
        [this] {
            if (m_parentView) {
                m_parentView->WaitingMotion();
            }
            m_attackControl->AttackFinished();
        });
    if (!started) {
        // A view that cannot attack now is asked again next frame rather than waited for.
        m_attackControl->AttackFinished();
    }
}

void MonsterStateDungeon::DoStun() {
    if (!m_attackControl) {
        return;
    }
    m_motion.Cut();
    if (m_parentView) {
        m_parentView->WaitingMotion();
    }
    m_attackControl->AttackFinished();
}

}  // namespace game
