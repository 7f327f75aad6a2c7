#pragma once
// The dungeon decorations: their levels (saved in DecorationStatus) as upgradables over the
// dungeon decoration table, the per-frame timers of the decorations that act on the fight, and the
// gold fountain's tap count. Nothing here is saved; the timers start at 0, so a newly opened
// decoration acts on its first update.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_float.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_ratio.h"
#include "game/core/upgradable.h"
#include "game/town/dungeon_battle_actions.h"
#include "game/town/dungeon_deco_data.h"
#include "game/town/dungeon_deco_types.h"

namespace game {

class DungeonDecoModel {
public:
    static constexpr int32_t EffectRatioBase = 100000;
    static constexpr int32_t NumberOfTypes = ToInt(DungeonDecoTypes::NumberOfTypes);

    // Reads the whole table (through the engine's resources unless a loader is given).
    static void PrepareData();
    static void PrepareData(framework::DataFile::Loader loader);
    static DungeonDecoDataFile& DungeonDecoData();

    // The level of a type as an upgradable priced in gems; none for the soul shrine.
    static std::unique_ptr<game::Upgradable> Upgradable(DungeonDecoTypes type);
    static bool IsOpened(DungeonDecoTypes type);
    // The value at the current level as an effect ratio (over 100000).
    static framework::SecValueRatio EffectRatio(DungeonDecoTypes type);
    // How far the timer of a timed decoration has still to run, 0..1; 0 for the others.
    static float Progress(DungeonDecoTypes type);
    static std::string SpriteName(DungeonDecoTypes type);

    // One paid tap: every tenth since opening, the fountain pays a share of the tap gold.
    static void TouchGold();
    // Once a frame: the collection time, then the timed decorations.
    static void Update(float delta);

    // The fight the decorations act on; nullptr while there is none. Not owned.
    static void SetBattle(DungeonBattleActions* battle) { s_battle = battle; }
    // The captain's dungeon damage with the costume worn now; replaceable for tests.
    static std::function<int64_t()> CaptainDamage;

    // Timers, need times and tap count back to 0, active.
    static void Reset();

    static inline std::array<framework::SecValueFloat, NumberOfTypes> DungeonDecoTimers{};
    static inline std::array<float, NumberOfTypes> DungeonDecoNeedTimes{};
    static inline framework::SecValueInt32 TouchGoldCount{0};
    // False while the dungeon is hidden: then nothing advances.
    static inline bool IsActive = true;

private:
    static int32_t Value(DungeonDecoTypes type);
    static void CheckAndDo(DungeonDecoTypes type, float delta, const std::function<float()>& action);

    static inline std::unique_ptr<DungeonDecoDataFile> s_data;
    static inline DungeonBattleActions* s_battle = nullptr;
    static inline int64_t s_captainDamageCache = 0;
};

}  // namespace game
