#pragma once
// Sound output on SDL's audio device: SDL's audio thread asks for each buffer and VoiceMixer
// fills it from up to kVoices voices. Pitch and start offsets are served by a resampled copy of
// the sound made for that voice when it starts, so the audio thread only adds samples up.

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/voice_mixer.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int kVoices = 32;
    // The output: 16-bit stereo at this rate, asked for this many frames at a time.
    static constexpr int kFrequency = 44100;
    static constexpr int kBufferFrames = 1024;

    // Opens the device of SDL's current audio driver; none with the reason when it cannot.
    static std::unique_ptr<SdlAudioBackend> Create(std::string& error);
    ~SdlAudioBackend() override;

    // Any WAV SDL reads, converted to the output's format.
    SoundDecodeResult Decode(const std::string& name, std::span<const std::uint8_t> bytes) override;
    VoiceId Play(const std::shared_ptr<const SoundData>& sound, const VoiceParams& params) override;
    void Stop(VoiceId voice, float fadeOutSeconds) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void StopAll() override;

private:
    SdlAudioBackend() = default;
    // What the main thread keeps of a voice: the samples the mixer reads stay alive here until
    // the slot is taken again, so the audio thread never frees memory.
    struct Slot {
        VoiceId voice = 0;
        float leftPan = 1.0f;
        float rightPan = 1.0f;
        std::shared_ptr<const SoundData> sound;
        std::vector<std::int16_t> ownedFrames;  // the resampled copy, when one was needed
    };
    // SDL's audio callback, on the audio thread.
    static void FillBuffer(void* backend, std::uint8_t* stream, int bytes);
    int SlotOf(VoiceId voice) const;
    // Forgets the slot's voice and frees its samples; its mixer voice must already be inactive.
    static void Release(Slot& slot);

    std::uint32_t m_device = 0;         // SDL's device id; 0 when none is open
    std::array<Slot, kVoices> m_slots;  // main thread only
    mutable std::mutex m_mutex;         // guards m_mix, which the audio thread mixes
    std::array<MixVoice, kVoices> m_mix;
};

}  // namespace engine
