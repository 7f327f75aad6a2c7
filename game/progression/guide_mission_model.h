#pragma once
// The guide missions: a fixed list taken in order, each with a target and one reward. Done
// actions count toward the current mission (taps, upgrades, decorations, floors, combinations)
// or into the guide's running totals (piece draws, achievement rewards, piece upgrades); other
// missions read values kept elsewhere (stores built, tower floor, raids fought). Taking the
// twelfth and the twenty-third mission opens the challenge tower and the world raid with their
// first keys and tickets. The progress is GuideMissionStatus's; the model keeps the table.

#include <cstdint>
#include <memory>

#include "engine/routines/routine.h"
#include "framework/data/data_file.h"
#include "framework/singleton/model_base.h"
#include "game/progression/guide_mission_data.h"

namespace game {

class GuideMissionModel : public framework::ModelBase<GuideMissionModel> {
public:
    engine::Routine loadDataFile() override;
    engine::Routine parseData() override { co_return; }

    // Opens the table (tests give their own bytes).
    void LoadTables();
    void LoadTables(framework::DataFile::Loader loader);

    // Missions taken so far (the current mission's position).
    static int32_t CurrentMission();
    static int32_t NumberOfMissions();
    // Finished once every mission is taken; with no table loaded, at once.
    static bool IsFinished();
    static const GuideMissionDataRow* CurrentData();
    static int64_t Progress();
    static int64_t Progress(GuideMissionType type);
    static void IncreaseProgress(GuideMissionType type, int32_t step);
    // Pays the current mission and moves on; false when finished or its target is not reached.
    static bool CompleteCurrentMission();

private:
    std::unique_ptr<GuideMissionData> m_data;
};

}  // namespace game
