#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_int32.h"
#include "game/balance/balance_types.h"
#include "game/units/hero_skill_contents.h"

namespace game {

class HeroDataRow;

// One skill type at one skill tier: the weights of the three ways a book of it is made and the
// battle contents it may be equipped for.
class HeroSkillInfo {
public:
    HeroSkillInfo(int32_t dropRate, int32_t gemGachaRate, int32_t blackGoldGachaRate, int32_t availableStages)
        : DropRate(dropRate),
          GemGachaRate(gemGachaRate),
          BlackGoldGachaRate(blackGoldGachaRate),
          m_availableStages(availableStages) {}

    // Contents 1..3 test their own bit; anything else (the dungeon included) the dungeon's bit.
    bool SupportContent(HeroSkillContents content) const;
    int32_t GenRate(SKillBookGenType by) const;

    framework::SecValueInt32 DropRate;
    framework::SecValueInt32 GemGachaRate;
    framework::SecValueInt32 BlackGoldGachaRate;
    // Bit 0 dungeon, bit 1 world, bit 2 raid, bit 3 tower.
    framework::SecValueInt32 m_availableStages;
};

// The skill table "Data/Skill": per skill tier, one entry per skill type.
class HeroSkillInfoDataFile : public framework::DataFile {
public:
    static constexpr char FileName[] = "Data/Skill";
    using Entries = std::array<const HeroSkillInfo*, 12>;

    HeroSkillInfoDataFile();
    explicit HeroSkillInfoDataFile(Loader loader);

    void readRow(framework::RowReader& reader, bool isTrueRead) override;
    // Reads every row.
    void ReadAll();

    // The 12 entries of a skill tier; entry t is none when the hero may not own type t or the
    // table has no such row.
    Entries Get(const HeroDataRow& hero, int32_t skillTier) const;
    const HeroSkillInfo* Get(const HeroDataRow& hero, int32_t type, int32_t skillTier) const;
    // A skill type drawn by the weights of one generation column (0 where there is no entry).
    int32_t ChooseHeroSkill(const HeroDataRow& hero, int32_t skillTier, SKillBookGenType by) const;
    // The same with the drop column whatever `by` is.
    int32_t ChooseHeroSkillForDrop(const HeroDataRow& hero, int32_t skillTier, SKillBookGenType by) const;

private:
    std::array<std::array<std::optional<HeroSkillInfo>, 12>, 5> m_datas;
};

}  // namespace game
