#pragma once
// The levels of one achievement: the packaged table "Data/AchievementNN" (NN = type + 1, two
// digits), one row per level from level 0, read on demand. A row holds the level's reward, its
// title, the value to reach and the id of the matching game-services achievement ("-": none).

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_int32.h"
#include "game/core/zr_resource.h"

namespace game {

class AchievementDataRow {
public:
    static constexpr const char* NoPlatformID = "-";

    AchievementDataRow(ZrResource reward, std::string nameKey, int32_t condition, std::string platformId);

    // A copy of the reward, free to be earned.
    ZrResource Reward() const { return m_reward.Clone(); }
    int32_t Condition() const { return m_condition.Value(); }
    const std::string& PlatformID() const { return m_platformId; }
    const std::string& NameKey() const { return m_txtName; }
    // The title formatted with the level.
    std::string GetName(int32_t level) const;
    // Reports the game-services achievement as done, unless the row has none.
    void ReportPlatformAchievement() const;

private:
    ZrResource m_reward;
    std::string m_txtName;
    framework::SecValueInt32 m_condition;
    std::string m_platformId;
};

class AchievementData : public framework::DataFile {
public:
    // The table of an achievement type 0..12: "Data/Achievement01" .. "Data/Achievement13".
    static std::string FileNameOf(int32_t type);

    AchievementData(int32_t type, Loader loader);

    void prepare() override;
    void readRow(framework::RowReader& reader, bool isTrueRead) override;

    // The row of a level, reading on up to it; nullptr beyond the table.
    const AchievementDataRow* Get(int32_t level);

private:
    std::vector<AchievementDataRow> m_rows;
};

}  // namespace game
