#pragma once
// The process's sound output. Open() plays on the current SDL audio driver's device (set
// SDL_AUDIODRIVER=dummy to run headless); tests may open a recording backend instead. Without
// an open output every audio source stays silent.

#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

struct AudioOpenResult {
    bool ok = false;
    std::string error;
    explicit operator bool() const { return ok; }
};

class Audio {
public:
    static AudioOpenResult Open();
    static AudioOpenResult Open(std::unique_ptr<AudioBackend> backend);
    static void Close();
    static bool IsOpen();
    // The open backend, or none.
    static AudioBackend* Backend();
    // Counts the outputs opened so far; sounds decoded under another number are stale.
    static unsigned Generation();
};

// Opens the output for a scope and closes it after (tests).
class ScopedAudio {
public:
    ScopedAudio() : m_result(Audio::Open()) {}
    explicit ScopedAudio(std::unique_ptr<AudioBackend> backend) : m_result(Audio::Open(std::move(backend))) {}
    ~ScopedAudio() { Audio::Close(); }
    ScopedAudio(const ScopedAudio&) = delete;
    ScopedAudio& operator=(const ScopedAudio&) = delete;
    const AudioOpenResult& Result() const { return m_result; }

private:
    AudioOpenResult m_result;
};

}  // namespace engine
