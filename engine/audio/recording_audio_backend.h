#pragma once
// A sound output that plays nothing and remembers every request, for tests. A voice counts as
// playing until it is stopped or the test calls Finish (its sound ended).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class RecordingAudioBackend final : public AudioBackend {
public:
    struct PlayRecord {
        VoiceId voice = 0;
        std::string sound;
        VoiceParams params;
    };
    struct Log {
        std::vector<PlayRecord> plays;
        std::vector<VoiceId> stops;
    };

    // The log outlives the backend (Audio::Close destroys it), so tests keep a shared handle.
    explicit RecordingAudioBackend(std::shared_ptr<Log> log = std::make_shared<Log>())
        : m_log(std::move(log)) {}
    const std::shared_ptr<Log>& Records() const { return m_log; }

    void Finish(VoiceId voice) { m_voices.erase(voice); }
    float VolumeOf(VoiceId voice) const;

    SoundDecodeResult Decode(const std::string& name, std::span<const std::uint8_t> bytes) override;
    VoiceId Play(const std::shared_ptr<const SoundData>& sound, const VoiceParams& params) override;
    void Stop(VoiceId voice, float fadeOutSeconds) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void StopAll() override;

private:
    struct Voice {
        float volume = 1.0f;
        bool paused = false;
    };
    std::shared_ptr<Log> m_log;
    std::map<VoiceId, Voice> m_voices;
};

}  // namespace engine
