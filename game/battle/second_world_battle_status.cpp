/*
 * Keeps the waiting stages as an unsorted list searched from the front, with at most one element
 * per stage as long as they are added through Set. Time comes in from the caller, and an element
 * whose time has passed stays listed until WaitingTimeExpired removes it.
 */
#include "game/battle/second_world_battle_status.h"

namespace game {

void SecondWorldBattleStatus::Initialize() {
    ClearInfos.clear();
    AdditionalStates = framework::SecValueInt32(0);
    MapPosition = {0.0f, 0.0f};
}

bool SecondWorldBattleStatus::GetState(AdditionalStateTypes type) const {
    // The shift binds tighter than the mask: with stored bits 2, LastWorldIsSecond gives 2 >> 1 &
    // 1 = 1 and MapPositionApplied gives 2 & 1 = 0.
    return (AdditionalStates.Value() >> static_cast<int32_t>(type) & 1) != 0;
}

void SecondWorldBattleStatus::SetState(AdditionalStateTypes type, bool value) {
    const int32_t mask = 1 << static_cast<int32_t>(type);
    AdditionalStates.SetValue(value ? (AdditionalStates.Value() | mask) : (AdditionalStates.Value() & ~mask));
}

const SecondWorldBattleStatus::ClearInfoElement* SecondWorldBattleStatus::Get(int32_t stage) const {
    for (const ClearInfoElement& element : ClearInfos) {
        if (element.Stage == stage) {
            return &element;
        }
    }
    return nullptr;
}

void SecondWorldBattleStatus::Set(const ClearInfoElement& info) {
    for (ClearInfoElement& element : ClearInfos) {
        if (element.Stage == info.Stage) {
            element = info;
            return;
        }
    }
    ClearInfos.push_back(info);
}

const SecondWorldBattleStatus::ClearInfoElement& SecondWorldBattleStatus::NowCleared(int32_t stage,
                                                                                     int64_t now,
                                                                                     int32_t waitingTime) {
    Set(ClearInfoElement(now + waitingTime, stage));
    // Get cannot return null here, as Set has just stored the stage. The reference points into the
    // vector, so a later change to the list may invalidate it.
    return *Get(stage);
}

void SecondWorldBattleStatus::WaitingTimeExpired(int32_t stage) {
    for (auto it = ClearInfos.begin(); it != ClearInfos.end(); ++it) {
        if (it->Stage == stage) {
            ClearInfos.erase(it);
            return;
        }
    }
}

int32_t SecondWorldBattleStatus::NumberOfClearedStages(int64_t now) const {
    int32_t count = 0;
    for (const ClearInfoElement& element : ClearInfos) {
        // The end second itself no longer waits: a win at 1000 with 60 seconds to wait counts at
        // 1059 but not at 1060.
        if (element.WaitUntil() > now) {
            ++count;
        }
    }
    return count;
}

}  // namespace game
