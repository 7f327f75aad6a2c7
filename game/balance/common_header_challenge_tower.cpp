/*
 * Decides whether a tower key or raid ticket drops, how many, and whether the tower and raid are
 * open. Both modes use the same two helpers and differ in resource, capacity and chances. The live
 * state comes from CommonHeader::Inputs and from the amounts held, so results can change between
 * calls.
 */
#include "game/balance/common_header_challenge_tower.h"

#include "game/balance/common_header.h"
#include "game/balance/various_model.h"

namespace game {

namespace {
ZrResource DropAmount(ZrResourceTypes type) {
    return ZrResource(type, CommonHeader::Inputs().IsBuffActivated(BuffTypes::TicketKey) ? 2 : 1);
}

// Takes ownership of the capacity object, which is freed on return. The test is strict: with a
// capacity of 10, holding 9 passes and holding 10 does not.
bool BelowCapacity(ZrResourceTypes type, std::unique_ptr<Upgradable> capacity) {
    return ZrResource::Value(type) < capacity->EffectLong();
}
}  // namespace

ZrResource CommonHeader_ChallengeTower::KeyDropAmount() const {
    return DropAmount(ZrResourceTypes::TowerKey);
}

bool CommonHeader_ChallengeTower::TestDrop(bool isNormalMode) const {
    // Checked first, so no dice are rolled while the keys are full.
    if (!BelowCapacity(ZrResourceTypes::TowerKey, VariousModel::GetMaxKeyUpgradable())) {
        return false;
    }
    return framework::SecValueDice::Test(isNormalMode ? KeyDropProbability.Value()
                                                      : KeyDropProbability_RepeatMode.Value());
}

bool CommonHeader_ChallengeTower::CanEnterTrainingTower() const {
    return CommonHeader::Inputs().GuideMissionCount() >= GuideMissionLimit.Value();
}

bool CommonHeader_ChallengeTower::KeysAtCapacity() {
    const int64_t keys = ZrResource::Value(ZrResourceTypes::TowerKey);
    const int64_t hardKeys = ZrResource::Value(ZrResourceTypes::HardTowerKey);
    const int64_t keyCapacity = VariousModel::GetMaxKeyUpgradable()->EffectLong();
    const int64_t hardKeyCapacity = VariousModel::GetMaxHardKeyUpgradable()->EffectLong();
    // The test for at least 1 matters when a capacity is 0: holding 0 would otherwise count as
    // full. One full kind is enough.
    return (keys >= 1 && keys >= keyCapacity) || (hardKeys >= 1 && hardKeys >= hardKeyCapacity);
}

ZrResource CommonHeader_Raid::TicketDropAmount() const {
    return DropAmount(ZrResourceTypes::RaidTicket);
}

// Works like the tower's test with the ticket capacity: 22 percent in normal mode, 9 percent in
// repeat mode.
bool CommonHeader_Raid::TestDrop(bool isNormalMode) const {
    if (!BelowCapacity(ZrResourceTypes::RaidTicket, VariousModel::GetMaxTicketUpgradable())) {
        return false;
    }
    return framework::SecValueDice::Test(isNormalMode ? TicketDropProbability.Value()
                                                      : TicketDropProbability_RepeatMode.Value());
}

// Opens at the limit itself: a count of 23 is enough, 22 is not.
bool CommonHeader_Raid::CanEnterHuntingRaid() const {
    return CommonHeader::Inputs().GuideMissionCount() >= GuideMissionLimit.Value();
}

}  // namespace game
