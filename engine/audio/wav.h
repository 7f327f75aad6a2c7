#pragma once
// Writes 16-bit PCM samples as a WAV file image (for synthesised sounds).

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// `samples` interleaved by channel.
std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, int sampleRate, int channels);

}  // namespace engine
