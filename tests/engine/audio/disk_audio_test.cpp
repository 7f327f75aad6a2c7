// The disk driver writes the mixed output to a file, which shows that a sound really played.

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "tests/engine/audio/tone.h"
#include "tests/support/scoped_env.h"

namespace engine {
namespace {

int PeakOfRecording(float volume, float amplitude = 0.8f) {
    char pattern[] = "/tmp/herotown-disk-audio-XXXXXX";
    const char* dir = mkdtemp(pattern);
    EXPECT_NE(dir, nullptr);
    const std::string file = std::string(dir) + "/out.raw";
    {
        testing_support::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        testing_support::ScopedEnv diskFile("SDL_DISKAUDIOFILE", file);
        ScopedAudio audio;
        EXPECT_TRUE(audio.Result()) << audio.Result().error;
        AudioSource source;
        source.SetClip(testing::ToneClip("Sound/TouchGold", 0.15f, amplitude));
        source.SetVolume(volume);
        source.Play();
        // The driver mixes in real time; the tone is 0.15 s long, so this wait is short and bounded.
        for (int i = 0; i < 400 && source.IsPlaying(); ++i) {
            SDL_Delay(5);
        }
        EXPECT_FALSE(source.IsPlaying());
        SDL_Delay(60);  // let the last mixed buffers reach the file
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(dir);
    int peak = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                      (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

TEST(DiskAudio, APlayedSoundReachesTheOutputAtItsVolume) {
    const int loud = PeakOfRecording(1.0f);
    const int quiet = PeakOfRecording(0.25f);
    EXPECT_GT(loud, 20000);
    EXPECT_GT(quiet, 4000);
    EXPECT_LT(quiet, loud / 2);
    // Above full volume the sound is amplified: a soft tone at 2 plays about twice as loud.
    const int soft = PeakOfRecording(1.0f, 0.3f);
    const int doubled = PeakOfRecording(2.0f, 0.3f);
    EXPECT_GT(doubled, soft * 3 / 2);
}

}  // namespace
}  // namespace engine
