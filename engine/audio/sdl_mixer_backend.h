#pragma once
// Sound output over SDL_mixer: every voice is a mixer channel. Pitch and start offsets are
// served by a resampled copy of the sound made for that voice.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Opens the mixer on SDL's current audio driver; none with the reason when it cannot.
    static std::unique_ptr<SdlMixerBackend> Create(std::string& error);
    ~SdlMixerBackend() override;

    SoundDecodeResult Decode(const std::string& name, std::span<const std::uint8_t> bytes) override;
    VoiceId Play(const std::shared_ptr<const SoundData>& sound, const VoiceParams& params) override;
    void Stop(VoiceId voice, float fadeOutSeconds) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void StopAll() override;

private:
    SdlMixerBackend() = default;
    struct Channel {
        VoiceId voice = 0;
        bool paused = false;
        std::shared_ptr<const SoundData> sound;  // kept alive while the channel may play it
        std::vector<std::uint8_t> ownedSamples;  // the resampled copy, when one was needed
        Mix_Chunk* ownedChunk = nullptr;
    };
    int ChannelOf(VoiceId voice) const;
    void ReleaseOwned(Channel& channel);

    std::vector<Channel> m_channels;
    int m_frequency = 0;
    int m_outputChannels = 0;
    bool m_sixteenBit = false;
};

}  // namespace engine
