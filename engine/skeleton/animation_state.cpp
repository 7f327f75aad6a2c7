/*
 * Runs the tracks' playback clocks and turns them into callbacks and a pose. SetAnimation puts an
 * entry on a track and keeps the replaced one as its mixing source; Update moves the clocks,
 * gathers the events and completions passed, then calls the listeners; Apply only reads the clocks
 * and writes the skeleton. Callbacks may change the tracks in the middle of an update, so entries
 * are held by shared pointers and checked again after each call. Entries that leave their track go
 * to a small spare list for reuse.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/animation_apply.h"

namespace engine {

namespace {

float ShortestTurn(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta < -180.0f) {
        delta += 360.0f;
    }
    return delta;
}

// Leaves the mixed pose in the second list, which comes in holding the full new pose. Both lists
// must describe the same bones in the same order. At alpha 0.25, an x going from 0 to 8 becomes 2;
// a rotation from 170 to -170 turns by +20 rather than -340.
void BlendBones(const std::vector<Bone>& from, std::vector<Bone>& to, float alpha) {
    for (size_t i = 0; i < to.size(); ++i) {
        const Bone& a = from[i];
        Bone& b = to[i];
        b.x = a.x + (b.x - a.x) * alpha;
        b.y = a.y + (b.y - a.y) * alpha;
        b.rotation = a.rotation + ShortestTurn(a.rotation, b.rotation) * alpha;
        b.scaleX = a.scaleX + (b.scaleX - a.scaleX) * alpha;
        b.scaleY = a.scaleY + (b.scaleY - a.scaleY) * alpha;
    }
}

// Entries kept off the tracks for reuse: a view holds at most its last attack's entry, and a
// track's current and mixed-from entries are on it, so a few cover a busy skeleton.
constexpr size_t kMaxSpareEntries = 8;

}  // namespace

float TrackEntry::AnimationTime() const {
    return AnimationTimeAt(*m_animation, m_trackTime, m_loop);
}

// Brings a reused entry back to a fresh state, so every playback field must be reset here, and the
// listeners of its former use must go. The animation is kept by address and has to outlive the
// entry.
void TrackEntry::Restart(const Animation& animation, int track, bool loop) {
    m_animation = &animation;
    m_track = track;
    m_loop = loop;
    m_timeScale = 1.0f;
    m_mixDuration = 0.0f;
    m_trackTime = 0.0f;
    m_started = false;
    m_completed = false;
    m_mixTime = 0.0f;
    m_mixingFrom.reset();
    Complete.Clear();
    Event.Clear();
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view animationName,
                                                         bool loop) {
    const Animation* animation = m_data->FindAnimation(animationName);
    if (animation == nullptr || track < 0) {
        return nullptr;
    }
    return SetAnimation(track, *animation, loop);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
    if (track < 0) {
        return nullptr;
    }
    // Tracks are created on demand; the gaps below a high number stay null and are skipped by
    // Update and Apply.
    if (static_cast<size_t>(track) >= m_tracks.size()) {
        m_tracks.resize(static_cast<size_t>(track) + 1);
    }
    auto entry = MakeEntry(animation, track, loop);
    auto& slot = m_tracks[static_cast<size_t>(track)];
    if (slot) {
        entry->m_mixDuration = GetMix(slot->GetAnimation(), animation);
        // Mixing is one level deep: when a track is replaced during a mix, the older source is
        // dropped and only the entry just replaced fades out. With a mix time of 0 the source is
        // still attached, but Apply ignores it and the next Update retires it.
        Retire(std::move(slot->m_mixingFrom));
        entry->m_mixingFrom = std::move(slot);
    }
    slot = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(const Animation& animation, int track, bool loop) {
    for (size_t i = 0; i < m_spares.size(); ++i) {
        // A count of one means that only the spare list holds the entry. One still held by a
        // caller, or by the Update now running its callbacks, is passed over.
        if (m_spares[i].use_count() == 1) {
            std::shared_ptr<TrackEntry> entry = std::move(m_spares[i]);
            // The order of the spares has no meaning, so the last one fills the gap.
            m_spares[i] = std::move(m_spares.back());
            m_spares.pop_back();
            entry->Restart(animation, track, loop);
            return entry;
        }
    }
    return std::make_shared<TrackEntry>(animation, track, loop);
}

// Walks from the entry to its mixing source, and does nothing for null, so callers can pass an
// empty track. An entry held elsewhere keeps its listeners for now; Restart clears them before
// reuse. Once the spare list is full, further entries are simply released.
void AnimationState::Retire(std::shared_ptr<TrackEntry> entry) {
    while (entry) {
        std::shared_ptr<TrackEntry> from = std::move(entry->m_mixingFrom);
        if (entry.use_count() == 1) {
            // Nobody can call or reach it any more: what its listeners hold goes now.
            entry->Complete.Clear();
            entry->Event.Clear();
        }
        if (m_spares.size() < kMaxSpareEntries) {
            m_spares.push_back(std::move(entry));
        }
        entry = std::move(from);
    }
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < m_tracks.size()) {
        // The move leaves null in the track, which marks it as empty; the list keeps its length.
        Retire(std::move(m_tracks[static_cast<size_t>(track)]));
    }
}

void AnimationState::ClearTracks() {
    for (auto& entry : m_tracks) {
        Retire(std::move(entry));
    }
    m_tracks.clear();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= m_tracks.size()) {
        return nullptr;
    }
    return m_tracks[static_cast<size_t>(track)].get();
}

void AnimationState::SetMix(std::string_view from, std::string_view to, float seconds) {
    m_mixes[{std::string(from), std::string(to)}] = seconds;
}

// Mix times are directional: a time set from one animation to another does not apply to the way
// back.
float AnimationState::GetMix(const Animation& from, const Animation& to) const {
    if (m_mixes.empty()) {
        return m_defaultMix;  // without making the key's names
    }
    const auto it = m_mixes.find(std::pair<std::string, std::string>(from.name, to.name));
    return it == m_mixes.end() ? m_defaultMix : it->second;
}

// Compares identity, not animation: restarting the same animation on the track makes the old entry
// no longer current.
bool AnimationState::IsCurrent(const TrackEntry& entry) const {
    const auto index = static_cast<size_t>(entry.m_track);
    return index < m_tracks.size() && m_tracks[index].get() == &entry;
}

void AnimationState::Update(float delta) {
    const float scaled = delta * m_timeScale;
    // Goes by index and reads the size anew each round, because a callback can grow or clear the
    // track list.
    for (size_t i = 0; i < m_tracks.size(); ++i) {
        // This copy keeps the entry alive, and out of reuse, if a callback replaces it while its
        // listeners run.
        std::shared_ptr<TrackEntry> entry = m_tracks[i];
        if (!entry) {
            continue;
        }
        if (entry->m_mixingFrom) {
            // The fading entry moves at its own time scale but never goes through Advance, so it
            // reports nothing. The mix itself ignores both entries' scales: with delta 0.1, a
            // state scale of 2 and an entry scale of 0.5, the mix gains 0.2 and the entry 0.1.
            entry->m_mixingFrom->m_trackTime += scaled * entry->m_mixingFrom->m_timeScale;
            entry->m_mixTime += scaled;
            if (entry->m_mixTime >= entry->m_mixDuration) {
                Retire(std::move(entry->m_mixingFrom));
            }
        }
        Advance(entry, scaled * entry->m_timeScale);
    }
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, float delta) {
    const bool first = !entry->m_started;
    // The first update goes on even with a delta of 0, so that keys at the starting time are
    // reported.
    if (delta <= 0.0f && !first) {
        return;
    }
    const float previous = entry->m_trackTime;
    const float now = previous + (delta > 0.0f ? delta : 0.0f);
    entry->m_started = true;
    // The clock moves before any callback runs, so listeners see the new time.
    entry->m_trackTime = now;

    // The state's own list is lent to this update (a callback's update of the same state gets
    // a list of its own), so that updates allocate nothing once warm.
    std::vector<Occurrence> occurrences;
    occurrences.swap(m_occurrences);
    // Returns the list on every way out, exceptions included. If a nested update left a list
    // behind, the one with more capacity is kept.
    struct GiveBack {
        std::vector<Occurrence>& lent;
        std::vector<Occurrence>& home;
        ~GiveBack() {
            lent.clear();
            if (home.capacity() < lent.capacity()) {
                home.swap(lent);
            }
        }
    } giveBack{occurrences, m_occurrences};
    CollectOccurrences(*entry, previous, now, first, occurrences);
    for (const auto& occurrence : occurrences) {
        if (!IsCurrent(*entry)) {
            return;  // replaced or cleared by a callback: it reports nothing more
        }
        if (occurrence.event < 0) {
            entry->Complete(*entry);
            // The entry's own listener may have replaced it, in which case the state-wide
            // listeners are not told.
            if (IsCurrent(*entry)) {
                Complete(*entry);
            }
        } else {
            const SkeletonEvent event{&m_data->events[static_cast<size_t>(occurrence.event)],
                                      occurrence.keyTime};
            entry->Event(*entry, event);
            if (IsCurrent(*entry)) {
                Event(*entry, event);
            }
        }
    }
}

void AnimationState::CollectOccurrences(TrackEntry& entry, float previous, float now, bool first,
                                        std::vector<Occurrence>& out) {
    const Animation& animation = *entry.m_animation;
    const float duration = animation.duration;
    const auto passed = [&](float position) {
        // The window excludes its start and includes its end, so a key exactly on the border of
        // two updates is reported once. The first update includes the start as well, for keys at
        // 0.
        return (first ? position >= previous : position > previous) && position <= now;
    };
    // A looping animation without length also goes this way, since the loop count below divides by
    // the duration. It completes once, guarded by the completed flag.
    if (!entry.m_loop || duration <= 0.0f) {
        for (const auto& key : animation.events) {
            if (key.time <= duration && passed(key.time)) {
                out.push_back({key.event, key.time});
            }
        }
        if (!entry.m_completed && now >= duration) {
            entry.m_completed = true;
            out.push_back({-1, duration});
        }
        return;
    }
    const auto lastLoop = static_cast<long long>(std::floor(now / duration));
    // A delta of thousands of loops (a clock jump) reports only the last ones, so one update
    // stays bounded.
    constexpr long long kMaxLoopsPerUpdate = 1000;
    const auto firstLoop =
        std::max(static_cast<long long>(std::floor(previous / duration)), lastLoop - kMaxLoopsPerUpdate);
    // With duration 1, previous 0.9 and now 2.1, loops 0 to 2 are visited: completions fall at 1
    // and 2, and a key at 0 is reported right after each of them.
    for (long long loop = firstLoop; loop <= lastLoop; ++loop) {
        const float start = static_cast<float>(loop) * duration;
        for (const auto& key : animation.events) {
            if (key.time <= duration && passed(start + key.time)) {
                out.push_back({key.event, key.time});
            }
        }
        const float end = start + duration;
        if (end > previous && end <= now) {
            out.push_back({-1, duration});
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) {
    bool posed = false;
    for (const auto& entry : m_tracks) {
        if (!entry) {
            continue;
        }
        // Bones are reset once, before the first occupied track, so later tracks build on earlier
        // ones. Slots are not reset: colours and attachments stay until something keys or sets
        // them.
        if (!posed) {
            skeleton.SetBonesToSetupPose();
            posed = true;
        }
        const auto& from = entry->m_mixingFrom;
        if (from && entry->m_mixDuration > 0.0f && entry->m_mixTime < entry->m_mixDuration) {
            const float alpha = entry->m_mixTime / entry->m_mixDuration;
            // Both animations start from the pose the lower tracks left, so bones that neither one
            // keys come out of the blend unchanged. Only bones are restored and blended; slot keys
            // of the fading animation apply in full, then those of the new one on top.
            m_blendTarget = skeleton.Bones();
            ApplyAnimation(from->GetAnimation(), skeleton, from->AnimationTime(), 1.0f);
            m_blendFrom = skeleton.Bones();
            skeleton.Bones() = m_blendTarget;
            ApplyAnimation(entry->GetAnimation(), skeleton, entry->AnimationTime(), 1.0f);
            BlendBones(m_blendFrom, skeleton.Bones(), alpha);
        } else {
            ApplyAnimation(entry->GetAnimation(), skeleton, entry->AnimationTime(), 1.0f);
        }
    }
}

}  // namespace engine
