/*
 * Moves the captain through its dungeon round as a chain of states. The walk to the portal ends by
 * handing the hero from the village's walkers to the dungeon battle, the walk inside ends in the
 * fighting state, and the waiting state swaps a fallen captain for a newly prepared one. Both
 * walks take their speed from the same helper, and the village port supplies the door position and
 * the revival timer.
 */
#include "game/battle/dungeon/captain_dungeon_states.h"

#include "game/battle/common/battle_model.h"
#include "game/battle/common/effect_at.h"
#include "game/battle/common/parking_layer.h"
#include "game/battle/dungeon/captain_moving_speed.h"
#include "game/battle/dungeon/captain_state_fighting_dungeon.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/dungeon/dungeon_screen.h"
#include "game/ports/dungeon_view_port.h"
#include "game/ports/village_port.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/captain_model.h"
#include "game/units/captain_status.h"

namespace game {
namespace {

VillagePort& Village() {
    return VillagePort::Current();
}

// Worked out anew at the start of each walk: the base speed is modified first, then the captain's
// own increase is applied to the result.
int32_t updateMovingSpeed(Hero& captain) {
    return CaptainMovingSpeed(UnitState<Hero>::GetModifiedMoveSpeed(captain.MoveSpeed()));
}

}  // namespace

int32_t CaptainMovingSpeed(int32_t jitteredSpeed) {
    return static_cast<int32_t>(
        CaptainModel::GetCaptainMoveSpeedIncrease().GetAndAdd(int64_t{jitteredSpeed}));
}

bool CaptainStateGoingToPortal::OnTargetedScreen() const {
    return IsDungeonScreen();
}

void CaptainStateGoingToPortal::Setup(Unit* parent) {
    UnitState<Hero>::Setup(parent);
    if (m_parentView) {
        m_parentView->SetParent(ParkingLayer());
        m_parentView->SetActive(true);
        // Far off the visible area, yet active and already in its moving motion; Initialize later
        // brings the figure to the door.
        m_parentView->SetPosition({-10000.0f, -10000.0f, 0.0f});
        m_parentView->SetLocalScale(engine::Vector3::One());
        m_parentView->MovingMotion();
    }
    if (auto view = std::dynamic_pointer_cast<HeroUnitViewPort>(m_parentView)) {
        // Hidden while parked and shown again by Initialize once the figure stands at the door.
        view->SetMagicCircleVisible(false);
    }
}

void CaptainStateGoingToPortal::Initialize() {
    Hero* captain = Parent();
    m_walk.Start(updateMovingSpeed(*captain));
    captain->MakeStat(BattleStage::Dungeon);
    if (m_parentView) {
        m_parentView->SetParent(Village().StoreLayer());
        m_parentView->MovingMotion();
        m_parentView->SetDirection(UnitDirection::Right);
    }
    PlaceAt(Village().GetPositionOfDoor());
    if (auto view = std::dynamic_pointer_cast<HeroUnitViewPort>(m_parentView)) {
        view->SetMagicCircleVisible(true);
    }
}

void CaptainStateGoingToPortal::Update(float delta) {
    if (!m_walk.Step(*this, delta)) {
        return;
    }
    Hero* captain = Parent();
    // This reference keeps the hero alive between leaving the village and joining the dungeon. It
    // is taken before the state changes, and what follows ChangeState uses only locals, not
    // members of the state that was just replaced.
    const std::shared_ptr<Hero> self = std::static_pointer_cast<Hero>(captain->shared_from_this());
    captain->ChangeState(std::make_shared<CaptainStateGoingToBattlePosition>());
    captain->MakeStat(BattleStage::Dungeon);
    DungeonBattleModel& dungeon = BattleModel::Dungeon();
    dungeon.Village().RemoveHero(*captain);
    dungeon.AddHero(self);
}

void CaptainStateGoingToBattlePosition::Initialize() {
    BattleModel::Dungeon().SetCaptainInDungeon(true);
    EnterDungeon(updateMovingSpeed(*Parent()));
    tryBarrierDeco();
    ShowReady();
}

void CaptainStateGoingToBattlePosition::Update(float delta) {
    if (WalkToSpot(delta)) {
        Parent()->ChangeState(std::make_shared<CaptainStateFightingDungeon>());
    }
}

void CaptainStateGoingToBattlePosition::tryBarrierDeco() {
    if (!DungeonDecoModel::IsOpened(DungeonDecoTypes::CaptainSheild)) {
        return;
    }
    const std::unique_ptr<game::Upgradable> level =
        DungeonDecoModel::Upgradable(DungeonDecoTypes::CaptainSheild);
    // The level's effect is in milliseconds, so 2500 gives 2.5 seconds; without a level object the
    // time is 0.
    m_invincibleTime = level ? static_cast<float>(level->EffectLong()) / 1000.0f : 0.0f;
    EffectAt(EffectType::HPDeco, m_parentView.get());
}

bool CaptainStateWaitForRevive::OnTargetedScreen() const {
    return IsDungeonScreen();
}

void CaptainStateWaitForRevive::Initialize() {
    Village().SetTimerVisible(true);
    // Prepared when the wait begins but only held here, so it joins the village no earlier than
    // the end of the countdown.
    m_newHero = CaptainModel::PrepareDungeonCaptain();
}

void CaptainStateWaitForRevive::Update(float /*delta*/) {
    // Without a prepared captain the wait stands still: the timer is not refreshed and the fallen
    // captain stays.
    if (!m_newHero) {
        return;
    }
    // The countdown is only read here, not reduced; while time is left, each frame just refreshes
    // the shown timer.
    if (CaptainStatus::Instance().ReviveTime.Value() > 0.0f) {
        Village().UpdateTimer();
        return;
    }
    Village().SetTimerVisible(false);
    VillageWalkers& village = BattleModel::Dungeon().Village();
    village.RemoveHero(*Parent());
    village.AddHero(std::move(m_newHero));
}

}  // namespace game
