/*
 * A loop hook opens the audio output after one frame and clears the shared flag, so later frames,
 * or frames after destruction, skip it.
 */
#include "screens/main/window_sound.h"

#include "engine/audio/audio.h"

namespace screens {

WindowSound::WindowSound(engine::Runtime& runtime) {
    runtime.AddLoopHook(engine::Runtime::LoopHook::AfterFrame, [alive = std::weak_ptr<bool>(m_alive)] {
        const std::shared_ptr<bool> open = alive.lock();
        if (open && *open) {
            *open = false;
            engine::Audio::Open();
        }
    });
}

WindowSound::~WindowSound() {
    engine::Audio::Close();
}

}  // namespace screens
