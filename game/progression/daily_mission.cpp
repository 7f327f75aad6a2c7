/*
 * Tells for one mission whether it is cleared or taken and what it pays, and pays it. An ordinary
 * mission reads its progress, flags and condition through DailyMissionModel; the all-clear mission
 * branches off, with a separate taken field in CommonStatus and the number of taken rewards as its
 * progress. TakeReward ties these together: check, grant, mark, recount.
 */
#include "game/progression/daily_mission.h"

#include "game/balance/common_header.h"
#include "game/core/common_status.h"
#include "game/progression/buff_model.h"
#include "game/progression/daily_mission_model.h"

namespace game {
namespace {

constexpr int32_t kEasyBit = 0x10000;
constexpr int32_t kHardBit = 0x1;

size_t Index(DailyMissionType type) {
    return static_cast<size_t>(type);
}

}  // namespace

bool DailyMissionStatus::Easy() const {
    return (m_val->Value() & kEasyBit) != 0;
}

bool DailyMissionStatus::Hard() const {
    return (m_val->Value() & kHardBit) != 0;
}

void DailyMissionStatus::SetEasy(bool taken) {
    SetBit(kEasyBit, taken);
}

void DailyMissionStatus::SetHard(bool taken) {
    SetBit(kHardBit, taken);
}

// Changes one flag and keeps the other in the same word: with the easy reward taken (0x10000),
// taking the hard one gives 0x10001.
void DailyMissionStatus::SetBit(int32_t bit, bool on) {
    m_val->SetValue(on ? (m_val->Value() | bit) : (m_val->Value() & ~bit));
}

bool DailyMission::IsCleared() const {
    if (m_type == DailyMissionType::TotalMission) {
        return DailyMissionModel::AchievedToday();
    }
    return Progress() >= Condition();
}

bool DailyMission::RewardTaken() const {
    if (m_type == DailyMissionType::TotalMission) {
        return CommonStatus::Instance().DailyMissionTotalRewardTaken.Value() == 1;
    }
    std::optional<DailyMissionStatus> status = DailyMissionModel::RewardStatus(m_type);
    return status && (m_bIsEasy ? status->Easy() : status->Hard());
}

void DailyMission::SetRewardTaken(bool taken) {
    if (m_type == DailyMissionType::TotalMission) {
        CommonStatus::Instance().DailyMissionTotalRewardTaken.SetValue(taken ? 1 : 0);
        return;
    }
    // The status is a temporary view that points at the saved word, so setting a flag through it
    // changes the record.
    if (std::optional<DailyMissionStatus> status = DailyMissionModel::RewardStatus(m_type)) {
        m_bIsEasy ? status->SetEasy(taken) : status->SetHard(taken);
    }
}

int64_t DailyMission::Progress() const {
    if (m_type == DailyMissionType::TotalMission) {
        return DailyMissionModel::NumberOfAchievedMission();
    }
    return DailyMissionModel::Progress(m_type).value_or(0);
}

int32_t DailyMission::Condition() const {
    if (m_type == DailyMissionType::TotalMission) {
        return TotalCondition;
    }
    return DailyMissionModel::GetCondition(m_type, m_bIsEasy);
}

DailyMissionRewardType DailyMission::RewardType() const {
    // Keeps a type beyond DailyMissionCount out of the kind arrays below.
    if (m_type == DailyMissionType::TotalMission || Index(m_type) >= CommonStatus::DailyMissionCount) {
        return DailyMissionRewardType::Gem;
    }
    const CommonStatus& status = CommonStatus::Instance();
    const auto& kinds = m_bIsEasy ? status.DailyMissionEasyRewardType : status.DailyMissionHardRewardType;
    const int32_t kind = kinds[Index(m_type)].Value();
    // A kind outside the four (a damaged record) pays gems.
    return kind >= 0 && kind < 4 ? static_cast<DailyMissionRewardType>(kind) : DailyMissionRewardType::Gem;
}

int32_t DailyMission::RewardAmount() const {
    CommonHeader_DailyMission& header = CommonHeader::DailyMission();
    if (m_type == DailyMissionType::TotalMission) {
        return static_cast<int32_t>(header.ClearReward.Amount());
    }
    // The kind drawn at the last reset picks the entry, so the amount can differ from one reset to
    // the next.
    return header.GetRewardArray(m_bIsEasy)[static_cast<size_t>(RewardType())].Value();
}

bool DailyMission::TakeReward() {
    if (!IsCleared() || RewardTaken()) {
        return false;
    }
    CommonHeader_DailyMission& header = CommonHeader::DailyMission();
    if (m_type == DailyMissionType::TotalMission) {
        // Earns a clone, not the balance header's own resource.
        header.ClearReward.Clone().Earn();
    } else {
        const DailyMissionRewardType kind = RewardType();
        if (std::optional<ZrResource> reward = header.ResourceReward(kind, m_bIsEasy)) {
            reward->Earn();
        } else {
            // A kind that yields no resource is paid as buff time.
            BuffModel::AddTime(DailyMissionModel::ToBuffType(kind),
                               static_cast<float>(header.BuffTime(kind, m_bIsEasy)));
        }
    }
    // The flag must be set before the recount, which reads it; otherwise this reward would still
    // count as waiting. This take may also be the tenth, which makes the all-clear reward count.
    SetRewardTaken(true);
    DailyMissionModel::CheckNumberOfCanTakeReward();
    return true;
}

}  // namespace game
