/*
 * Keeps one phase state for the whole process and moves it along as the score grows. PrepareBattle
 * loads the table on demand and sets phase 0 with its next threshold; CheckPhaseUpdated then
 * compares the accumulated score with the thresholds, and the getters and TakeEquipments read what
 * it left.
 */
#include "game/battle/raid/raid_phase_model.h"

#include "engine/core/log.h"
#include "game/items/equipment_model.h"

namespace game {
namespace {

struct PhaseState {
    std::unique_ptr<RaidPhaseDataFile> table;
    bool read = false;
    framework::SecValueInt32 currentPhase{0};
    // -1 stands for no further threshold, both before the first battle and in the last phase.
    int64_t nextPhaseCondition = -1;
    std::shared_ptr<const RaidPhaseDataRow> phaseInfo;
};

PhaseState& State() {
    static PhaseState state;
    return state;
}

RaidPhaseDataFile& Table() {
    PhaseState& state = State();
    if (!state.table) {
        state.table = std::make_unique<RaidPhaseDataFile>();
    }
    if (!state.read) {
        state.table->ReadAll();
        state.read = true;
    }
    return *state.table;
}

}  // namespace

bool RaidPhaseModel::PrepareBattle() {
    RaidPhaseDataFile& table = Table();
    const std::shared_ptr<const RaidPhaseDataRow> first = table.Get(0);
    const std::shared_ptr<const RaidPhaseDataRow> second = table.Get(1);
    if (!first || !second || first->Condition.Value() != 0) {
        engine::Log::Error("The raid's phase table needs two rows or more, the first beginning at 0");
        return false;
    }
    PhaseState& state = State();
    state.currentPhase.SetValue(0);
    state.phaseInfo = first;
    state.nextPhaseCondition = second->Condition.Value();
    return true;
}

bool RaidPhaseModel::CheckPhaseUpdated(int64_t accumulatedDamage) {
    PhaseState& state = State();
    if (state.nextPhaseCondition == -1 || !state.table) {
        return false;
    }
    const RaidPhaseDataFile& table = *state.table;
    // Starting one below the current phase, the scan tests the current threshold first and then
    // climbs. With thresholds 0, 100 and 300, a score of 350 in phase 0 takes idx from -1 to 2 in
    // one call, and the next threshold becomes -1.
    int32_t idx = state.currentPhase.Value() - 1;
    while (idx + 1 < table.Count() && accumulatedDamage >= table.Get(idx + 1)->Condition.Value()) {
        ++idx;
    }
    state.nextPhaseCondition = idx + 1 < table.Count() ? table.Get(idx + 1)->Condition.Value() : -1;
    if (idx == state.currentPhase.Value()) {
        return false;
    }
    state.currentPhase.SetValue(idx);
    state.phaseInfo = table.Get(idx);
    return true;
}

int32_t RaidPhaseModel::CurrentPhase() {
    return State().currentPhase.Value();
}

int64_t RaidPhaseModel::NextPhaseCondition() {
    return State().nextPhaseCondition;
}

std::shared_ptr<const RaidPhaseDataRow> RaidPhaseModel::PhaseInfo() {
    return State().phaseInfo;
}

std::vector<std::shared_ptr<Equipment>> RaidPhaseModel::TakeEquipments() {
    std::vector<std::shared_ptr<Equipment>> pieces;
    const std::shared_ptr<const RaidPhaseDataRow> phase = PhaseInfo();
    if (!phase) {
        return pieces;
    }
    for (int32_t i = 0; i < phase->NumberOfEquipmentReward.Value(); ++i) {
        // A null piece is left out, so the list can be shorter than the reward number.
        if (std::shared_ptr<Equipment> piece =
                EquipmentModel::MakeForOpenedHero(phase->RollEquipmentLevel())) {
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

void RaidPhaseModel::UseTable(std::unique_ptr<RaidPhaseDataFile> table) {
    PhaseState& state = State();
    // The read flag is cleared so that the next PrepareBattle reads this table; the phase row in
    // use is shared and outlives the old one.
    state.table = std::move(table);
    state.read = false;
}

void RaidPhaseModel::Reset() {
    State() = PhaseState{};
}

}  // namespace game
