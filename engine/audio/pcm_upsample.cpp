/*
 * Raises the rate by a whole factor: each input frame yields `factor` output frames that step from
 * its value towards the next one's. Mono is read twice, once for each side.
 */
#include "engine/audio/pcm_upsample.h"

#include <cstddef>

namespace engine {

std::optional<std::vector<std::int16_t>> UpsampleToStereo(std::span<const std::int16_t> samples, int channels,
                                                          int fromRate, int toRate) {
    // The sign test comes before the modulo, which would otherwise divide by zero.
    if ((channels != 1 && channels != 2) || fromRate <= 0 || toRate < fromRate || toRate % fromRate != 0) {
        return std::nullopt;
    }
    const int factor = toRate / fromRate;
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    std::vector<std::int16_t> out(frames * static_cast<size_t>(factor) * 2);
    size_t next = 0;
    for (size_t frame = 0; frame < frames; ++frame) {
        // The last frame is held: nothing follows it to lean towards.
        const size_t after = frame + 1 < frames ? frame + 1 : frame;
        for (int side = 0; side < 2; ++side) {
            const size_t channel = channels == 2 ? static_cast<size_t>(side) : 0;
            const int from = samples[frame * static_cast<size_t>(channels) + channel];
            const int to = samples[after * static_cast<size_t>(channels) + channel];
            for (int step = 0; step < factor; ++step) {
                // With factor 2, 100 followed by 200 gives 100 and 150; the 200 itself comes from
                // step 0 of the next frame.
                out[next + static_cast<size_t>(step) * 2 + static_cast<size_t>(side)] =
                    static_cast<std::int16_t>(from + (to - from) * step / factor);
            }
        }
        next += static_cast<size_t>(factor) * 2;
    }
    return out;
}

}  // namespace engine
