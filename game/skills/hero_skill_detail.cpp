/*
 * Serves book costs and effects per skill level from a fixed-size-row table, reading a row only
 * when its level is first asked about. Prepare must run first, because it sizes the two per-level
 * vectors that every range check relies on. NeedSkillBooks and Effect then both go through
 * SeekAndRead, which fills the vectors, and treat a level that is still not loaded as having no
 * data.
 */
#include "game/skills/hero_skill_detail.h"

#include "engine/platform/resources.h"

namespace game {

namespace {
constexpr int32_t kTypes = 12;
constexpr int32_t kTiers = 5;
constexpr int32_t kEffectDenominator = 100000;
}  // namespace

HeroSkillDetail::HeroSkillDetail()
    : HeroSkillDetail([](const std::string& path) { return engine::Resources::Load(path); }) {}

HeroSkillDetail::HeroSkillDetail(Loader loader) : DataFile(FileName, std::move(loader)) {}

void HeroSkillDetail::Prepare() {
    RequireRowSize(RowSize);
    const int32_t rows = Length();
    // The size of this vector is what RowCount reports, so a level is out of range until this has
    // run.
    NeedSkillBooksForLevel.assign(static_cast<size_t>(rows > 0 ? rows : 0), std::nullopt);
    EffectsForLevel.assign(NeedSkillBooksForLevel.size(), {});
}

void HeroSkillDetail::readRow(framework::RowReader& /*reader*/, bool /*isTrueRead*/) {}

bool HeroSkillDetail::IsLoaded(int32_t level) const {
    // A filled book entry marks the whole row as read; the effects are stored together with it.
    return level >= 0 && level < RowCount() && NeedSkillBooksForLevel[static_cast<size_t>(level)].has_value();
}

void HeroSkillDetail::SeekAndRead(int32_t level) {
    if (level < 0 || level >= RowCount() || IsLoaded(level)) {
        return;
    }
    std::unique_ptr<framework::RowReaderFromFile> row = Seek(level, RowSize);
    if (!row) {
        return;
    }
    // The first two columns are read only to move past them. The row is 2 + 5 + 12 * 5 = 67
    // integers, which at 4 bytes each gives the 268 of RowSize.
    row->getInt();
    row->getInt();
    std::vector<framework::SecValueInt32> books;
    for (int32_t tier = 0; tier < kTiers; ++tier) {
        books.emplace_back(row->getInt());
    }
    std::vector<std::vector<framework::SecValueRatio>> effects(kTypes);
    for (auto& byTier : effects) {
        for (int32_t tier = 0; tier < kTiers; ++tier) {
            // Effects are stored as parts of 100000, so a raw 2500 is 0.025, or 2.5%.
            byTier.emplace_back(row->getInt(), kEffectDenominator);
        }
    }
    row->FinishRow();
    NeedSkillBooksForLevel[static_cast<size_t>(level)] = std::move(books);
    EffectsForLevel[static_cast<size_t>(level)] = std::move(effects);
}

int32_t HeroSkillDetail::NeedSkillBooks(int32_t level, int32_t skillTier) {
    SeekAndRead(level);
    if (!IsLoaded(level) || skillTier < 0 || skillTier >= kTiers) {
        return 0;
    }
    return (*NeedSkillBooksForLevel[static_cast<size_t>(level)])[static_cast<size_t>(skillTier)].Value();
}

std::optional<framework::SecValueRatio> HeroSkillDetail::Effect(int32_t level, int32_t type,
                                                                int32_t skillTier) {
    SeekAndRead(level);
    if (!IsLoaded(level) || type < 0 || type >= kTypes || skillTier < 0 || skillTier >= kTiers) {
        return std::nullopt;
    }
    return EffectsForLevel[static_cast<size_t>(level)][static_cast<size_t>(type)]
                          [static_cast<size_t>(skillTier)]
                              .Clone();
}

}  // namespace game
