#pragma once
// One animation playing on a track of an AnimationState. The entry reports its own events and
// completions; once it is replaced or its track is cleared it reports nothing more. The state
// reuses an entry that left its track once nobody else holds it, starting it afresh (no
// listeners, no mix, not started) but keeping its listener lists' storage.

#include <memory>

#include "engine/skeleton/listeners.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

struct SkeletonEvent {
    const EventData* data = nullptr;
    float time = 0.0f;  // the key's time within the animation
};

class TrackEntry {
public:
    TrackEntry(const Animation& animation, int track, bool loop)
        : m_animation(&animation), m_track(track), m_loop(loop) {
        // Entries are reused: room made once serves every later play.
        Complete.Reserve(kListenerRoom);
        Event.Reserve(kListenerRoom);
    }

    const Animation& GetAnimation() const { return *m_animation; }
    int TrackIndex() const { return m_track; }

    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

    // Multiplies the state's scaled delta for this entry only.
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float timeScale) { m_timeScale = timeScale; }

    // Seconds over which the previous animation of the track is blended out.
    float MixDuration() const { return m_mixDuration; }
    void SetMixDuration(float seconds) { m_mixDuration = seconds; }

    // Seconds played since the entry started (not wrapped).
    float TrackTime() const { return m_trackTime; }
    // The animation's own time: wrapped for a loop, held at the end for a single play.
    float AnimationTime() const;
    // True once a single play has reached its end.
    bool IsComplete() const { return m_completed; }

    // Called at each loop's end, or once when a single play ends.
    Listeners<TrackEntry&> Complete;
    // Called for every keyed event as the playhead passes it.
    Listeners<TrackEntry&, const SkeletonEvent&> Event;

private:
    friend class AnimationState;
    static constexpr size_t kListenerRoom = 2;

    // Afresh on the animation, as if newly made; the listener lists keep their storage.
    void Restart(const Animation& animation, int track, bool loop);

    const Animation* m_animation;
    int m_track;
    bool m_loop;
    float m_timeScale = 1.0f;
    float m_mixDuration = 0.0f;
    float m_trackTime = 0.0f;
    bool m_started = false;
    bool m_completed = false;
    float m_mixTime = 0.0f;
    std::shared_ptr<TrackEntry> m_mixingFrom;
};

}  // namespace engine
