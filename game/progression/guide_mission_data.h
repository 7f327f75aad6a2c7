#pragma once
// The guide missions: the packaged table "Data/Mission", one 14-byte row per mission in the
// order the player takes them (index, type, target, reward type, reward amount), read on
// demand. A row joins the list only when its index equals the number of rows taken so far.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_int32.h"
#include "game/core/resource_types.h"

namespace game {

enum class GuideMissionType : int32_t {
    DungeonTouch = 0,
    GoldUpgrade = 1,
    HeroStoreBuild = 2,
    DecorationBuild = 3,
    PieceGotcha = 4,
    AchievementClear = 5,
    PieceUpgrade = 6,
    DungeonFloor = 7,
    TowerFloor = 8,
    RaidTry = 9,
    EquipmentCombine = 10,
    RuneCombine = 11,
    NumberOfTypes = 12,
};

class GuideMissionDataRow {
public:
    GuideMissionDataRow(int32_t type, int32_t condition, int32_t rewardType, int32_t rewardAmount);

    GuideMissionType Type() const { return static_cast<GuideMissionType>(m_type.Value()); }
    int32_t Condition() const { return m_condition.Value(); }
    int32_t RewardType() const { return m_rewardType.Value(); }
    int32_t RewardAmount() const { return m_rewardAmount.Value(); }
    // The resource the reward pays; NumberOfTypes (none) for a reward of auto-touch seconds.
    ZrResourceTypes ResourceType() const;
    bool IsResourceReward() const { return ResourceType() != ZrResourceTypes::NumberOfTypes; }
    // Rewards shown with an icon and the amount: gems, soul stones, gold, raid tickets, tower keys.
    bool HasRewardIcon() const;

private:
    framework::SecValueInt32 m_type;
    framework::SecValueInt32 m_condition;
    framework::SecValueInt32 m_rewardType;
    framework::SecValueInt32 m_rewardAmount;
};

class GuideMissionData : public framework::DataFile {
public:
    static constexpr char FileName[] = "Data/Mission";

    explicit GuideMissionData(Loader loader);

    void prepare() override;
    void readRow(framework::RowReader& reader, bool isTrueRead) override;

    // The mission at a position, reading on up to it; nullptr beyond the list.
    const GuideMissionDataRow* Get(int32_t idx);

private:
    std::vector<GuideMissionDataRow> m_rows;
};

}  // namespace game
