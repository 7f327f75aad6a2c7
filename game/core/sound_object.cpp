/*
 * Drives one audio source that Init creates and gives a clip; Play does nothing until Init has
 * run, while the other controls only need the source to exist and are otherwise ignored.
 */
#include "game/core/sound_object.h"

#include "engine/audio/audio_clip.h"

namespace game {

void SoundObject::Init(const std::string& AudioPath) {
    // A repeated Init keeps the existing source and only swaps its clip.
    if (!mSource) {
        mSource = std::make_unique<engine::AudioSource>();
    }
    mSource->SetClip(engine::AudioClip::Load("Sound/" + AudioPath));
    mNowPlayIndex = 0;
    mInitFlag = true;
}

void SoundObject::Play(bool loop, float volume, float pitch) {
    if (!mInitFlag) {
        return;
    }
    mSource->SetLoop(loop);
    mSource->SetVolume(volume);
    mSource->SetPitch(pitch);
    if (loop) {
        mSource->Play();
    } else {
        // The source's own clip is passed along, so the sound is the one Init loaded last.
        mSource->PlayOneShot(mSource->Clip());
    }
}

bool SoundObject::isPlaying() const {
    return mSource && mSource->IsPlaying();
}

void SoundObject::Stop() {
    if (mSource) {
        mSource->Stop();
    }
}

void SoundObject::AllStop() {
    Stop();
}

void SoundObject::Volume(float volume) {
    if (mSource) {
        mSource->SetVolume(volume);
    }
}

float SoundObject::getVolume() const {
    // Before Init there is no source, and the volume reads 0.
    return mSource ? mSource->Volume() : 0.0f;
}

void SoundObject::Pause() {
    if (mSource) {
        mSource->Pause();
    }
}

void SoundObject::UnPause() {
    if (mSource) {
        mSource->UnPause();
    }
}

void SoundObject::StartTimeSetting(float startTime) {
    if (mSource) {
        mSource->SetTime(startTime);
    }
}

}  // namespace game
