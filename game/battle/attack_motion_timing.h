#pragma once
// When an attack's hits and end fall: the attack animation is stretched or squeezed to last the
// unit's motion time and then sped up by an attack-speed increase in percent.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
struct Animation;
struct SkeletonData;
}  // namespace engine

namespace game {

struct AttackMotionTiming {
    // Speed the animation plays at.
    float TimeScale = 1.0f;
    // Seconds of play from the start to each hit, in order, and to the end.
    std::vector<float> ImpactTimes;
    float FinishTime = 0.0f;

    // hitTimes are in the animation's own seconds. The time scale is duration / motionTime,
    // times (100 + attackSpeedIncrease) / 100 when the increase is not 0. A length or motion time
    // of 0 or below plays at speed 1, and an increase of -100 or below is ignored, so that every
    // attack comes to an end.
    static AttackMotionTiming Make(float animationDuration, std::span<const float> hitTimes, float motionTime,
                                   int32_t attackSpeedIncrease);
    // The same for a skeleton animation, its hits being its events named hitEvent ("impact" in our
    // skeletons).
    static AttackMotionTiming FromAnimation(const engine::SkeletonData& skeleton,
                                            const engine::Animation& animation, float motionTime,
                                            int32_t attackSpeedIncrease,
                                            std::string_view hitEvent = "impact");
};

}  // namespace game
