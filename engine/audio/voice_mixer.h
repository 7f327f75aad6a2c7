#pragma once
// Mixes playing voices into one 16-bit stereo buffer. Pure: no device, no locks, no allocation,
// so the audio thread can call it and tests can check it sample by sample.

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

// One voice as the mixer sees it: its sound as interleaved left/right 16-bit frames at the
// output rate, where it is, and how loud each side plays.
struct MixVoice {
    std::span<const std::int16_t> frames;
    std::size_t position = 0;  // the next frame to play
    float leftGain = 1.0f;     // volume times panning; above 1 amplifies
    float rightGain = 1.0f;
    int loops = 0;  // plays still to come after this one; -1 repeats until stopped
    bool active = false;
    bool paused = false;             // silent and holds its place
    std::uint32_t fadeInFrames = 0;  // ramps up from silence over this many frames
    std::uint32_t fadeInDone = 0;
    std::uint32_t fadeOutFrames = 0;  // when set, ramps down and ends after this many frames
    std::uint32_t fadeOutLeft = 0;

    std::size_t FrameCount() const { return frames.size() / 2; }
};

// Overwrites `out` (interleaved left/right) with the sum of every active, unpaused voice,
// clipped to 16 bits, and advances them. A voice ends (turns inactive) at its sound's end once
// no loop is left, or when its fade-out is done.
void MixVoices(std::span<MixVoice> voices, std::span<std::int16_t> out);

}  // namespace engine
