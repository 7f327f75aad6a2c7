/*
 * Keeps achievement progress as protected integers and lays it out for storage. Transfer hands the
 * fields one by one to whichever Io it is given, so its call order is the record's layout and the
 * version decides whether the last value takes part.
 */
#pragma once
// The saved achievements: the counters the achievements measure and the level (rewards received)
// of each of the 13 achievement types.

#include <array>
#include <cstdint>

#include "framework/values/sec_value_int32.h"
#include "game/core/saved_record.h"

namespace game {

class AchievementStatus : public SavedRecord<AchievementStatus> {
public:
    static constexpr uint32_t Signature = 0xAC1EBF01u;
    static constexpr int32_t CurrentVersion = 1;
    static constexpr int32_t NumberOfTypes = 13;

    void Initialize() override;
    // The 13 levels back to 0; the counters stay.
    void Reset() override;

    template <typename Io>
    void Transfer(Io& io, int32_t version) {
        io.I32(TouchGoldCount);
        io.I32(RaidCount);
        io.I32(PieceUpgrade);
        io.I32(GoldUpgrade);
        io.I32(EquipmentCombine);
        io.I32(RuneCombine);
        io.I32(MaxDecopoint);
        io.I32(DungeonMonsterKill);
        io.I32(BossMonsterKill);
        // No length is stored with the levels, so NumberOfTypes is part of the layout: another
        // size would shift PetCombine behind them.
        for (framework::SecValueInt32& level : m_levels) {
            io.I32(level);
        }
        // A version 0 record has no PetCombine, so the field keeps what it held. Being last, it
        // leaves the positions before it equal in both versions.
        if (version > 0) {
            io.I32(PetCombine);
        }
    }

    framework::SecValueInt32 TouchGoldCount;
    framework::SecValueInt32 RaidCount;
    framework::SecValueInt32 PieceUpgrade;
    framework::SecValueInt32 GoldUpgrade;
    framework::SecValueInt32 EquipmentCombine;
    framework::SecValueInt32 RuneCombine;
    framework::SecValueInt32 PetCombine;
    framework::SecValueInt32 MaxDecopoint;
    framework::SecValueInt32 DungeonMonsterKill;
    framework::SecValueInt32 BossMonsterKill;
    std::array<framework::SecValueInt32, NumberOfTypes> m_levels;
};

}  // namespace game
