/*
 * Holds the steps shared by the walks to a battle spot: EnterDungeon sets the target and speed
 * that WalkToSpot then uses on each update.
 */
#include "game/battle/dungeon/dungeon_walk_in.h"

#include "game/ports/dungeon_view_port.h"
#include "game/skills/hero_skill_model.h"

namespace game {
namespace {
constexpr float kArrival = 0.1f;
}  // namespace

void DungeonWalkIn::EnterDungeon(int32_t speed) {
    DungeonViewPort& view = DungeonViewPort::Current();
    m_targetPosition = view.GetBattlePosition(Parent()->Data().AttackRange.Value());
    m_speed = speed;
    // The view is given the position from before the move and returns the one to stand at inside
    // the dungeon.
    PlaceAt(view.PlaceHero(m_parentView.get(), CurrentPosition()));
}

void DungeonWalkIn::ShowReady() {
    Hero* hero = Parent();
    hero->ApplyBuff();
    hero->ShowHPBar(true);
    if (m_parentView) {
        m_parentView->SetActive(true);
    }
    if (m_skill && HeroSkillModel::IsPassiveType(m_skill->SkillType())) {
        ShowSKillNotifier();
    }
}

bool DungeonWalkIn::WalkToSpot(float delta) {
    UnitStateDungeon::Update(delta);
    // The step is speed times seconds: speed 120 over 0.05 s moves up to 6 units.
    return Goto(CurrentPosition(), m_targetPosition, static_cast<float>(m_speed) * delta, kArrival);
}

}  // namespace game
