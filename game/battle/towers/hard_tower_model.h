#pragma once
// The hard tower's ladder and its keys. It opens once the challenge tower stands at floor 300
// (299 counted from 0); progress is CommonStatus::HardTowerFloor. Keys (HardTowerKey) grow back
// one per 300 s of server time up to the hard-key capacity, from the stamp
// CommonStatus::HardTowerKeyGenTime.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "game/battle/towers/hard_tower_data.h"

namespace game {

class HardTowerModel {
public:
    // The server clock in seconds, or none while it is unknown.
    using ServerClock = std::function<std::optional<int64_t>()>;

    static HardTowerDataRow* GetData(int32_t floor);
    static int32_t MaxFloor();
    // TowerFloor + 1 reaches HardTowerCondition.
    static bool CanEnter();
    static int32_t LastFloor();
    static bool IsCleared(int32_t floor);
    static bool Clear(int32_t floor);

    // The preference "WasHardMode": true only for a stored 1.
    static bool WasHardMode();
    static void SetWasHardMode(bool value);

    // The server clock in seconds; 0 while the server session or its clock is missing.
    static int64_t CurrentTime();
    // Grows keys back for the server time since the stamp, never above the capacity and never
    // taking any away; while the stock is full the stamp follows the clock.
    static void UpdateKey();
    // Seconds until the next key; 0 when closed, without a clock or with a full stock.
    static int32_t RemainKeyGenTime();

    // Reads another table from now on (none: the packaged one again).
    static void UseTable(std::unique_ptr<HardTowerData> table);
    // Reads the server clock through clock from now on (none: the session's clock again).
    static void SetServerClock(ServerClock clock) { s_serverClock = std::move(clock); }

private:
    static HardTowerData& Data();
    static std::unique_ptr<HardTowerData>& Table();
    static inline ServerClock s_serverClock;
};

}  // namespace game
