/*
 * Plays music and effects through one lazily made audio source per type, and hero-attack sounds
 * through a pool. Effects pass the switch in PlaySound and music passes its gate in PlayMusic;
 * both then meet in doPlaySound, which checks eco mode and the type. m_currentBGM remembers the
 * music to bring back when eco mode ends. PrepareSoundFiles has to run before PlayHeroAttack can
 * be heard, since it makes the pool.
 */
#include "game/core/sound_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/routines/waits.h"
#include "game/core/common_status.h"

namespace game {

namespace {

// Rows are picked by the number of the SoundType, so their order has to match the enum and
// soundFiles.
struct SoundInfo {
    const char* name;
    float volume;
};

// Member name and volume by type; the paths are in soundFiles.
constexpr std::array<SoundInfo, kSoundTypeCount> kSounds = {{
    {"GameBGM1", 0.3f},
    {"TowerBGM", 0.3f},
    {"ButtonClick", 0.3f},
    {"Payment", 0.3f},
    {"TouchGold", 0.1f},
    {"HeroReinforce", 0.4f},
    {"HeroSoulUpgrades", 2.0f},
    {"DungeonMonsterAttack", 1.0f},
    {"TowerRewardExpand", 0.3f},
    {"RaidBGM", 0.3f},
    {"TowerFinished", 0.3f},
    {"HeroPurchased", 1.5f},
    {"DragonGrowl", 0.3f},
    {"RewardTaken", 1.0f},
    {"GotchaStart", 1.0f},
    {"GotchaOpen", 1.0f},
    {"ShopPurchase", 1.0f},
    {"HeroBattleBGM", 0.3f},
}};

constexpr float kMusicVolume = 0.3f;
// Music started by the BGM methods takes its volume from these constants, not from the table: hero
// battle music plays at 0.4 although its row holds 0.3.
constexpr float kHeroBattleMusicVolume = 0.4f;

size_t Index(SoundType sound) {
    return static_cast<size_t>(sound);
}

// Guards the unchecked array accesses below: NumberOfSound and values outside the enum get a
// neutral answer or are ignored.
bool IsSoundType(SoundType sound) {
    return static_cast<int32_t>(sound) >= 0 && sound < SoundType::NumberOfSound;
}

}  // namespace

const std::array<const char*, kSoundTypeCount> SoundManager::soundFiles = {
    "Sound/bgm_dungeon",       "Sound/bgm_tower",
    "Sound/ButtonClick",       "Sound/Payment",
    "Sound/TouchGold",         "Sound/HeroReinforce",
    "Sound/HeroSoulUpgrades",  "Sound/DungeonMonsterAttack",
    "Sound/TowerRewardExpand", "Sound/bgm_raid",
    "Sound/TowerFinished",     "Sound/HeroPurchased",
    "Sound/DragonGrowl",       "Sound/RewardTaken",
    "Sound/GotchaStart",       "Sound/GotchaOpen",
    "Sound/ShopPurchase",      "Sound/bgm_hero_battle",
};

SoundManager& SoundManager::Instance() {
    static SoundManager instance;
    return instance;
}

float SoundManager::VolumeByType(SoundType sound) {
    return IsSoundType(sound) ? kSounds[Index(sound)].volume : 0.0f;
}

const char* SoundManager::TypeName(SoundType sound) {
    return IsSoundType(sound) ? kSounds[Index(sound)].name : "NumberOfSound";
}

const char* SoundManager::getFileName(SoundType type) {
    return IsSoundType(type) ? soundFiles[Index(type)] : "";
}

void SoundManager::PrepareSoundFiles() {
    // Every sound is read from its file on its first play; what an earlier start read goes.
    for (std::unique_ptr<engine::AudioSource>& source : m_audioSources) {
        if (source) {
            source->Stop();
            source.reset();
        }
    }
    m_pool = std::make_unique<engine::SoundPool>(kPoolStreams);
    // The ids belong to the pool that gave them out, so they are forgotten together with the old
    // pool.
    heroAttackSounds.fill(kNotRead);
}

bool SoundManager::IsRead(SoundType sound) const {
    return IsSoundType(sound) && m_audioSources[Index(sound)] != nullptr;
}

int SoundManager::HeroAttackSoundsRead() const {
    // A missing file's id of 0 differs from kNotRead and is counted as read.
    return static_cast<int>(std::count_if(heroAttackSounds.begin(), heroAttackSounds.end(),
                                          [](int sound) { return sound != kNotRead; }));
}

engine::AudioSource& SoundManager::preareSound(SoundType sound) {
    // Unlike the other lookups this one throws std::out_of_range for a type outside the table. The
    // returned reference is valid until PrepareSoundFiles drops the source.
    std::unique_ptr<engine::AudioSource>& source = m_audioSources.at(Index(sound));
    if (!source) {
        source = std::make_unique<engine::AudioSource>();
        source->SetClip(engine::AudioClip::Load(getFileName(sound)));
    }
    return *source;
}

void SoundManager::PlaySound(SoundType sound, float volume, bool loop) {
    if (CommonStatus::SFX()) {
        doPlaySound(sound, volume, loop);
    }
}

void SoundManager::PlaySound(SoundType sound) {
    PlaySound(sound, VolumeByType(sound), false);
}

void SoundManager::doPlaySound(SoundType sound, float volume, bool loop) {
    // Eco mode is tested before the source is made, so a silenced sound does not cause its file to
    // be read.
    if (m_bIsEcoMode || !IsSoundType(sound)) {
        return;
    }
    engine::AudioSource& source = preareSound(sound);
    source.SetLoop(loop);
    source.SetVolume(volume);
    source.Play();
}

void SoundManager::StopSound(SoundType sound) {
    if (IsSoundType(sound) && m_audioSources[Index(sound)]) {
        m_audioSources[Index(sound)]->Stop();
    }
}

void SoundManager::PlayMusic(SoundType sound, float volume, bool loop, bool gate) {
    // Cleared first, so a closed gate leaves no music to resume.
    m_currentBGM = SoundType::NumberOfSound;
    if (gate) {
        doPlaySound(sound, volume, loop);
        // Set even when eco mode kept doPlaySound silent; this is how music requested during eco
        // mode gets started once the mode ends.
        m_currentBGM = sound;
    }
}

void SoundManager::PlayMainBGM() {
    PlayMusic(SoundType::GameBGM1, kMusicVolume, true, CommonStatus::BGM());
}

void SoundManager::PlayTowerBGM() {
    PlayMusic(SoundType::TowerBGM, kMusicVolume, true, CommonStatus::BGM());
}

void SoundManager::PlayRaidBGM() {
    // Unlike the other music, this plays through once without looping.
    PlayMusic(SoundType::RaidBGM, kMusicVolume, false, CommonStatus::BGM());
}

void SoundManager::PlayHeroBattleBGM() {
    // This one goes through the effects gate as well.
    PlayMusic(SoundType::HeroBattleBGM, kHeroBattleMusicVolume, true,
              CommonStatus::BGM() && CommonStatus::SFX());
}

void SoundManager::StopMainBGM() {
    StopSound(SoundType::GameBGM1);
}

void SoundManager::StopTowerBGM() {
    StopSound(SoundType::TowerBGM);
}

void SoundManager::StopRaidBGM() {
    StopSound(SoundType::RaidBGM);
}

void SoundManager::StopHeroBattleBGM() {
    StopSound(SoundType::HeroBattleBGM);
}

// Goes through the public methods so that volume, looping and the player's switches are applied
// afresh. If music has been switched off meanwhile, nothing starts and m_currentBGM becomes
// NumberOfSound.
void SoundManager::PlayCurrentMusic() {
    switch (m_currentBGM) {
        case SoundType::GameBGM1:
            PlayMainBGM();
            break;
        case SoundType::TowerBGM:
            PlayTowerBGM();
            break;
        case SoundType::RaidBGM:
            PlayRaidBGM();
            break;
        case SoundType::HeroBattleBGM:
            PlayHeroBattleBGM();
            break;
        default:
            break;
    }
}

void SoundManager::SetEcoMode(bool ecoMode) {
    // The flag must change before the music restarts, because doPlaySound returns early while it
    // is set.
    m_bIsEcoMode = ecoMode;
    if (m_currentBGM == SoundType::NumberOfSound) {
        return;
    }
    if (ecoMode) {
        StopSound(m_currentBGM);
    } else {
        PlayCurrentMusic();
    }
}

void SoundManager::PlayHeroAttack() {
    SoundManager& self = Instance();
    if (!CommonStatus::SFX() || self.m_bIsEcoMode || !self.m_pool) {
        return;
    }
    // The index runs from 0 to 3 while the file names start at 1, so index 0 loads
    // "Sound/HeroAttack1".
    const int index = engine::Random::Range(0, kHeroAttackSoundCount);
    int& sound = self.heroAttackSounds[static_cast<size_t>(index)];
    // A missing file stores 0 rather than kNotRead, so its load is not tried again on each impact.
    if (sound == kNotRead) {
        sound = self.m_pool->Load(engine::AudioClip::Load(fmt::format("Sound/HeroAttack{}", index + 1)));
    }
    self.m_pool->Play(sound, 1.0f, -1.0f, 1, 0, 1.0f);
}

engine::Routine SoundManager::delayedPlay(float delay, SoundType type, float v, bool repeat) {
    co_await engine::WaitForSeconds{delay};
    // The effects switch and eco mode are checked after the wait, so a change made during the
    // delay counts.
    PlaySound(type, v, repeat);
}

}  // namespace game
