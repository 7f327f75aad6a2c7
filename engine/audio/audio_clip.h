#pragma once
// A sound file kept in memory (WAV or OGG bytes), decoded for the open output on first play
// and again whenever the output changes.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, std::vector<std::uint8_t> bytes)
        : m_name(std::move(name)), m_bytes(std::move(bytes)) {}

    // A packaged sound by resource path ("Sound/ButtonClick"); none (logged) when it is missing.
    static std::shared_ptr<AudioClip> Load(std::string_view path);

    const std::string& Name() const { return m_name; }
    // The sound decoded for the open output; none (with the reason logged once) when it cannot be.
    std::shared_ptr<const SoundData> Sound() const;
    // Seconds of sound, or 0 without an output.
    float Length() const;

private:
    std::string m_name;
    std::vector<std::uint8_t> m_bytes;
    mutable unsigned m_decodedFor = 0;  // the output generation the sound was decoded for
    mutable std::shared_ptr<const SoundData> m_sound;
};

}  // namespace engine
