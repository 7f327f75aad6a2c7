#pragma once
// Watches where the accepted dungeon taps land. Taps that keep hitting exactly the same spots
// come from an automatic tapper; once they have gone on for ten minutes since the last tap on a
// fresh spot, tapping is blocked for a time that grows with each block, the village view shows
// the block and the abuse channel is told. The block itself lives in the player record, so it
// survives a restart and counts down with play time.

#include <cstdint>
#include <functional>

#include "engine/core/vector3.h"
#include "framework/containers/queue.h"
#include "framework/values/sec_value_int32.h"

namespace game {

class MacroMonitor {
public:
    // How long suspect taps must go on before a block, in milliseconds.
    static constexpr int64_t ThroushouldForMacro = 600000;
    // The device-clock time (ms) of the last tap that was not suspect.
    static inline int64_t ContinuousDoubtPeriod = 0;
    // Minutes per block step: the n-th block lasts n times this.
    static framework::SecValueInt32 BlockDuration;

    static constexpr int32_t kQueueCapacity = 200;

    // Tapping is blocked while the record holds block time.
    static bool IsBlocked();
    // One accepted tap at `touch` (the touch's world position), after it has been paid.
    static void CheckMacro(const engine::Vector3& touch);
    // Counts the block down by one frame's (clamped) time.
    static void SpendTime(float deltaTime);

    // The clock taps are timed with (the device clock unless replaced; empty restores it).
    static void SetClock(std::function<int64_t()> clock);
    // Forgets the remembered taps and the window start, as at the start of a run.
    static void ResetSession();

private:
    static bool IsSuspect(const engine::Vector3& touch);
    static void ShowBlock(bool visible);

    static framework::Queue<engine::Vector3> m_touchPointQueue;
};

}  // namespace game
