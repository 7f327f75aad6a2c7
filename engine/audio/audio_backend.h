#pragma once
// What the audio sources need of a sound output: decoded sounds and voices that play them.
// The SDL audio backend plays for real (also on SDL's dummy and disk drivers); the recording
// backend only remembers what was asked, for tests.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

// A decoded sound, owned by the backend that made it.
class SoundData {
public:
    virtual ~SoundData() = default;
    virtual const std::string& Name() const = 0;
    virtual float DurationSeconds() const = 0;
};

struct SoundDecodeResult {
    std::shared_ptr<const SoundData> sound;
    std::string error;
    explicit operator bool() const { return sound != nullptr; }
};

struct VoiceParams {
    float volume = 1.0f;     // 1 is the sound as recorded; above 1 amplifies (clipped), up to 4
    float leftGain = 1.0f;   // 0..1 per side
    float rightGain = 1.0f;  // 0..1 per side
    float pitch = 1.0f;      // playback rate: 2 plays an octave higher and twice as fast
    int loops = 0;           // extra plays after the first; -1 repeats until stopped
    float startSeconds = 0.0f;
    float fadeInSeconds = 0.0f;
};

// Voices are numbered across all backends of the process, so an old number never names a new
// voice; 0 is never a voice.
using VoiceId = std::uint32_t;
VoiceId NextVoiceId();

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual SoundDecodeResult Decode(const std::string& name, std::span<const std::uint8_t> bytes) = 0;
    // Starts a voice; 0 when it cannot play (no free voice, no device).
    virtual VoiceId Play(const std::shared_ptr<const SoundData>& sound, const VoiceParams& params) = 0;
    virtual void Stop(VoiceId voice, float fadeOutSeconds) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Playing and not paused.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void StopAll() = 0;
};

}  // namespace engine
