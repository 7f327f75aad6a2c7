#pragma once
// 16-bit sound made into the output's interleaved stereo at a whole multiple of its rate (22050 Hz
// mono sounds to 44100 Hz stereo, say), by linear interpolation between neighbouring frames: a
// few operations a sample, against the general converter's filtering, which costs a frame's time
// for a minute-long piece of music.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// The frames (interleaved when stereo) of `channels` (1 or 2) at `fromRate`, as stereo frames at
// `toRate`; none when `toRate` is not a whole multiple of `fromRate` or the channels are others.
std::optional<std::vector<std::int16_t>> UpsampleToStereo(std::span<const std::int16_t> samples, int channels,
                                                          int fromRate, int toRate);

}  // namespace engine
