/*
 * Builds a 440 Hz mono clip in memory, so the tests that use it need no sound files.
 */
#pragma once
// A synthesised sine tone as WAV bytes, for the audio tests.

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/wav.h"

namespace engine::testing {

inline std::shared_ptr<AudioClip> ToneClip(const char* name, float seconds, float amplitude = 0.5f) {
    const int rate = 22050;
    // The length is cut to whole samples: 0.1 s gives 2205. An amplitude of 0.5 peaks near 16383,
    // half of the 16-bit range.
    std::vector<std::int16_t> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            static_cast<std::int16_t>(amplitude * 32767.0 * std::sin(2.0 * 3.14159265 * 440.0 * i / rate));
    }
    return std::make_shared<AudioClip>(name, EncodeWav(samples, rate, 1));
}

}  // namespace engine::testing
