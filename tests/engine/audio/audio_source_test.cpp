/*
 * Checks what AudioSource and SoundPool ask of the audio output. Most tests open Audio with a
 * recording backend, read the plays and stops from its log, and end voices by hand to act as the
 * device. The last test runs a source on the real SDL path instead, including a clip that cannot
 * be decoded.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/sound_pool.h"
#include "engine/core/log.h"
#include "tests/engine/audio/tone.h"

namespace engine {
namespace {

class RecordedAudio : public ::testing::Test {
protected:
    RecordedAudio() {
        auto backend = std::make_unique<RecordingAudioBackend>();
        // The raw pointer and the shared log have to be taken before the move, which hands the
        // backend over to Audio. The recorder may be used only while Audio is open; the log is
        // shared and can still be read after Close.
        recorder = backend.get();
        log = backend->Records();
        Audio::Open(std::move(backend));
    }
    // This also runs after a test that has closed the audio itself, so Close has to bear a second
    // call.
    ~RecordedAudio() override { Audio::Close(); }

    RecordingAudioBackend* recorder;
    std::shared_ptr<RecordingAudioBackend::Log> log;
};

TEST_F(RecordedAudio, SourcePassesItsSettingsAndReplacesItsOwnVoice) {
    AudioSource source;
    source.SetClip(testing::ToneClip("Sound/bgm_dungeon", 0.1f));
    source.SetVolume(0.3f);
    source.SetPitch(1.5f);
    source.SetLoop(true);
    source.Play();
    ASSERT_EQ(log->plays.size(), 1u);
    // A copy, not a reference, because the later play adds to the list and could move its entries.
    const auto first = log->plays[0];
    EXPECT_EQ(first.sound, "Sound/bgm_dungeon");
    EXPECT_FLOAT_EQ(first.params.volume, 0.3f);
    EXPECT_FLOAT_EQ(first.params.pitch, 1.5f);
    EXPECT_EQ(first.params.loops, -1);
    EXPECT_TRUE(source.IsPlaying());

    source.SetVolume(0.6f);  // a playing voice follows the volume
    EXPECT_FLOAT_EQ(recorder->VolumeOf(first.voice), 0.6f);

    source.SetTime(2.0f);  // seeking while playing restarts at the new place
    ASSERT_EQ(log->plays.size(), 2u);
    EXPECT_FLOAT_EQ(log->plays[1].params.startSeconds, 2.0f);
    // Seeking stops the first voice and starts another, so the old voice id is of no use from here
    // on.
    EXPECT_EQ(log->stops, (std::vector<VoiceId>{first.voice}));

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    // The source counts as silent at once, although the fade was given a whole second.
    source.FadeOut(1.0f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(RecordedAudio, OneShotsOverlapAndStopStopsAll) {
    AudioSource source;
    const auto click = testing::ToneClip("Sound/ButtonClick", 0.05f);
    source.SetVolume(0.5f);
    source.PlayOneShot(click, 0.5f);
    source.PlayOneShot(click);
    ASSERT_EQ(log->plays.size(), 2u);
    // The one-shot's own scale is multiplied by the source's volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(log->plays[0].params.volume, 0.25f);
    EXPECT_EQ(log->plays[0].params.loops, 0);
    // Only the first of the two one-shots ends, so the source still plays through the second.
    recorder->Finish(log->plays[0].voice);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(RecordedAudio, NothingPlaysWithoutClipOrOutput) {
    AudioSource source;
    source.Play();
    EXPECT_TRUE(log->plays.empty());
    source.SetClip(testing::ToneClip("Sound/TouchGold", 0.05f));
    // The source now has a clip, so the missing output alone must keep it silent.
    Audio::Close();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log->plays.empty());
}

TEST_F(RecordedAudio, PoolKeepsAtMostItsStreamsAndHonoursPriority) {
    SoundPool pool(2);
    const int attack = pool.Load(testing::ToneClip("HeroAttack1", 0.05f));
    // Sound ids start at 1, which leaves 0 to mean that nothing was loaded.
    ASSERT_EQ(attack, 1);
    EXPECT_EQ(pool.Load(nullptr), 0);
    const int a = pool.Play(attack, 1.0f, -1.0f, 1, 0, 1.0f);
    const int b = pool.Play(attack, 0.5f, 0.25f, 1, 0, 2.0f);
    EXPECT_EQ(pool.ActiveStreams(), 2);
    // The two voices: a negative volume counts as silence on that side.
    EXPECT_FLOAT_EQ(log->plays[0].params.rightGain, 0.0f);
    // The louder side becomes the volume and the other side a share of it: left 0.5 and right 0.25
    // give volume 0.5 and right gain 0.25 / 0.5 = 0.5.
    EXPECT_FLOAT_EQ(log->plays[1].params.volume, 0.5f);
    EXPECT_FLOAT_EQ(log->plays[1].params.rightGain, 0.5f);
    EXPECT_FLOAT_EQ(log->plays[1].params.pitch, 2.0f);

    EXPECT_EQ(pool.Play(attack, 1, 1, 0, 0, 1), 0);  // full, and lower than every stream
    const int c = pool.Play(attack, 1, 1, 1, 0, 1);  // equal priority: the oldest makes room
    EXPECT_NE(c, 0);
    EXPECT_EQ(log->stops, (std::vector<VoiceId>{log->plays[0].voice}));
    EXPECT_EQ(pool.ActiveStreams(), 2);

    recorder->Finish(log->plays[1].voice);  // b ended by itself: its stream is free again
    // The same low priority that was refused above is accepted now, because a free stream needs no
    // contest.
    EXPECT_NE(pool.Play(attack, 1, 1, 0, 0, 1), 0);
    pool.Stop(c);
    EXPECT_EQ(pool.ActiveStreams(), 1);
    // One stream is free here, so the 0 comes from the unknown sound id and not from a full pool.
    EXPECT_EQ(pool.Play(99, 1, 1, 1, 0, 1), 0);
    (void)a;
    (void)b;
}

TEST(SdlAudio, PlaysPausesAndStopsOnTheDummyDriver) {
    ScopedAudio audio;
    ASSERT_TRUE(audio.Result()) << audio.Result().error;
    AudioSource source;
    source.SetClip(testing::ToneClip("Sound/bgm_tower", 0.5f));
    source.SetLoop(true);
    source.SetPitch(1.25f);
    source.SetTime(0.1f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Clip()->Length(), 0.5f, 0.01f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    LogCapture capture;
    AudioSource broken;
    // Three bytes are no WAV file. Making the clip raises no complaint in itself; the test looks
    // for the failure after Play, as an error in the log that names the clip.
    broken.SetClip(std::make_shared<AudioClip>("Sound/Broken", std::vector<std::uint8_t>{1, 2, 3}));
    broken.Play();
    EXPECT_FALSE(broken.IsPlaying());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Sound/Broken"));
}

}  // namespace
}  // namespace engine
