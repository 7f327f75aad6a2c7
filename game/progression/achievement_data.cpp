/*
 * Reads an achievement's levels lazily and keeps them in memory. Get asks the base reader to
 * advance when a level is not yet held, readRow appends what is read, and prepare empties the
 * store. A row's position in the vector is its level, so rows must arrive in order from level 0.
 */
#include "game/progression/achievement_data.h"

#include <fmt/format.h>

#include "framework/session/social_manager.h"
#include "framework/text/text_manager.h"

namespace game {
namespace {

constexpr double kDone = 100.0;

ZrResourceTypes RewardResource(int32_t rewardType) {
    switch (rewardType) {
        case 0:
            return ZrResourceTypes::Gem;
        case 1:
            return ZrResourceTypes::SoulStone;
        default:
            return ZrResourceTypes::Gold;
    }
}

}  // namespace

AchievementDataRow::AchievementDataRow(ZrResource reward, std::string nameKey, int32_t condition,
                                       std::string platformId)
    : m_reward(std::move(reward)),
      m_txtName(std::move(nameKey)),
      m_condition(condition),
      m_platformId(std::move(platformId)) {}

std::string AchievementDataRow::GetName(int32_t level) const {
    return framework::TextManager::Get(m_txtName, engine::FormatArg(level));
}

void AchievementDataRow::ReportPlatformAchievement() const {
    if (m_platformId == NoPlatformID) {
        return;
    }
    framework::SocialManager::ReportAchievement(m_platformId, kDone);
}

std::string AchievementData::FileNameOf(int32_t type) {
    return fmt::format("Data/Achievement{:02d}", type + 1);
}

AchievementData::AchievementData(int32_t type, Loader loader)
    : DataFile(FileNameOf(type), std::move(loader)) {}

void AchievementData::prepare() {
    // Without this, preparing again would append the table a second time and shift every level's
    // position.
    m_rows.clear();
    DataFile::prepare();
}

void AchievementData::readRow(framework::RowReader& reader, bool) {
    // The index is read only to move on to the next column; the reads must keep the column order.
    reader.getInt();  // index
    const int32_t rewardType = reader.getInt();
    const int32_t amount = reader.getInt();
    std::string name = reader.getString().value_or("");
    const int32_t condition = reader.getInt();
    // A missing id becomes the "no platform" mark, so such a row reports nothing.
    std::string platform = reader.getString().value_or(AchievementDataRow::NoPlatformID);
    m_rows.emplace_back(ZrResource(RewardResource(rewardType), amount), std::move(name), condition,
                        std::move(platform));
}

const AchievementDataRow* AchievementData::Get(int32_t level) {
    if (level < 0 || level >= Length()) {
        return nullptr;
    }
    if (static_cast<size_t>(level) >= m_rows.size()) {
        gotoRow(level);
    }
    // The size is checked again in case reading stopped short. The pointer refers into the vector,
    // so reading further rows can invalidate it.
    return static_cast<size_t>(level) < m_rows.size() ? &m_rows[static_cast<size_t>(level)] : nullptr;
}

}  // namespace game
