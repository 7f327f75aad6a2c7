#include "game/battle/unit.h"

#include <stdexcept>

#include "game/battle/unit_state_base.h"

namespace game {

int64_t Unit::UUID_POOL = 0;

Unit::Unit() : m_uuid(++UUID_POOL) {}

void Unit::ChangeState(std::shared_ptr<UnitStateBase> state) {
    if (!state) {
        throw std::invalid_argument("a unit cannot change to no state");
    }
    std::optional<UnitStateContext> context;
    if (m_curState) {
        context = m_curState->MakeContext();
    }
    m_curState = std::move(state);
    m_curState->Setup(this);
    m_curState->ApplyContext(context);
}

void Unit::Update(float timeDelta) {
    if (!m_curState) {
        return;
    }
    // Held here so that the state outlives a change of state made inside its own frame.
    const std::shared_ptr<UnitStateBase> state = m_curState;
    state->UpdateState(timeDelta);
}

void Unit::ShowHPBar(bool) {}

void Unit::ReturnView() {
    if (m_view) {
        m_view->Return();
        m_view.reset();
    }
}

}  // namespace game
