#pragma once
// What the war tower knows outside a battle: one ladder of floors a hero tier (C, B, A, S, SS),
// each from its own table, and the lobby's questions: may the war tower be entered (dungeon floor
// 300 reached), which floor a tier stands at, whether a floor is a retry, how many wins a tier
// still has today (5 a local day) and how long its cool-down lasts (1200 server seconds after a
// win), the low-performance switch, and the exchange of red-stone powder for red stones. Progress
// is WarTowerStatus's. The remaining tries and time read the server session's clock; without
// one no try is left.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/routines/routine.h"
#include "framework/data/data_file.h"
#include "framework/singleton/model_base.h"
#include "framework/values/sec_value_int32.h"
#include "game/battle/towers/tower_field.h"
#include "game/battle/towers/war_tower_data.h"

namespace game {

class WarTowerModel : public framework::ModelBase<WarTowerModel> {
public:
    static constexpr int32_t NumMonsterTypes = WarTowerDataRow::NumMonsterTypes;
    static constexpr int32_t NumberOfTiers = 5;
    static constexpr const char* kLowPerformanceKey = "WarTowerLowePerformance";
    // "Data/" and these, in tier order.
    static constexpr std::array<const char*, NumberOfTiers> kTableNames{"WarTowerC", "WarTowerB", "WarTowerA",
                                                                        "WarTowerS", "WarTowerSS"};

    // The model loader's two steps; each finishes in its first step. Loading makes the five
    // tables, each opened on first use.
    engine::Routine loadDataFile() override;
    engine::Routine parseData() override { co_return; }
    // Reads the packaged tables, or the bytes a loader gives (tests).
    void LoadTables();
    void LoadTables(framework::DataFile::Loader loader);

    // A floor's row; none outside the tier's table or for an unknown tier.
    WarTowerDataRow* GetData(int32_t tier, int32_t floor);

    // The tier's saved next floor to clear (callers read and change it). Raises
    // std::out_of_range for a tier outside 0..4.
    static framework::SecValueInt32& GetCurrentFloor(int32_t tier);
    // The tier's floor count; 0 for an unknown tier or a table that cannot be read.
    static int32_t GetMaxFloor(int32_t tier);
    // The floor equals the floor count (every floor cleared), or is below the current floor.
    static bool IsRetryFloor(int32_t tier, int32_t floor);
    // Dungeon floor + 1 reaches 300.
    static bool CanEnter();
    // Seconds of cool-down left after the tier's last win: 0 when never won, when it has passed
    // or without a server clock.
    static int32_t RemainTime(int32_t tier);
    // Wins the tier still has today. A later local day than the last win's starts the count
    // again (written into the record). 0 without a server clock.
    static int32_t RemainCount(int32_t tier);

    bool LowPerformance() { return m_lowPerformance.Get(); }
    void SetLowPerformance(bool on) { m_lowPerformance.Set(on); }

    // Exchanges every whole 200 of the powder for 1 red stone, keeping the rest; gives the red
    // stones earned.
    static int64_t ExchangePowder();

private:
    std::array<std::unique_ptr<WarToweData>, NumberOfTiers> m_datas;
    tower_field::LowPerformanceSwitch m_lowPerformance{kLowPerformanceKey};
};

}  // namespace game
