#pragma once
// Plays animations on numbered tracks, advances them by a delta each frame and poses a skeleton
// from them. Callbacks (events, completions) run inside Update, in the order the playhead meets
// them; a callback may start or clear animations.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/skeleton/listeners.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/track_entry.h"

namespace engine {

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Starts the named animation on the track, replacing what played there (the replaced entry
    // never completes). Unknown name: none, and the track is left as it was.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animationName, bool loop);
    std::shared_ptr<TrackEntry> SetAnimation(int track, const Animation& animation, bool loop);

    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track) const;

    // Advances every track by delta × TimeScale() × the entry's time scale and runs callbacks.
    void Update(float delta);
    // Poses the skeleton from the current entries. Without any entry the pose is left alone.
    void Apply(Skeleton& skeleton);

    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float timeScale) { m_timeScale = timeScale; }

    // Blend times between animations; an entry takes its mix duration from these when set.
    void SetDefaultMix(float seconds) { m_defaultMix = seconds; }
    void SetMix(std::string_view from, std::string_view to, float seconds);
    float GetMix(const Animation& from, const Animation& to) const;

    // State-wide callbacks, called after the entry's own.
    Listeners<TrackEntry&> Complete;
    Listeners<TrackEntry&, const SkeletonEvent&> Event;

    const SkeletonData& Data() const { return *m_data; }

private:
    struct Occurrence {
        int event;  // index into the data's events, or -1 for a completion
        float keyTime;
    };
    void Advance(const std::shared_ptr<TrackEntry>& entry, float delta);
    static void CollectOccurrences(TrackEntry& entry, float previous, float now, bool first,
                                   std::vector<Occurrence>& out);
    bool IsCurrent(const TrackEntry& entry) const;
    // A spare entry nobody else holds, restarted on the animation, else a new one.
    std::shared_ptr<TrackEntry> MakeEntry(const Animation& animation, int track, bool loop);
    // Keeps an entry that left its track (and the one it was mixing from) for reuse.
    void Retire(std::shared_ptr<TrackEntry> entry);

    std::shared_ptr<const SkeletonData> m_data;
    std::vector<std::shared_ptr<TrackEntry>> m_tracks;
    std::map<std::pair<std::string, std::string>, float, std::less<>> m_mixes;
    float m_timeScale = 1.0f;
    float m_defaultMix = 0.0f;
    std::vector<Bone> m_blendTarget;  // scratch poses for mixing
    std::vector<Bone> m_blendFrom;
    std::vector<Occurrence> m_occurrences;              // scratch list of an update's events
    std::vector<std::shared_ptr<TrackEntry>> m_spares;  // entries off every track
};

}  // namespace engine
