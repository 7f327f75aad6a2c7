#pragma once
// A scene component that plays one sound file from the packaged "Sound/" resources.

#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace game {

class SoundObject : public engine::Component {
public:
    // Loads the clip "Sound/" + AudioPath into the object's own audio source.
    void Init(const std::string& AudioPath);
    // Nothing before Init. A looped sound plays as the source's sound, a single one as a one-shot.
    void Play(bool loop, float volume, float pitch);
    bool isPlaying() const;
    void Stop();
    void AllStop();
    void Volume(float volume);
    float getVolume() const;
    void Pause();
    void UnPause();
    // The playback position in seconds.
    void StartTimeSetting(float startTime);

private:
    std::unique_ptr<engine::AudioSource> mSource;
    int mNowPlayIndex = 0;
    bool mInitFlag = false;
};

}  // namespace game
