/*
 * Turns the packaged mission table into rows on demand and tells what each row pays. Get asks the
 * base class to read up to a position, readRow takes in the records, and accepted rows stay in
 * m_rows for later calls.
 */
#include "game/progression/guide_mission_data.h"

#include <array>

namespace game {
namespace {

using R = ZrResourceTypes;
// By reward type 0..10; any other type pays auto-touch seconds.
constexpr std::array<R, 11> kRewardResources{R::Gem,
                                             R::SoulStone,
                                             R::Gold,
                                             R::NumberOfTypes,  // auto touch
                                             R::RaidTicket,
                                             R::TowerKey,
                                             R::EquipmentTicketNormal,
                                             R::EquipmentTicketPremium,
                                             R::RuneTicketNormal,
                                             R::RuneTicketPremium,
                                             R::PieceGotchaTicketNormal};

}  // namespace

GuideMissionDataRow::GuideMissionDataRow(int32_t type, int32_t condition, int32_t rewardType,
                                         int32_t rewardAmount)
    : m_type(type), m_condition(condition), m_rewardType(rewardType), m_rewardAmount(rewardAmount) {}

// The range test comes first, so a negative or too large number is treated as auto-touch time: 5
// gives TowerKey, while 3 and 11 both give NumberOfTypes.
ZrResourceTypes GuideMissionDataRow::ResourceType() const {
    const int32_t type = RewardType();
    return type >= 0 && static_cast<size_t>(type) < kRewardResources.size()
               ? kRewardResources[static_cast<size_t>(type)]
               : R::NumberOfTypes;
}

// Narrower than IsResourceReward: types 6 to 10 pay tickets but have no icon here.
bool GuideMissionDataRow::HasRewardIcon() const {
    switch (RewardType()) {
        case 0:
        case 1:
        case 2:
        case 4:
        case 5:
            return true;
        default:
            return false;
    }
}

GuideMissionData::GuideMissionData(Loader loader) : DataFile(FileName, std::move(loader)) {}

void GuideMissionData::prepare() {
    // readRow accepts an index only when it equals the list's size, so the list must be empty
    // before reading starts again at index 0.
    m_rows.clear();
    DataFile::prepare();
}

void GuideMissionData::readRow(framework::RowReader& reader, bool) {
    const int32_t index = reader.getInt();
    const int32_t type = reader.getByte();
    const int32_t condition = reader.getInt();
    const int32_t rewardType = reader.getByte();
    const int32_t amount = reader.getInt();
    // All five fields are read before this test, so a refused row is still consumed. With 3 rows
    // kept only index 3 joins; a repeat, a gap or a negative index is dropped.
    if (static_cast<size_t>(index) == m_rows.size()) {
        m_rows.emplace_back(type, condition, rewardType, amount);
    }
}

const GuideMissionDataRow* GuideMissionData::Get(int32_t idx) {
    if (idx < 0 || idx >= Length()) {
        return nullptr;
    }
    if (static_cast<size_t>(idx) >= m_rows.size()) {
        gotoRow(idx);
    }
    // The pointer leads into m_rows, so a later call that reads more rows can invalidate it.
    return static_cast<size_t>(idx) < m_rows.size() ? &m_rows[static_cast<size_t>(idx)] : nullptr;
}

}  // namespace game
