#pragma once
// A pool for short sounds that fire many times a second: sounds are loaded once and played on
// at most `maxStreams` voices at a time. When every stream is busy, the lowest-priority (then
// oldest) stream makes room for a sound of at least its priority; otherwise the new sound is
// refused.

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"

namespace engine {

class SoundPool {
public:
    explicit SoundPool(int maxStreams);
    ~SoundPool();
    SoundPool(const SoundPool&) = delete;
    SoundPool& operator=(const SoundPool&) = delete;

    // A sound id (from 1), or 0 for no clip.
    int Load(std::shared_ptr<const AudioClip> clip);
    // Plays a loaded sound: volumes per side in 0..1 (values outside are clamped), `loop` extra
    // plays (-1 until stopped), `rate` the playback rate. A stream id (from 1), or 0 when refused.
    int Play(int soundId, float leftVolume, float rightVolume, int priority, int loop, float rate);
    void Stop(int streamId);
    int ActiveStreams() const;

private:
    struct Stream {
        int id = 0;
        int priority = 0;
        VoiceId voice = 0;
    };
    void DropEnded();

    int m_maxStreams;
    std::vector<std::shared_ptr<const AudioClip>> m_sounds;
    std::vector<Stream> m_streams;  // oldest first
    int m_lastStreamId = 0;
};

}  // namespace engine
