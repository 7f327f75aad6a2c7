#pragma once
// Plays one clip at a time with its own volume, pitch and loop flag, plus any number of
// overlapping one-shots. Silent while no output is open.

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"

namespace engine {

class AudioSource {
public:
    AudioSource() = default;
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(std::shared_ptr<const AudioClip> clip) { m_clip = std::move(clip); }
    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }

    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch) { m_pitch = pitch; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

    // Plays the clip from the start position (see SetTime), replacing what Play started before.
    void Play();
    // Like Play, rising from silence to the volume over `seconds`.
    void FadeIn(float seconds);
    // Plays a clip once over whatever plays, at Volume() times `volumeScale`.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
    // Stops everything this source plays.
    void Stop();
    // Lowers the clip started by Play to silence over `seconds`, then stops it.
    void FadeOut(float seconds);
    void Pause();
    void UnPause();
    // The clip started by Play (or a one-shot) is sounding and not paused.
    bool IsPlaying() const;

    // The position in seconds at which Play starts; set while playing, it restarts there.
    void SetTime(float seconds);
    float Time() const { return m_startTime; }

private:
    void Start(float fadeInSeconds);
    void ForgetEndedOneShots();

    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    float m_startTime = 0.0f;
    VoiceId m_voice = 0;
    std::vector<VoiceId> m_oneShots;
};

}  // namespace engine
