#pragma once
// The game's music and sound effects: one audio source per sound type, read from the packaged
// "Sound/" resources on its first play (the start reads none), with fixed volumes per type. The player
// record's two switches gate music and effects; battery-saving eco mode silences everything and, when it
// ends, starts the music that was current again. The short hero-attack sounds, which fire many times a second
// in battle, go through a small sound pool instead.

#include <array>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_pool.h"
#include "engine/routines/routine.h"
#include "game/core/sound_type.h"

namespace game {

class SoundManager {
public:
    // The single instance, made on first use (a plain object, not a scene object).
    static SoundManager& Instance();

    // The resource path of each sound type, in type order.
    static const std::array<const char*, kSoundTypeCount> soundFiles;
    // The volume a type plays at when played by type alone.
    static float VolumeByType(SoundType sound);
    // The type's member name ("TouchGold"), which also names its audio source.
    static const char* TypeName(SoundType sound);

    // Makes the hero-attack pool and forgets the sounds read so far (stopping them); each sound
    // is read again on its first play.
    void PrepareSoundFiles();
    // The audio source of a type, made (and its file read) on first need.
    engine::AudioSource& preareSound(SoundType sound);
    // Whether the type's file has been read since PrepareSoundFiles.
    bool IsRead(SoundType sound) const;
    // How many of the hero-attack sounds have been read since PrepareSoundFiles.
    int HeroAttackSoundsRead() const;
    static const char* getFileName(SoundType type);

    // Plays a type from its start when the effects switch is on.
    void PlaySound(SoundType sound, float volume, bool loop);
    void PlaySound(SoundType sound);
    void StopSound(SoundType sound);

    void PlayMainBGM();
    void PlayTowerBGM();
    void PlayRaidBGM();
    void PlayHeroBattleBGM();
    void StopMainBGM();
    void StopTowerBGM();
    void StopRaidBGM();
    void StopHeroBattleBGM();
    // The music last started; NumberOfSound when none is.
    SoundType CurrentBGM() const { return m_currentBGM; }

    void SetEcoMode(bool ecoMode);
    bool IsEcoMode() const { return m_bIsEcoMode; }

    // One of the four hero-attack sounds at random (each hero missile impact).
    static void PlayHeroAttack();

    // Waits `delay` seconds of game time, then plays the type. Run it on a behaviour.
    engine::Routine delayedPlay(float delay, SoundType type, float v, bool repeat);

    static constexpr int kHeroAttackSoundCount = 4;
    static constexpr int kPoolStreams = 5;

private:
    SoundManager() = default;

    void doPlaySound(SoundType sound, float volume, bool loop);
    void PlayMusic(SoundType sound, float volume, bool loop, bool gate);
    void PlayCurrentMusic();

    std::array<std::unique_ptr<engine::AudioSource>, kSoundTypeCount> m_audioSources;
    std::unique_ptr<engine::SoundPool> m_pool;
    // A hero-attack sound's id in the pool once read (0 when its file is missing).
    static constexpr int kNotRead = -1;
    std::array<int, kHeroAttackSoundCount> heroAttackSounds{kNotRead, kNotRead, kNotRead, kNotRead};
    SoundType m_currentBGM = SoundType::NumberOfSound;
    bool m_bIsEcoMode = false;
};

}  // namespace game
