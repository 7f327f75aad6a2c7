/*
 * Reveals a result panel part by part as a routine that pauses between the steps, with the finish
 * sound also callable alone for results shown at once.
 */
#include "battleview/towers/tower_result_reveal.h"

#include "engine/scene/game_object.h"
#include "game/core/sound_manager.h"

namespace battleview {

namespace {

constexpr float kFinishedVolume = 1.0f;
constexpr float kExpandVolume = 0.5f;
constexpr float kFirstWait = 1.0f;
constexpr float kPartWait = 0.5f;

// The sound plays even when the part is missing, so the rhythm of the reveal stays the same.
void Expand(const engine::Ref<engine::GameObject>& part) {
    game::SoundManager::Instance().PlaySound(game::SoundType::TowerRewardExpand, kExpandVolume, false);
    if (part) {
        part->SetActive(true);
    }
}

}  // namespace

void PlayResultFinished() {
    game::SoundManager::Instance().PlaySound(game::SoundType::TowerFinished, kFinishedVolume, false);
}

// Everything is taken by value because the routine outlives the caller's arguments across its
// waits. It only activates parts, so the caller must hide them first.
engine::Routine RevealResult(engine::Ref<engine::GameObject> top, engine::Ref<engine::GameObject> middle,
                             engine::Ref<engine::GameObject> bottom, std::function<void()> beforeTop,
                             std::function<void()> beforeBottom) {
    PlayResultFinished();
    co_await engine::WaitForSeconds{kFirstWait};
    if (beforeTop) {
        beforeTop();
    }
    Expand(top);
    co_await engine::WaitForSeconds{kPartWait};
    Expand(middle);
    co_await engine::WaitForSeconds{kPartWait};
    if (beforeBottom) {
        beforeBottom();
    }
    Expand(bottom);
}

}  // namespace battleview
