/*
 * Builds a complete WAV image in memory: a 44-byte header, then the samples, with each number
 * written low byte first.
 */
#include "engine/audio/wav.h"

#include <string_view>

namespace engine {

namespace {

// Value 0x1234 in 2 bytes goes out as 34 12.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    }
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, int sampleRate, int channels) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    const auto count = static_cast<std::uint32_t>(channels);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 4 bytes for WAVE, 24 for the format
    // chunk and 8 for the data chunk's header make 36. Two samples give 40.
    Put(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, count, 2);
    Put(out, rate, 4);
    // Bytes per second: 44100 Hz in stereo gives 176400.
    Put(out, rate * count * 2, 4);
    Put(out, count * 2, 2);
    Put(out, 16, 2);
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    for (const std::int16_t sample : samples) {
        Put(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

}  // namespace engine
