/*
 * Holds a sound's encoded bytes and decodes them when the sound is first asked for, then again
 * after another output has been opened; with no open output there is no sound and the length is 0.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    auto bytes = Resources::Load(path);
    if (!bytes) {
        Log::Error("Sound not found: {}", path);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::string(path), std::move(*bytes));
}

std::shared_ptr<const SoundData> AudioClip::Sound() const {
    AudioBackend* backend = Audio::Backend();
    if (backend == nullptr) {
        return nullptr;
    }
    if (m_decodedFor != Audio::Generation()) {
        // Set before decoding, so a failed decode is logged once and not retried until another
        // output opens.
        m_decodedFor = Audio::Generation();
        auto result = backend->Decode(m_name, m_bytes);
        if (!result) {
            Log::Error(result.error);
        }
        m_sound = std::move(result.sound);
    }
    return m_sound;
}

float AudioClip::Length() const {
    const auto sound = Sound();
    return sound ? sound->DurationSeconds() : 0.0f;
}

}  // namespace engine
