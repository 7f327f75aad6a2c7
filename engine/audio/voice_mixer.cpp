#include "engine/audio/voice_mixer.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// The sum is kept in floats on the stack, a block at a time, so clipping happens once per sample.
constexpr std::size_t kBlockFrames = 256;

float Ratio(std::uint32_t part, std::uint32_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// Adds `frames` frames at steady gains: the common case, a loop the compiler can keep tight.
void AddRun(const std::int16_t* in, float* sum, std::size_t frames, float left, float right) {
    for (std::size_t i = 0; i < frames; ++i) {
        sum[2 * i] += static_cast<float>(in[2 * i]) * left;
        sum[2 * i + 1] += static_cast<float>(in[2 * i + 1]) * right;
    }
}

// Adds one frame while a fade ramps; false once the fade-out has ended the voice.
bool AddRampedFrame(MixVoice& voice, float* sum) {
    float ramp = 1.0f;
    if (voice.fadeInDone < voice.fadeInFrames) {
        ramp = Ratio(voice.fadeInDone, voice.fadeInFrames);
        ++voice.fadeInDone;
    }
    if (voice.fadeOutFrames > 0) {
        ramp *= Ratio(voice.fadeOutLeft, voice.fadeOutFrames);
        voice.fadeOutLeft -= voice.fadeOutLeft > 0 ? 1 : 0;
    }
    const std::int16_t* frame = voice.frames.data() + 2 * voice.position;
    sum[0] += static_cast<float>(frame[0]) * voice.leftGain * ramp;
    sum[1] += static_cast<float>(frame[1]) * voice.rightGain * ramp;
    ++voice.position;
    return voice.fadeOutFrames == 0 || voice.fadeOutLeft > 0;
}

// Adds up to `count` frames of `voice` into `sum`, ending the voice where it runs out.
void AddVoice(MixVoice& voice, float* sum, std::size_t count) {
    const std::size_t total = voice.FrameCount();
    std::size_t done = 0;
    while (done < count) {
        if (voice.position >= total) {
            voice.active = false;
            return;
        }
        if (voice.fadeInDone < voice.fadeInFrames || voice.fadeOutFrames > 0) {
            if (!AddRampedFrame(voice, sum + 2 * done)) {
                voice.active = false;
                return;
            }
            ++done;
        } else {
            const std::size_t run = std::min(count - done, total - voice.position);
            AddRun(voice.frames.data() + 2 * voice.position, sum + 2 * done, run, voice.leftGain,
                   voice.rightGain);
            voice.position += run;
            done += run;
        }
        if (voice.position >= total) {
            if (voice.loops == 0) {
                voice.active = false;
                return;
            }
            if (voice.loops > 0) {
                --voice.loops;
            }
            voice.position = 0;
        }
    }
}

// Rounds half away from zero, inline (a library call per sample would cost more than the mix).
std::int16_t Clip(float value) {
    const float clipped = std::clamp(value, -32768.0f, 32767.0f);
    return static_cast<std::int16_t>(clipped + (clipped < 0.0f ? -0.5f : 0.5f));
}

}  // namespace

void MixVoices(std::span<MixVoice> voices, std::span<std::int16_t> out) {
    std::array<float, 2 * kBlockFrames> sum{};
    const std::size_t frames = out.size() / 2;
    for (std::size_t start = 0; start < frames; start += kBlockFrames) {
        const std::size_t count = std::min(kBlockFrames, frames - start);
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (MixVoice& voice : voices) {
            if (voice.active && !voice.paused) {
                AddVoice(voice, sum.data(), count);
            }
        }
        for (std::size_t i = 0; i < 2 * count; ++i) {
            out[2 * start + i] = Clip(sum[i]);
        }
    }
    if (out.size() % 2 != 0) {
        out.back() = 0;
    }
}

}  // namespace engine
