/*
 * Loads the table of skill types per tier and draws a random type for a hero from it. readRow
 * stores each row under its tier and type, and Get filters one tier down to the types the hero may
 * own. The Choose methods turn those entries into weights for a draw. ReadAll has to run before
 * the lookups, since an unread row looks the same as an absent one.
 */
#include "game/skills/hero_skill_info.h"

#include <span>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "framework/values/sec_value_dice.h"
#include "game/units/hero_data_row.h"

namespace game {

namespace {
constexpr int32_t kTypes = Index(HeroSkillType::NumberOfSkills);
constexpr int32_t kTiers = Index(HeroSkillTier::NumberOfTiers);

// A slot's position is its skill type, so a missing entry keeps its place with weight 0 instead of
// being dropped; otherwise the drawn position would no longer name the type.
int32_t DrawType(const HeroSkillInfoDataFile::Entries& entries, SKillBookGenType by) {
    std::array<float, kTypes> weights{};
    for (int32_t t = 0; t < kTypes; ++t) {
        weights[static_cast<size_t>(t)] =
            entries[static_cast<size_t>(t)] != nullptr
                ? static_cast<float>(entries[static_cast<size_t>(t)]->GenRate(by))
                : 0.0f;
    }
    return framework::SecValueDice::Test(std::span<float>(weights));
}
}  // namespace

bool HeroSkillInfo::SupportContent(HeroSkillContents content) const {
    const int32_t c = Index(content);
    const int32_t bit = (c >= 1 && c <= 3) ? c : 0;
    // The shift binds tighter than the &. With a mask of 5 (bits 0 and 2), content 2 gives 5 >> 2
    // & 1 = 1 and is allowed, while content 3 gives 0.
    return (m_availableStages.Value() >> bit & 1) != 0;
}

int32_t HeroSkillInfo::GenRate(SKillBookGenType by) const {
    switch (by) {
        case SKillBookGenType::Drop:
            return DropRate.Value();
        case SKillBookGenType::GemGacha:
            return GemGachaRate.Value();
        case SKillBookGenType::BlackGoldGacha:
            return BlackGoldGachaRate.Value();
    }
    return 0;
}

HeroSkillInfoDataFile::HeroSkillInfoDataFile()
    : HeroSkillInfoDataFile([](const std::string& path) { return engine::Resources::Load(path); }) {}

HeroSkillInfoDataFile::HeroSkillInfoDataFile(Loader loader) : DataFile(FileName, std::move(loader)) {}

void HeroSkillInfoDataFile::readRow(framework::RowReader& reader, bool /*isTrueRead*/) {
    // The first column is not used, but must be read to reach the type.
    reader.getInt();
    const int32_t type = reader.getInt();
    const int32_t tier = reader.getInt();
    const int32_t drop = reader.getInt();
    const int32_t gem = reader.getInt();
    const int32_t blackGold = reader.getInt();
    int32_t stages = 0;
    // Four flag columns become one mask, the first column as bit 0: 1, 0, 1, 0 gives 1 + 4 = 5.
    for (int32_t bit = 0; bit < 4; ++bit) {
        if (reader.getInt() != 0) {
            stages |= 1 << bit;
        }
    }
    // Checked only after every column has been read, so a row that is left out is still consumed
    // in full.
    if (type < 0 || type >= kTypes || tier < 0 || tier >= kTiers) {
        engine::Log::Error("Skill row of type {} tier {} is outside the table; it is left out", type, tier);
        return;
    }
    // A second row for the same tier and type replaces the first.
    m_datas[static_cast<size_t>(tier)][static_cast<size_t>(type)].emplace(drop, gem, blackGold, stages);
}

void HeroSkillInfoDataFile::ReadAll() {
    const int32_t rows = Length();
    // Rows count from 0, so the last is rows - 1; an empty table is left alone.
    if (rows > 0 && CurrentRow() < rows) {
        gotoRow(rows - 1);
    }
}

HeroSkillInfoDataFile::Entries HeroSkillInfoDataFile::Get(const HeroDataRow& hero, int32_t skillTier) const {
    Entries entries{};
    if (skillTier < 0 || skillTier >= kTiers) {
        return entries;
    }
    for (int32_t t = 0; t < kTypes; ++t) {
        const std::optional<HeroSkillInfo>& info =
            m_datas[static_cast<size_t>(skillTier)][static_cast<size_t>(t)];
        if (info && hero.IsAvailable(t)) {
            // The pointer refers into m_datas, so entries must not outlive this table or be kept
            // across a reread of their row.
            entries[static_cast<size_t>(t)] = &*info;
        }
    }
    return entries;
}

const HeroSkillInfo* HeroSkillInfoDataFile::Get(const HeroDataRow& hero, int32_t type,
                                                int32_t skillTier) const {
    // Only the type is checked here because it indexes the result; the overload answers a bad tier
    // with empty entries.
    if (type < 0 || type >= kTypes) {
        return nullptr;
    }
    return Get(hero, skillTier)[static_cast<size_t>(type)];
}

int32_t HeroSkillInfoDataFile::ChooseHeroSkill(const HeroDataRow& hero, int32_t skillTier,
                                               SKillBookGenType by) const {
    return DrawType(Get(hero, skillTier), by);
}

int32_t HeroSkillInfoDataFile::ChooseHeroSkillForDrop(const HeroDataRow& hero, int32_t skillTier,
                                                      SKillBookGenType /*by*/) const {
    return DrawType(Get(hero, skillTier), SKillBookGenType::Drop);
}

}  // namespace game
