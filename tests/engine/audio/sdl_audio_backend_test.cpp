// The device backend on SDL's dummy driver: decoding and the voice table (what is heard is
// checked through the disk driver and the mixer's own tests).

#include "engine/audio/sdl_audio_backend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/pcm_upsample.h"
#include "engine/audio/wav.h"

namespace engine {
namespace {

// The sample count is seconds * rate frames times the channels, so 0.25 s of stereo at 44100 Hz
// holds 22050 samples. The sine runs on over the interleaved samples, so the two sides differ
// slightly.
std::vector<std::uint8_t> Tone(float seconds, int rate, int channels) {
    std::vector<std::int16_t> samples(static_cast<size_t>(seconds * static_cast<float>(rate)) *
                                      static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(8000.0 * std::sin(static_cast<double>(i) * 0.05));
    }
    return EncodeWav(samples, rate, channels);
}

class DeviceAudio : public ::testing::Test {
protected:
    DeviceAudio() : backend(SdlAudioBackend::Create(error)) {}
    // This must stay declared before the backend: members are initialised in that order, and
    // Create is given the string while the backend is being initialised.
    std::string error;
    std::unique_ptr<SdlAudioBackend> backend;
};

TEST_F(DeviceAudio, DecodesWavAtAnyRateAndRefusesOtherBytes) {
    // Without a backend the error text holds the reason, and the test must end here because the
    // lines below dereference the pointer.
    ASSERT_TRUE(backend) << error;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        float duration;  // negative: not a sound
    };
    const std::vector<Case> cases = {
        {"Sound/Mono", Tone(0.5f, 22050, 1), 0.5f},
        {"Sound/Stereo", Tone(0.25f, 44100, 2), 0.25f},
        {"Sound/Fast", Tone(0.5f, 48000, 2), 0.5f},
        {"Sound/Junk", {'R', 'I', 'F', 'F', 1, 2, 3}, -1.0f},
        {"Sound/Empty", {}, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SoundDecodeResult result = backend->Decode(c.name, c.bytes);
        if (c.duration < 0.0f) {
            EXPECT_FALSE(result);
            // The message has to name the sound, so that a bad file can be found from the error
            // alone.
            EXPECT_NE(result.error.find(std::string("cannot decode sound ") + c.name), std::string::npos)
                << result.error;
            continue;
        }
        ASSERT_TRUE(result) << result.error;
        EXPECT_EQ(result.sound->Name(), c.name);
        EXPECT_NEAR(result.sound->DurationSeconds(), c.duration, 0.01f);
    }
}

TEST(PcmUpsample, WholeMultiplesOfTheRateAreInterpolatedToStereoAndOthersRefused) {
    using Samples = std::vector<std::int16_t>;
    struct Case {
        const char* name;
        Samples in;
        int channels;
        int rate;
        std::optional<Samples> out;  // 44100 Hz stereo
    };
    // At half the output rate each step gets one value between: 0, 100 becomes 0, 50, 100, each
    // written to both sides. At a quarter there are three between, so the left side climbs 0, 100,
    // 200, 300, 400. The last frame has no successor and is repeated to fill its step. Halfway
    // between -32768 and 32767 lies -0.5, which comes out as -1. A rate of 32000 does not divide
    // 44100 and is refused, as are three channels.
    const std::vector<Case> cases = {
        {"mono at half the rate",
         {0, 100, -100},
         1,
         22050,
         Samples{0, 0, 50, 50, 100, 100, 0, 0, -100, -100, -100, -100}},
        {"stereo at a quarter",
         {0, 400, 400, 0},
         2,
         11025,
         Samples{0, 400, 100, 300, 200, 200, 300, 100, 400, 0, 400, 0, 400, 0, 400, 0}},
        {"stereo at the output rate", {1, 2, 3, 4}, 2, 44100, Samples{1, 2, 3, 4}},
        {"the extremes stay in range",
         {-32768, 32767},
         1,
         22050,
         Samples{-32768, -32768, -1, -1, 32767, 32767, 32767, 32767}},
        {"no whole multiple", {1, 2}, 1, 32000, std::nullopt},
        {"more channels", {1, 2, 3}, 3, 22050, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UpsampleToStereo(c.in, c.channels, c.rate, SdlAudioBackend::kFrequency), c.out);
    }
}

TEST_F(DeviceAudio, VoicesAreLimitedAndFollowStopPauseAndResume) {
    ASSERT_TRUE(backend) << error;
    const auto decoded = backend->Decode("Sound/Loop", Tone(0.5f, 44100, 2));
    ASSERT_TRUE(decoded) << decoded.error;
    VoiceParams looping;
    // Endless looping keeps the half-second sound from ending by itself and freeing a voice while
    // the test counts them.
    looping.loops = -1;
    std::vector<VoiceId> voices;
    for (int i = 0; i < SdlAudioBackend::kVoices; ++i) {
        VoiceParams params = looping;
        params.pitch = i % 2 == 0 ? 1.0f : 1.5f;  // half of them play a resampled copy
        voices.push_back(backend->Play(decoded.sound, params));
        EXPECT_TRUE(backend->IsPlaying(voices.back()));
    }
    EXPECT_EQ(std::set<VoiceId>(voices.begin(), voices.end()).size(), voices.size());
    // Play returns 0 when it starts nothing, so no real voice may have that id.
    EXPECT_EQ(std::set<VoiceId>(voices.begin(), voices.end()).count(0), 0u);
    EXPECT_EQ(backend->Play(decoded.sound, looping), 0u) << "every voice is taken";

    backend->Stop(voices[3], 0.0f);
    EXPECT_FALSE(backend->IsPlaying(voices[3]));
    const VoiceId again = backend->Play(decoded.sound, looping);
    EXPECT_NE(again, 0u) << "a stopped voice frees its place";
    // The place is used again but the id is not, so an old id kept by a caller cannot reach the
    // newer voice.
    EXPECT_NE(again, voices[3]);

    backend->Pause(voices[0]);
    EXPECT_FALSE(backend->IsPlaying(voices[0]));
    backend->Resume(voices[0]);
    EXPECT_TRUE(backend->IsPlaying(voices[0]));
    // Thirty seconds is far longer than the test takes, so the fade cannot have ended by the
    // check.
    backend->Stop(voices[1], 30.0f);
    EXPECT_TRUE(backend->IsPlaying(voices[1])) << "a voice fading out still plays";
    backend->Pause(voices[2]);
    backend->Stop(voices[2], 30.0f);
    EXPECT_FALSE(backend->IsPlaying(voices[2])) << "a paused voice stops at once";

    // Voice 1 is still fading out at this point, so this also shows that stopping all of them cuts
    // a fade short.
    backend->StopAll();
    for (const VoiceId voice : voices) {
        EXPECT_FALSE(backend->IsPlaying(voice));
    }
    VoiceParams pastTheEnd;
    // The sound lasts 0.5 s, so this start lies beyond its end. The voices were all stopped just
    // before, so a full table cannot be the cause of the 0.
    pastTheEnd.startSeconds = 1.0f;
    EXPECT_EQ(backend->Play(decoded.sound, pastTheEnd), 0u) << "nothing left to play";
}

}  // namespace
}  // namespace engine
