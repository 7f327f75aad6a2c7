/*
 * Works out the play speed of an attack animation, then divides its hit times and length by that
 * speed. The skeleton variant only collects hit times from the animation's events and hands them
 * to Make.
 */
#include "game/battle/attack_motion_timing.h"

#include "engine/skeleton/skeleton_data.h"

namespace game {

AttackMotionTiming AttackMotionTiming::Make(float animationDuration, std::span<const float> hitTimes,
                                            float motionTime, int32_t attackSpeedIncrease) {
    AttackMotionTiming timing;
    if (animationDuration > 0.0f && motionTime > 0.0f) {
        timing.TimeScale = animationDuration / motionTime;
    }
    // An increase of -100 would make the scale 0 and the divisions below meaningless; a lower one
    // would turn the times negative.
    if (attackSpeedIncrease != 0 && attackSpeedIncrease > -100) {
        timing.TimeScale = timing.TimeScale * static_cast<float>(100 + attackSpeedIncrease) / 100.0f;
    }
    // A 1.2 s animation with motion time 0.6 and increase 50 plays at 2 * 1.5 = 3, so a hit at 0.6
    // falls at 0.2 and the end at 0.4.
    for (const float hit : hitTimes) {
        timing.ImpactTimes.push_back(hit / timing.TimeScale);
    }
    timing.FinishTime = (animationDuration > 0.0f ? animationDuration : 0.0f) / timing.TimeScale;
    return timing;
}

AttackMotionTiming AttackMotionTiming::FromAnimation(const engine::SkeletonData& skeleton,
                                                     const engine::Animation& animation, float motionTime,
                                                     int32_t attackSpeedIncrease, std::string_view hitEvent) {
    const int hitIndex = skeleton.FindEvent(hitEvent);
    std::vector<float> hits;
    for (const engine::EventKey& key : animation.events) {
        // If the skeleton lacks the event, the attack has no hits but still gets its finish time.
        if (hitIndex >= 0 && key.event == hitIndex) {
            hits.push_back(key.time);
        }
    }
    return Make(animation.duration, hits, motionTime, attackSpeedIncrease);
}

}  // namespace game
