/*
 * Keeps each live voice in m_voices with its volume and paused flag, and appends plays and stops
 * to a log shared with the test. No time passes here: a voice lives until Stop, StopAll or Finish
 * erases it. Pausing and volume changes alter the voice without leaving a record.
 */
#include "engine/audio/recording_audio_backend.h"

namespace engine {

namespace {

class RecordedSound final : public SoundData {
public:
    RecordedSound(std::string name, float duration) : m_name(std::move(name)), m_duration(duration) {}
    const std::string& Name() const override { return m_name; }
    float DurationSeconds() const override { return m_duration; }

private:
    std::string m_name;
    float m_duration;
};

}  // namespace

SoundDecodeResult RecordingAudioBackend::Decode(const std::string& name,
                                                std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return {nullptr, "cannot decode sound " + name + ": no bytes"};
    }
    // The bytes are not parsed, so any non-empty input succeeds, with a length of 0 seconds.
    return {std::make_shared<RecordedSound>(name, 0.0f), {}};
}

VoiceId RecordingAudioBackend::Play(const std::shared_ptr<const SoundData>& sound,
                                    const VoiceParams& params) {
    if (!sound) {
        return 0;
    }
    const VoiceId voice = NextVoiceId();
    m_voices[voice] = Voice{params.volume, false};
    // The parameters are logged as passed; a later SetVolume shows in VolumeOf but not here.
    m_log->plays.push_back({voice, sound->Name(), params});
    return voice;
}

void RecordingAudioBackend::Stop(VoiceId voice, float) {
    // Stopping a voice twice, or after Finish, adds no record. The fade length is ignored, and the
    // voice ends at once.
    if (m_voices.erase(voice) > 0) {
        m_log->stops.push_back(voice);
    }
}

void RecordingAudioBackend::Pause(VoiceId voice) {
    if (auto it = m_voices.find(voice); it != m_voices.end()) {
        it->second.paused = true;
    }
}

void RecordingAudioBackend::Resume(VoiceId voice) {
    if (auto it = m_voices.find(voice); it != m_voices.end()) {
        it->second.paused = false;
    }
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = m_voices.find(voice); it != m_voices.end()) {
        it->second.volume = volume;
    }
}

float RecordingAudioBackend::VolumeOf(VoiceId voice) const {
    const auto it = m_voices.find(voice);
    return it == m_voices.end() ? 0.0f : it->second.volume;
}

bool RecordingAudioBackend::IsPlaying(VoiceId voice) const {
    const auto it = m_voices.find(voice);
    return it != m_voices.end() && !it->second.paused;
}

void RecordingAudioBackend::StopAll() {
    // Map order makes these records rise by voice id.
    for (const auto& [voice, state] : m_voices) {
        m_log->stops.push_back(voice);
    }
    m_voices.clear();
}

}  // namespace engine
