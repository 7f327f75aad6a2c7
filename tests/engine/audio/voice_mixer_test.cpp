/*
 * Runs MixVoices on plain buffers of interleaved left and right samples, with no device or thread.
 * A table of cases mixes one buffer each and compares both the samples and which voices are still
 * active. A second test keeps one voice over two buffers, as its place in the sound must carry
 * over from call to call.
 */
#include "engine/audio/voice_mixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

using Samples = std::vector<std::int16_t>;

// Left/right frames of the same value on both sides.
Samples Flat(std::int16_t value, size_t frames) {
    // The round brackets matter: braces would make a list of two samples instead of a count and a
    // value.
    return Samples(2 * frames, value);
}

// The voice only refers to its samples, so the sound is kept beside it and has to outlive the
// mixing.
struct VoiceSetup {
    Samples sound;
    MixVoice voice;  // its frames are pointed at `sound` before mixing
};

// A default MixVoice is inactive and is skipped by the mixer, so a voice has to be switched on
// here to be heard.
MixVoice Playing(float left = 1.0f, float right = 1.0f) {
    MixVoice voice;
    voice.active = true;
    voice.leftGain = left;
    voice.rightGain = right;
    return voice;
}

// The expected buffer holds two samples for each output frame, and activeAfter has one entry per
// voice, in the same order.
struct MixCase {
    std::string name;
    std::vector<VoiceSetup> voices;
    size_t outFrames;
    Samples expected;
    std::vector<bool> activeAfter;
};

TEST(VoiceMixer, MixesVoicesIntoOneClippedBuffer) {
    const Samples ramp = {100, -100, 200, -200, 300, -300};
    MixVoice paused = Playing();
    paused.paused = true;
    MixVoice looped = Playing();
    // The count is of replays, not of plays: two frames with one loop fill four frames, and the
    // fifth is silent.
    looped.loops = 1;
    MixVoice forever = Playing();
    forever.loops = -1;
    MixVoice later = Playing();
    later.position = 1;
    MixVoice fadingIn = Playing(0.5f, 0.25f);
    // Frame n plays at n / 4 of the gain. On the right, 1000 * 0.25 gives 0, 62.5, 125, 187.5 and
    // 250, with the halves rounded up to 63 and 188.
    fadingIn.fadeInFrames = 4;
    MixVoice fadingOut = Playing();
    fadingOut.fadeOutFrames = 4;
    // The frames left over the fade's length give the gain: 4 / 4, 3 / 4, 2 / 4, 1 / 4, then 0 and
    // the voice ends. With 2 of 4 left, a fade starts at 500 for a sample of 1000.
    fadingOut.fadeOutLeft = 4;
    MixVoice halfFaded = Playing();
    halfFaded.fadeOutFrames = 4;
    halfFaded.fadeOutLeft = 2;
    // Clipping applies to the sum and not to each voice. In the amplified case the left side is
    // -20000 * 2 + 100 * 3 = -39700, cut to -32768; clipping the first voice alone would have
    // given -32468. The right side, -30000 + 100, fits. A voice with both gains at 0 still moves
    // through its sound and ends.
    const std::vector<MixCase> cases = {
        {"plays the sound then silence and ends",
         {{ramp, Playing()}},
         4,
         {100, -100, 200, -200, 300, -300, 0, 0},
         {false}},
        {"volume and panning scale each side",
         {{ramp, Playing(0.5f, 0.0f)}},
         3,
         {50, 0, 100, 0, 150, 0},
         {false}},
        {"voices add up",
         {{Flat(1000, 2), Playing()}, {Flat(-300, 3), Playing()}},
         3,
         {700, 700, 700, 700, -300, -300},
         {false, false}},
        {"the sum clips to 16 bits",
         {{Flat(30000, 1), Playing()}, {Flat(30000, 1), Playing()}, {Flat(-30000, 1), Playing(0.0f, 0.0f)}},
         1,
         {32767, 32767},
         {false, false, false}},
        {"above full volume amplifies and clips",
         {{Flat(-20000, 1), Playing(2.0f, 1.5f)}, {Flat(100, 1), Playing(3.0f)}},
         1,
         {-32768, -29900},
         {false, false}},
        {"a paused voice is silent and stays", {{ramp, paused}}, 2, {0, 0, 0, 0}, {true}},
        {"an inactive voice is silent", {{ramp, MixVoice{}}}, 1, {0, 0}, {false}},
        {"loops replay the sound then end",
         {{Flat(7, 2), looped}},
         5,
         {7, 7, 7, 7, 7, 7, 7, 7, 0, 0},
         {false}},
        {"a voice looping forever keeps playing",
         {{ramp, forever}},
         4,
         {100, -100, 200, -200, 300, -300, 100, -100},
         {true}},
        {"a voice goes on from its place", {{ramp, later}}, 3, {200, -200, 300, -300, 0, 0}, {false}},
        {"a fade-in ramps up from silence to the voice's volume",
         {{Flat(1000, 6), fadingIn}},
         5,
         {0, 0, 125, 63, 250, 125, 375, 188, 500, 250},
         {true}},
        {"a fade-out ramps down and ends the voice",
         {{Flat(1000, 6), fadingOut}},
         5,
         {1000, 1000, 750, 750, 500, 500, 250, 250, 0, 0},
         {false}},
        {"a fade-out goes on where it is",
         {{Flat(1000, 6), halfFaded}},
         3,
         {500, 500, 250, 250, 0, 0},
         {false}},
    };
    for (const MixCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MixVoice> voices;
        for (const VoiceSetup& setup : c.voices) {
            voices.push_back(setup.voice);
            // The samples belong to the case table, and the loop takes each setup by reference; a
            // copy made per turn would be gone before the mixing.
            voices.back().frames = setup.sound;
        }
        Samples out(2 * c.outFrames, 12345);  // whatever was in the buffer is overwritten
        MixVoices(voices, out);
        EXPECT_EQ(out, c.expected);
        // A voice ends in the very call that plays its last frame, as where three frames of sound
        // fill a three-frame buffer.
        for (size_t i = 0; i < voices.size(); ++i) {
            EXPECT_EQ(voices[i].active, c.activeAfter[i]) << "voice " << i;
        }
    }
}

TEST(VoiceMixer, ABufferOfManyBlocksPlaysOnSeamlessly) {
    // A looping sound of three frames across a device-sized buffer, then the next buffer.
    const Samples sound = {0, 0, 1, -1, 2, -2};
    std::vector<MixVoice> voices = {Playing()};
    voices[0].frames = sound;
    voices[0].loops = -1;
    Samples out(2 * 1024);
    for (size_t buffer = 0; buffer < 2; ++buffer) {
        MixVoices(voices, out);
        for (size_t frame = 0; frame < 1024; ++frame) {
            // Since 1024 is 341 * 3 + 1, the first buffer ends on the sound's first frame and the
            // second must begin with the value 1. Starting the sound afresh for each buffer would
            // give 0 there.
            const auto value = static_cast<std::int16_t>((buffer * 1024 + frame) % 3);
            ASSERT_EQ(out[2 * frame], value) << "buffer " << buffer << " frame " << frame;
            // The right side carries the opposite sign, so swapped channels or a slip by one
            // sample would show.
            ASSERT_EQ(out[2 * frame + 1], -value) << "buffer " << buffer << " frame " << frame;
        }
    }
    EXPECT_TRUE(voices[0].active);
}

}  // namespace
}  // namespace engine
