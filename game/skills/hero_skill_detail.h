#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_ratio.h"

namespace game {

// The skill levels "Data/SkillDetail": one 268-byte row per level with the books each skill tier
// needs for the next level and the effect of every type and tier at that next level. Only the
// row count is learnt at load; a row is read by seeking the first time its level is asked about
// and kept for the rest of the run.
class HeroSkillDetail : public framework::DataFile {
public:
    static constexpr char FileName[] = "Data/SkillDetail";
    static constexpr int32_t RowSize = 268;

    HeroSkillDetail();
    explicit HeroSkillDetail(Loader loader);

    // Learns the row count and prepares the empty per-level entries; DataFileError when the rows
    // do not fit the table's bytes.
    void Prepare();
    // Never read sequentially.
    void readRow(framework::RowReader& reader, bool isTrueRead) override;

    int32_t RowCount() const { return static_cast<int32_t>(NeedSkillBooksForLevel.size()); }
    bool IsLoaded(int32_t level) const;
    void SeekAndRead(int32_t level);
    // 0 for a level at or beyond the row count or a tier outside 0..4.
    int32_t NeedSkillBooks(int32_t level, int32_t skillTier);
    // None for a level at or beyond the row count, or a type or tier outside the table.
    std::optional<framework::SecValueRatio> Effect(int32_t level, int32_t type, int32_t skillTier);

    std::vector<std::optional<std::vector<framework::SecValueInt32>>> NeedSkillBooksForLevel;
    // Per level: 12 types of 5 tiers, empty until read.
    std::vector<std::vector<std::vector<framework::SecValueRatio>>> EffectsForLevel;
};

}  // namespace game
