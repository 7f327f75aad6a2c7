/*
 * Measures the current guide mission, pays it and moves to the next. The position in
 * GuideMissionStatus selects a row of the table, the row's type decides which value is its
 * progress, and CompleteCurrentMission compares that value with the row's target. The table must
 * be loaded first: until then the guide counts as finished, so reported actions are ignored and
 * nothing is paid.
 */
#include "game/progression/guide_mission_model.h"

#include <string>

#include "engine/platform/resources.h"
#include "framework/text/text_manager.h"
#include "game/balance/common_header.h"
#include "game/core/zr_resource.h"
#include "game/ports/dialog_port.h"
#include "game/progression/achievement_model.h"
#include "game/progression/buff_status.h"
#include "game/progression/guide_mission_status.h"

namespace game {
namespace {

// These types share ProgressCounter, which goes back to 0 when a mission is completed, so only
// actions done during the mission count.
bool CountsPerMission(GuideMissionType type) {
    switch (type) {
        case GuideMissionType::DungeonTouch:
        case GuideMissionType::GoldUpgrade:
        case GuideMissionType::DecorationBuild:
        case GuideMissionType::DungeonFloor:
        case GuideMissionType::EquipmentCombine:
        case GuideMissionType::RuneCombine:
            return true;
        default:
            return false;
    }
}

// Totals that outlast a change of mission: with 8 draws already counted, a later mission asking
// for 5 is done as soon as it becomes current. Null means the type has no total here.
framework::SecValueInt32* RunningTotal(GuideMissionType type) {
    GuideMissionStatus& status = GuideMissionStatus::Instance();
    switch (type) {
        case GuideMissionType::PieceGotcha:
            return &status.PieceGotcha;
        case GuideMissionType::AchievementClear:
            return &status.AchievemntComplete;
        case GuideMissionType::PieceUpgrade:
            return &status.PieceUpgrade;
        default:
            return nullptr;
    }
}

void PayReward(const GuideMissionDataRow& row) {
    if (row.IsResourceReward()) {
        ZrResource(row.ResourceType(), row.RewardAmount()).Earn();
        return;
    }
    // Straight into the buff's time: the limit of one addition does not apply here.
    BuffStatus::Instance().RemainTime(BuffTypes::AutoTouch).Add(row.RewardAmount());
}

// The first keys or tickets of the mode the mission just taken opens.
void OpenModes(int32_t missionsTaken) {
    CommonHeader_Products& products = CommonHeader::Products();
    // Tested for equality, not as a minimum, so the gift comes only at the step that reaches the
    // limit: with a limit of 12, going from 11 to 12 pays it and going on to 13 does not.
    if (missionsTaken == CommonHeader::Tower().GuideMissionLimit.Value()) {
        ZrResource(ZrResourceTypes::TowerKey, products.MaxKeyAmounts.at(0).Value()).Earn();
        DialogPort::Current().Toast(framework::TextManager::Get("TowerOpened"));
    }
    if (missionsTaken == CommonHeader::Raid().GuideMissionLimit.Value()) {
        ZrResource(ZrResourceTypes::RaidTicket, products.MaxTicketAmounts.at(0).Value()).Earn();
        DialogPort::Current().Toast(framework::TextManager::Get("RaidOpened"));
    }
}

}  // namespace

engine::Routine GuideMissionModel::loadDataFile() {
    LoadTables();
    co_return;
}

void GuideMissionModel::LoadTables() {
    LoadTables([](const std::string& path) { return engine::Resources::Load(path); });
}

void GuideMissionModel::LoadTables(framework::DataFile::Loader loader) {
    m_data = std::make_unique<GuideMissionData>(std::move(loader));
    m_data->LoadData();
}

int32_t GuideMissionModel::CurrentMission() {
    return GuideMissionStatus::Instance().CurrentMission.Value();
}

int32_t GuideMissionModel::NumberOfMissions() {
    GuideMissionData* data = Instance().m_data.get();
    return data != nullptr ? data->Length() : 0;
}

bool GuideMissionModel::IsFinished() {
    return CurrentMission() >= NumberOfMissions();
}

const GuideMissionDataRow* GuideMissionModel::CurrentData() {
    // Also guards the table pointer: without a table the length is 0, so a position from 0 up
    // counts as finished and m_data is not dereferenced.
    if (IsFinished()) {
        return nullptr;
    }
    return Instance().m_data->Get(CurrentMission());
}

int64_t GuideMissionModel::Progress() {
    const GuideMissionDataRow* row = CurrentData();
    return row != nullptr ? Progress(row->Type()) : 0;
}

int64_t GuideMissionModel::Progress(GuideMissionType type) {
    if (CountsPerMission(type)) {
        return GuideMissionStatus::Instance().ProgressCounter.Value();
    }
    if (const framework::SecValueInt32* total = RunningTotal(type)) {
        return total->Value();
    }
    switch (type) {
        case GuideMissionType::HeroStoreBuild:
            return AchievementModel::GetValue(AchievementType::HeroStoreBuild);
        case GuideMissionType::TowerFloor:
            // The achievement's value runs one ahead of the progress wanted here: a value of 1 is
            // progress 0, and 6 is progress 5.
            return AchievementModel::GetValue(AchievementType::TowerFloor) - 1;
        case GuideMissionType::RaidTry:
            return AchievementModel::GetValue(AchievementType::RaidTry);
        default:
            return 0;
    }
}

void GuideMissionModel::IncreaseProgress(GuideMissionType type, int32_t step) {
    if (IsFinished()) {
        return;
    }
    const GuideMissionDataRow* row = CurrentData();
    // The shared counter moves only for the current mission's type, while the totals below grow
    // whichever mission is current, until the guide is finished.
    if (row != nullptr && row->Type() == type && CountsPerMission(type)) {
        GuideMissionStatus::Instance().ProgressCounter.Add(step);
    }
    if (framework::SecValueInt32* total = RunningTotal(type)) {
        total->Add(step);
    }
}

bool GuideMissionModel::CompleteCurrentMission() {
    const GuideMissionDataRow* row = CurrentData();
    if (row == nullptr || Progress(row->Type()) < row->Condition()) {
        return false;
    }
    PayReward(*row);
    GuideMissionStatus& status = GuideMissionStatus::Instance();
    status.CurrentMission.Add(1);
    // A surplus is not carried over: 13 actions on a target of 10 still leave the next mission at
    // 0.
    status.ProgressCounter.SetValue(0);
    // OpenModes needs the count that includes the mission just paid, so this comes after the
    // increase.
    OpenModes(status.CurrentMission.Value());
    return true;
}

}  // namespace game
