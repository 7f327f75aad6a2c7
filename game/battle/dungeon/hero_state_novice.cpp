#include "game/battle/dungeon/hero_state_novice.h"

#include "game/balance/common_header.h"
#include "game/battle/common/parking_layer.h"
#include "game/battle/dungeon/dungeon_screen.h"
#include "game/battle/dungeon/hero_state_going_to_portal.h"
#include "game/battle/unit_view_makers_port.h"
#include "game/ports/dungeon_view_port.h"
#include "game/ports/village_port.h"
#include "game/town/land_status.h"

namespace game {
namespace {

constexpr float kArrival = 0.1f;

VillagePort& Village() {
    return VillagePort::Current();
}

}  // namespace

// The view is held only from the start of the climb until arrival. If the state ends in between,
// the parked view is given back here.
HeroStateNovice::~HeroStateNovice() {
    if (m_originalView) {
        m_originalView->Return();
    }
}

bool HeroStateNovice::OnTargetedScreen() const {
    return IsDungeonScreen();
}

void HeroStateNovice::Setup(Unit* parent) {
    m_parent = parent;
    m_bInitialized = false;
    if (!novicePool.empty()) {
        m_parentView = std::move(novicePool.back());
        novicePool.pop_back();
    } else {
        m_parentView = UnitViewMakers::Current().MakeNovice();
    }
    if (m_parentView) {
        m_parentView->SetActive(false);
    }
}

void HeroStateNovice::Initialize() {
    // No slot is known yet, so the first update's refreshTarget fetches the store's position.
    m_targetTowerIndex = -1;
    m_dir = Direction::Horizon;
    // Remembered until arrival, where it decides whether the hero's own view appears.
    m_bSkeletonShown = OnTargetedScreen();
    if (m_parentView) {
        m_parentView->SetActive(true);
        m_parentView->SetParent(Village().StoreLayer());
        m_parentView->SetLocalScale(engine::Vector3::One());
    }
    const engine::Vector3 start = Village().GenNovicePosition();
    PlaceAt(start);
    m_originY = start.y;
    m_speed = GetModifiedMoveSpeed(CommonHeader::Hero().NoviceSpeed.Value());
    if (m_parentView) {
        m_parentView->SetDirection(UnitDirection::Right);
        m_parentView->MovingMotion();
    }
}

// Runs on every update but acts only when the slot has changed. A figure still on its row just
// heads for the new column; one that is climbing or descending goes down first, so it changes
// column only along the row.
void HeroStateNovice::refreshTarget() {
    const int32_t type = Parent()->Type();
    const int32_t slot = LandStatus::IndexForType(type);
    if (slot == m_targetTowerIndex) {
        return;
    }
    m_targetTowerIndex = slot;
    m_targetPosition = Village().GetPosition(slot);
    if (m_dir != Direction::Horizon) {
        m_dir = Direction::Down;
    }
}

void HeroStateNovice::Update(float delta) {
    refreshTarget();
    const engine::Vector3 from = CurrentPosition();
    const float step = static_cast<float>(m_speed) * delta;
    switch (m_dir) {
        case Direction::Horizon:
            if (Goto(from, {m_targetPosition.x, from.y, 0.0f}, step, kArrival)) {
                m_dir = Direction::Up;
                if (m_parentView) {
                    m_parentView->SetDirection(UnitDirection::Right);
                }
                // Arrival allows a small tolerance, so x is snapped to the store's column before
                // the climb. Height doubles as z.
                PlaceAt({m_targetPosition.x, CurrentPosition().y, CurrentPosition().y});
                prepareOriginalView();
            }
            break;
        case Direction::Up:
            if (Goto(from, m_targetPosition, step, kArrival)) {
                arriveAtStore();
            }
            break;
        case Direction::Down:
            if (Goto(from, {from.x, m_originY, 0.0f}, step, kArrival)) {
                // Back on the row, the next update walks to the new store's column.
                m_dir = Direction::Horizon;
            }
            break;
    }
}

void HeroStateNovice::prepareOriginalView() {
    // After a redirected climb the view is already parked and is kept.
    if (m_originalView) {
        return;
    }
    m_originalView = Parent()->View();
    if (m_originalView) {
        m_originalView->SetParent(ParkingLayer());
        m_originalView->SetPosition({-1000000.0f, 0.0f, 0.0f});
        m_originalView->MovingMotion();
    }
}

void HeroStateNovice::arriveAtStore() {
    Hero* hero = Parent();
    const engine::Vector3 at = CurrentPosition();
    if (const std::shared_ptr<UnitViewPort> own = hero->View()) {
        // The parent is read from the figure, so this must come before the figure is parked and
        // moved into the pool below.
        own->SetParent(m_parentView ? m_parentView->Parent() : Village().StoreLayer());
        own->SetLocalScale(engine::Vector3::One());
        own->SetPosition(at);
        own->SetDirection(UnitDirection::Right);
        own->SetActive(m_bSkeletonShown);
    }
    if (m_parentView) {
        m_parentView->SetActive(false);
        m_parentView->SetParent(ParkingLayer());
        novicePool.push_back(std::move(m_parentView));
    }
    // Let go without Return, because the hero now uses this view; otherwise the destructor would
    // give it back.
    m_originalView.reset();
    hero->SetPosition(at);
    // Comes last, since it replaces this state. The hero leaves along the row the novice came in
    // on.
    hero->ChangeState(std::make_shared<HeroStateGoingToPortal>(m_originY));
}

}  // namespace game
