/*
 * Keeps the process's single audio backend and replaces it as a whole: opening closes the old one
 * first, stopping its voices. The generation number tells clips that their decoded sound belongs
 * to an earlier output.
 */
#include "engine/audio/audio.h"

#include <atomic>

#include "engine/audio/sdl_audio_backend.h"
#include "engine/core/log.h"

namespace engine {

namespace {

unsigned g_generation = 0;

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}

}  // namespace

VoiceId NextVoiceId() {
    static std::atomic<VoiceId> last{0};
    VoiceId id = ++last;
    // After 4294967295 the counter wraps to 0, which is not a voice, so one more step is taken.
    if (id == 0) {
        id = ++last;
    }
    return id;
}

AudioOpenResult Audio::Open() {
    std::string error;
    auto backend = SdlAudioBackend::Create(error);
    if (!backend) {
        Log::Warning("Audio output unavailable: {}", error);
        return {false, error};
    }
    return Open(std::move(backend));
}

AudioOpenResult Audio::Open(std::unique_ptr<AudioBackend> backend) {
    Close();
    if (!backend) {
        return {false, "no audio backend"};
    }
    Current() = std::move(backend);
    // Closing leaves the number alone; only a successful open raises it.
    ++g_generation;
    return {true, {}};
}

void Audio::Close() {
    if (Current()) {
        Current()->StopAll();
        Current().reset();
    }
}

bool Audio::IsOpen() {
    return Current() != nullptr;
}

AudioBackend* Audio::Backend() {
    return Current().get();
}

unsigned Audio::Generation() {
    return g_generation;
}

}  // namespace engine
