#pragma once
// One daily mission (a type and easy or hard; the all-clear mission `TotalMission`), and the
// view over the taken flags of one mission type: bit 16 the easy reward, bit 0 the hard one.

#include <cstdint>

#include "framework/values/sec_value_int32.h"
#include "game/balance/balance_types.h"

namespace game {

class DailyMissionStatus {
public:
    explicit DailyMissionStatus(framework::SecValueInt32& word) : m_val(&word) {}

    bool Easy() const;
    bool Hard() const;
    void SetEasy(bool taken);
    void SetHard(bool taken);

private:
    void SetBit(int32_t bit, bool on);

    framework::SecValueInt32* m_val;
};

class DailyMission {
public:
    // Ten taken rewards clear the all-clear mission.
    static constexpr int32_t TotalCondition = 10;

    DailyMission(DailyMissionType type, bool isEasy) : m_type(type), m_bIsEasy(isEasy) {}

    DailyMissionType Type() const { return m_type; }
    bool IsEasy() const { return m_bIsEasy; }
    bool IsCleared() const;
    bool RewardTaken() const;
    void SetRewardTaken(bool taken);
    int64_t Progress() const;
    int32_t Condition() const;
    // Today's reward kind of the mission's difficulty (Gem for the all-clear mission).
    DailyMissionRewardType RewardType() const;
    int32_t RewardAmount() const;
    // Grants the reward of a cleared mission once; false when not cleared or already taken.
    bool TakeReward();

private:
    DailyMissionType m_type;
    bool m_bIsEasy;
};

}  // namespace game
