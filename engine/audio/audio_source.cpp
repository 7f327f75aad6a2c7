/*
 * Turns one source's play, fade, pause and stop requests into calls on whatever Audio::Backend()
 * returns, asked for afresh on use because there may be no output. The clip's voice id is held in
 * m_voice and overlapping one-shots in m_oneShots, with 0 meaning no voice. Play, FadeIn and a
 * restarting SetTime all end in Start, which replaces the clip's voice and leaves one-shots alone.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"

namespace engine {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetVolume(float volume) {
    m_volume = volume;
    if (AudioBackend* backend = Audio::Backend(); backend != nullptr && m_voice != 0) {
        backend->SetVolume(m_voice, volume);
    }
}

void AudioSource::Play() {
    Start(0.0f);
}

void AudioSource::FadeIn(float seconds) {
    Start(seconds);
}

void AudioSource::Start(float fadeInSeconds) {
    AudioBackend* backend = Audio::Backend();
    if (backend == nullptr) {
        return;
    }
    // The old voice is cut first: once m_voice is overwritten, nothing here could stop it. This
    // happens even when the clip then yields no sound, so the source falls silent.
    if (m_voice != 0) {
        backend->Stop(m_voice, 0.0f);
        m_voice = 0;
    }
    const auto sound = m_clip ? m_clip->Sound() : nullptr;
    if (!sound) {
        return;
    }
    VoiceParams params;
    params.volume = m_volume;
    params.pitch = m_pitch;
    // -1 repeats without end, 0 plays the sound once.
    params.loops = m_loop ? -1 : 0;
    params.startSeconds = m_startTime;
    params.fadeInSeconds = fadeInSeconds;
    m_voice = backend->Play(sound, params);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    AudioBackend* backend = Audio::Backend();
    const auto sound = (backend != nullptr && clip) ? clip->Sound() : nullptr;
    if (!sound) {
        return;
    }
    ForgetEndedOneShots();
    VoiceParams params;
    // The scale is fixed at the start: 0.5 times 0.5 plays at 0.25, and a later SetVolume changes
    // m_voice alone.
    params.volume = m_volume * volumeScale;
    params.pitch = m_pitch;
    if (const VoiceId voice = backend->Play(sound, params); voice != 0) {
        m_oneShots.push_back(voice);
    }
}

void AudioSource::Stop() {
    AudioBackend* backend = Audio::Backend();
    if (backend != nullptr) {
        if (m_voice != 0) {
            backend->Stop(m_voice, 0.0f);
        }
        for (const VoiceId voice : m_oneShots) {
            backend->Stop(voice, 0.0f);
        }
    }
    // Forgotten even with no output open, so no later call acts on stale ids.
    m_voice = 0;
    m_oneShots.clear();
}

void AudioSource::FadeOut(float seconds) {
    // m_voice is kept, so a following Play or Stop can still cut the fade short.
    if (AudioBackend* backend = Audio::Backend(); backend != nullptr && m_voice != 0) {
        backend->Stop(m_voice, seconds);
    }
}

void AudioSource::Pause() {
    if (AudioBackend* backend = Audio::Backend(); backend != nullptr) {
        if (m_voice != 0) {
            backend->Pause(m_voice);
        }
        for (const VoiceId voice : m_oneShots) {
            backend->Pause(voice);
        }
    }
}

void AudioSource::UnPause() {
    if (AudioBackend* backend = Audio::Backend(); backend != nullptr) {
        if (m_voice != 0) {
            backend->Resume(m_voice);
        }
        for (const VoiceId voice : m_oneShots) {
            backend->Resume(voice);
        }
    }
}

bool AudioSource::IsPlaying() const {
    const AudioBackend* backend = Audio::Backend();
    if (backend == nullptr) {
        return false;
    }
    if (m_voice != 0 && backend->IsPlaying(m_voice)) {
        return true;
    }
    return std::any_of(m_oneShots.begin(), m_oneShots.end(),
                       [&](VoiceId v) { return backend->IsPlaying(v); });
}

void AudioSource::SetTime(float seconds) {
    m_startTime = std::max(0.0f, seconds);
    const AudioBackend* backend = Audio::Backend();
    // A voice that has ended or is paused is not restarted; the new position then waits for the
    // next Play.
    if (backend != nullptr && m_voice != 0 && backend->IsPlaying(m_voice)) {
        Start(0.0f);
    }
}

void AudioSource::ForgetEndedOneShots() {
    const AudioBackend* backend = Audio::Backend();
    std::erase_if(m_oneShots, [&](VoiceId v) { return backend == nullptr || !backend->IsPlaying(v); });
}

}  // namespace engine
