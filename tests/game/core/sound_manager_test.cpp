// Sound switches, volumes by type, the music gates, eco mode and the hero-attack pool, played
// into a recording output.
#include "game/core/sound_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "game/core/common_status.h"
#include "game/core/sound_object.h"
#include "tests/engine/platform/temp_folder.h"

namespace game {
namespace {

using Plays = std::vector<engine::RecordingAudioBackend::PlayRecord>;

// The manager under test is a singleton that outlives each test, so the switches, eco mode,
// current music and sounds already read would leak from one case into the next without the reset
// in SetUp. The audio output is a recording backend that writes into `log`, and the tests read
// back plays and stops from there instead of hearing them.
class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() : audio(std::make_unique<engine::RecordingAudioBackend>(log)) {}

    // The log is cleared last because the steps before it go through the manager and may
    // themselves play or stop something. A test that counts plays from zero depends on that order.
    void SetUp() override {
        engine::Preferences::Open(folder.Path() / "prefs.json");
        CommonStatus::Instance().Initialize();
        Sounds().SetEcoMode(false);
        Switches(false, false);
        Sounds().PlayMainBGM();        // with music off: no current music
        Sounds().PrepareSoundFiles();  // what earlier tests read goes
        log->plays.clear();
        log->stops.clear();
    }
    // Runs while the `audio` member still exists, since members are destroyed after TearDown, so
    // the singleton lets go of its voices while the backend is there to take the stops.
    void TearDown() override {
        for (int32_t i = 0; i < kSoundTypeCount; ++i) {
            Sounds().StopSound(static_cast<SoundType>(i));
        }
        engine::Preferences::Close();
    }

    static SoundManager& Sounds() { return SoundManager::Instance(); }
    static void Switches(bool music, bool effects) {
        CommonStatus::SetBGM(music);
        CommonStatus::SetSFX(effects);
    }
    // The sounds played since the last call, by resource path.
    std::vector<std::string> Played() {
        // Empties the play list as it reads it, so two calls in a row never report the same play
        // twice. Stops are left in the log.
        std::vector<std::string> names;
        for (const auto& play : log->plays) {
            names.push_back(play.sound);
        }
        log->plays.clear();
        return names;
    }

    enginetest::TempFolder folder;
    // Must stay declared above `audio`: members are built in declaration order, and the
    // constructor hands this pointer to the backend. Swapped, the backend would be given a pointer
    // that is not yet constructed.
    std::shared_ptr<engine::RecordingAudioBackend::Log> log =
        std::make_shared<engine::RecordingAudioBackend::Log>();
    engine::ScopedAudio audio;
};

// The same click is asked for with the switch off and then on, so the silence of the first call
// comes from the switch and not from the sound. Volumes may exceed 1, as 2.0 for HeroSoulUpgrades
// shows.
TEST_F(SoundManagerTest, EffectsPlayAtTheirVolumeByTypeOnlyWithTheEffectsSwitch) {
    Sounds().PlaySound(SoundType::ButtonClick);
    EXPECT_TRUE(log->plays.empty());

    Switches(false, true);
    const struct {
        SoundType type;
        float volume;
    } cases[] = {
        {SoundType::ButtonClick, 0.3f}, {SoundType::TouchGold, 0.1f}, {SoundType::HeroSoulUpgrades, 2.0f}};
    for (const auto& c : cases) {
        // Without this, plays[0] would still be the click of the first case when the second one is
        // compared.
        log->plays.clear();
        Sounds().PlaySound(c.type);
        ASSERT_EQ(log->plays.size(), 1u);
        EXPECT_EQ(log->plays[0].sound, SoundManager::getFileName(c.type));
        EXPECT_FLOAT_EQ(log->plays[0].params.volume, c.volume);
        EXPECT_EQ(log->plays[0].params.loops, 0);
    }
}

// Music runs with effects off, except the hero battle music, which needs both switches. In the
// log, loops of -1 marks looping music and 0 a single pass.
TEST_F(SoundManagerTest, MusicNeedsTheMusicSwitchAndHeroBattleMusicTheEffectsSwitchToo) {
    Switches(true, false);
    Sounds().PlayMainBGM();
    Sounds().PlayTowerBGM();
    Sounds().PlayRaidBGM();
    ASSERT_EQ(log->plays.size(), 3u);
    EXPECT_EQ(log->plays[0].sound, "Sound/bgm_dungeon");
    EXPECT_EQ(log->plays[0].params.loops, -1);
    EXPECT_EQ(log->plays[1].params.loops, -1);
    EXPECT_EQ(log->plays[2].sound, "Sound/bgm_raid");
    EXPECT_EQ(log->plays[2].params.loops, 0);  // the raid music plays once
    EXPECT_EQ(Sounds().CurrentBGM(), SoundType::RaidBGM);

    log->plays.clear();
    Sounds().PlayHeroBattleBGM();
    EXPECT_TRUE(log->plays.empty());
    // A refused request still replaces the current music: RaidBGM is gone and NumberOfSound stands
    // for none.
    EXPECT_EQ(Sounds().CurrentBGM(), SoundType::NumberOfSound);

    Switches(true, true);
    Sounds().PlayHeroBattleBGM();
    ASSERT_EQ(Played(), (std::vector<std::string>{"Sound/bgm_hero_battle"}));
    EXPECT_EQ(Sounds().CurrentBGM(), SoundType::HeroBattleBGM);
}

TEST_F(SoundManagerTest, EcoModeSilencesEverythingAndRestartsTheCurrentMusicAfter) {
    Switches(true, true);
    Sounds().PrepareSoundFiles();
    Sounds().PlayTowerBGM();
    ASSERT_EQ(log->plays.size(), 1u);
    // The voice id ties the stop below to this very play rather than to any stop at all.
    const engine::VoiceId music = log->plays[0].voice;
    log->plays.clear();

    Sounds().SetEcoMode(true);
    EXPECT_EQ(log->stops, (std::vector<engine::VoiceId>{music}));
    Sounds().PlaySound(SoundType::Payment);
    Sounds().PlayMainBGM();  // eco mode plays nothing, though the music becomes current
    SoundManager::PlayHeroAttack();
    EXPECT_TRUE(log->plays.empty());

    Sounds().SetEcoMode(false);
    // What restarts is the dungeon music requested during eco mode, not the tower music that was
    // playing when the mode began.
    EXPECT_EQ(Played(), (std::vector<std::string>{"Sound/bgm_dungeon"}));

    // The draw is a zero-based index into the pool, so 2 gives HeroAttack3. The script is cleared
    // again so that later draws do not depend on it.
    engine::Random::ScriptInts({2});
    SoundManager::PlayHeroAttack();
    engine::Random::ClearScript();
    ASSERT_EQ(log->plays.size(), 1u);
    EXPECT_EQ(log->plays[0].sound, "Sound/HeroAttack3");
}

TEST_F(SoundManagerTest, TheStartReadsNoSoundAndEachIsReadOnItsFirstPlay) {
    Switches(true, true);
    Sounds().PrepareSoundFiles();
    for (int32_t i = 0; i < kSoundTypeCount; ++i) {
        EXPECT_FALSE(Sounds().IsRead(static_cast<SoundType>(i)))
            << SoundManager::TypeName(static_cast<SoundType>(i));
    }
    EXPECT_EQ(Sounds().HeroAttackSoundsRead(), 0);

    Sounds().PlaySound(SoundType::Payment);
    Sounds().PlaySound(SoundType::Payment);
    // Two draws of 1 pick HeroAttack2 twice, so two plays leave just one pool sound read. The pool
    // is counted apart from the sound types that IsRead answers for.
    engine::Random::ScriptInts({1, 1});
    SoundManager::PlayHeroAttack();
    SoundManager::PlayHeroAttack();
    engine::Random::ClearScript();
    EXPECT_EQ(Played(), (std::vector<std::string>{"Sound/Payment", "Sound/Payment", "Sound/HeroAttack2",
                                                  "Sound/HeroAttack2"}));
    EXPECT_TRUE(Sounds().IsRead(SoundType::Payment));
    EXPECT_FALSE(Sounds().IsRead(SoundType::ButtonClick));
    EXPECT_EQ(Sounds().HeroAttackSoundsRead(), 1);

    // A new start forgets them, stopping what plays.
    Sounds().PlayMainBGM();
    // Played() emptied the list above, so the last entry is the main music just started.
    const engine::VoiceId music = log->plays.back().voice;
    Sounds().PrepareSoundFiles();
    // Searches instead of comparing the whole list, because voices of the earlier effects may be
    // stopped along with the music.
    EXPECT_NE(std::find(log->stops.begin(), log->stops.end(), music), log->stops.end());
    EXPECT_FALSE(Sounds().IsRead(SoundType::Payment));
    EXPECT_EQ(Sounds().HeroAttackSoundsRead(), 0);
}

// Guards the restart on leaving eco mode: with no current music there is nothing to bring back,
// even though the main music had been asked for.
TEST_F(SoundManagerTest, LeavingEcoModeStartsNothingWhenTheMusicWasSwitchedOff) {
    Sounds().PlayMainBGM();  // music off: no current music
    Sounds().SetEcoMode(true);
    Sounds().SetEcoMode(false);
    EXPECT_TRUE(log->plays.empty());
}

TEST_F(SoundManagerTest, SoundObjectPlaysLoopsAsItsSoundAndSingleSoundsAsOneShots) {
    engine::Runtime runtime;
    auto* sound = engine::GameObject::Create("Sound")->AddComponent<SoundObject>();
    // Before Init the object has no sound name, and Play does nothing instead of failing.
    sound->Play(true, 1.0f, 1.0f);
    EXPECT_TRUE(log->plays.empty());

    // The name is given without its folder; the played path becomes Sound/DragonGrowl.
    sound->Init("DragonGrowl");
    sound->Play(true, 0.5f, 1.2f);
    sound->Play(false, 0.25f, 1.0f);
    ASSERT_EQ(log->plays.size(), 2u);
    EXPECT_EQ(log->plays[0].sound, "Sound/DragonGrowl");
    EXPECT_EQ(log->plays[0].params.loops, -1);
    EXPECT_FLOAT_EQ(log->plays[0].params.pitch, 1.2f);
    EXPECT_EQ(log->plays[1].params.loops, 0);
    EXPECT_FLOAT_EQ(log->plays[1].params.volume, 0.25f);
    EXPECT_TRUE(sound->isPlaying());
    sound->AllStop();
    EXPECT_FALSE(sound->isPlaying());
}

}  // namespace
}  // namespace game
