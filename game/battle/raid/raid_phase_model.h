#pragma once
// The phase of the raid battle under way: each phase of "Data/RaidPhase" begins when the
// battle's score reaches its threshold, and sets how hard and how many heroes the dragon hits.
// Each battle starts again at phase 0; during it the phase only rises (one hit may skip
// phases), and after it the phase reached stays for the score post and for the equipment it
// awards. Class-wide, for the whole run; the table is read in full on the first battle.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/raid/raid_phase_data.h"

namespace game {

class Equipment;

class RaidPhaseModel {
public:
    // Phase 0 of a new battle; reads the table on the first call. False (logged) when the table
    // has fewer than two rows or does not begin at 0; the phase then stays as it was.
    static bool PrepareBattle();
    // True when the score moved the battle into another phase.
    static bool CheckPhaseUpdated(int64_t accumulatedDamage);
    static int32_t CurrentPhase();
    // The threshold of the next phase; -1 in the last one.
    static int64_t NextPhaseCondition();
    // The current phase's row; none before the first battle.
    static std::shared_ptr<const RaidPhaseDataRow> PhaseInfo();
    // The equipment the current phase awards, each piece drawn anew, made for an opened hero or
    // the captain and added to the player's equipment.
    static std::vector<std::shared_ptr<Equipment>> TakeEquipments();

    // A table to use from the next battle on (tests); none: the packaged table, read anew.
    static void UseTable(std::unique_ptr<RaidPhaseDataFile> table);
    // Forgets the table and the phase (a new run).
    static void Reset();
};

}  // namespace game
