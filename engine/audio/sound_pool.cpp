/*
 * Plays short sounds on a capped number of backend voices. Play turns a sound id into sound data,
 * clears out streams whose voice has ended, evicts the weakest stream if the pool is still full,
 * then records the new voice under a fresh stream id. Stop and ActiveStreams work on that same
 * list. Each call looks the backend up again and copes with a null one.
 */
#include "engine/audio/sound_pool.h"

#include <algorithm>

#include "engine/audio/audio.h"

namespace engine {

SoundPool::SoundPool(int maxStreams) : m_maxStreams(std::max(1, maxStreams)) {}

SoundPool::~SoundPool() {
    if (AudioBackend* backend = Audio::Backend(); backend != nullptr) {
        for (const auto& stream : m_streams) {
            backend->Stop(stream.voice, 0.0f);
        }
    }
}

// The id is the index plus one, which leaves 0 free for failure. Nothing removes entries, so an id
// stays valid for the pool's life.
int SoundPool::Load(std::shared_ptr<const AudioClip> clip) {
    if (!clip) {
        return 0;
    }
    m_sounds.push_back(std::move(clip));
    return static_cast<int>(m_sounds.size());
}

void SoundPool::DropEnded() {
    const AudioBackend* backend = Audio::Backend();
    std::erase_if(m_streams,
                  [&](const Stream& s) { return backend == nullptr || !backend->IsPlaying(s.voice); });
}

int SoundPool::Play(int soundId, float leftVolume, float rightVolume, int priority, int loop, float rate) {
    AudioBackend* backend = Audio::Backend();
    if (backend == nullptr || soundId < 1 || soundId > static_cast<int>(m_sounds.size())) {
        return 0;
    }
    const auto sound = m_sounds[static_cast<size_t>(soundId - 1)]->Sound();
    if (!sound) {
        return 0;
    }
    // Ended voices must go first, or they would count against the limit and cost a live stream its
    // place.
    DropEnded();
    if (static_cast<int>(m_streams.size()) >= m_maxStreams) {
        // Among equal priorities min_element returns the first, which is the oldest because new
        // streams are added at the back.
        const auto weakest =
            std::min_element(m_streams.begin(), m_streams.end(),
                             [](const Stream& a, const Stream& b) { return a.priority < b.priority; });
        if (weakest->priority > priority) {
            return 0;
        }
        backend->Stop(weakest->voice, 0.0f);
        m_streams.erase(weakest);
    }
    const float left = std::clamp(leftVolume, 0.0f, 1.0f);
    const float right = std::clamp(rightVolume, 0.0f, 1.0f);
    const float loudest = std::max(left, right);
    VoiceParams params;
    params.volume = loudest;
    // Splits two side volumes into one volume and relative gains: 0.5 and 0.25 give volume 0.5
    // with gains 1 and 0.5. When both sides are silent the gains stay 1, which avoids 0/0.
    params.leftGain = loudest > 0.0f ? left / loudest : 1.0f;
    params.rightGain = loudest > 0.0f ? right / loudest : 1.0f;
    params.pitch = rate;
    params.loops = loop;
    const VoiceId voice = backend->Play(sound, params);
    if (voice == 0) {
        return 0;
    }
    m_streams.push_back({++m_lastStreamId, priority, voice});
    return m_lastStreamId;
}

void SoundPool::Stop(int streamId) {
    const auto it =
        std::find_if(m_streams.begin(), m_streams.end(), [&](const Stream& s) { return s.id == streamId; });
    if (it == m_streams.end()) {
        return;
    }
    if (AudioBackend* backend = Audio::Backend(); backend != nullptr) {
        backend->Stop(it->voice, 0.0f);
    }
    m_streams.erase(it);
}

// Counts without erasing, so ended streams stay listed until the next Play.
int SoundPool::ActiveStreams() const {
    const AudioBackend* backend = Audio::Backend();
    return static_cast<int>(std::count_if(m_streams.begin(), m_streams.end(), [&](const Stream& s) {
        return backend != nullptr && backend->IsPlaying(s.voice);
    }));
}

}  // namespace engine
