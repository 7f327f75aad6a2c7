#pragma once
// Scenes by name. A scene is a builder that creates its objects; loading one replaces the objects
// of the current scene, except those kept across loads.
//
//   engine::SceneManager::Register("TitleScene", [] { BuildTitle(); });
//   engine::AsyncOperation op = engine::SceneManager::LoadSceneAsync("TitleScene");
//   op.SetAllowSceneActivation(false);   // loads to 0.9 and waits
//   ...
//   op.SetAllowSceneActivation(true);    // the scene appears in this frame's picture
//
// A load advances once a frame, at the start of the frame: over a few frames its progress climbs
// to 0.9; with activation allowed the following frame replaces the scene (progress 1, done). A
// held load let through during a frame's updates replaces the scene at the end of that frame's
// updates, its objects started before the frame is drawn, so the scene shows with no frame lost.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
struct LoadState {
    std::string scene;
    float progress = 0.0f;
    bool allowActivation = true;
    bool done = false;
    int framesLoaded = 0;
    // The frame a held load was allowed to appear in (0: never held back and allowed).
    uint64_t allowedInFrame = 0;
};
}  // namespace detail

// The handle of a scene load. An empty handle (an unknown scene) reads as done.
class AsyncOperation {
public:
    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<detail::LoadState> state) : m_state(std::move(state)) {}

    float Progress() const { return m_state ? m_state->progress : 1.0f; }
    bool IsDone() const { return !m_state || m_state->done; }
    bool AllowSceneActivation() const { return m_state && m_state->allowActivation; }
    // A held load allowed during a frame's updates appears in that frame's picture once it has
    // loaded; otherwise a load appears at the start of the frame after it has loaded.
    void SetAllowSceneActivation(bool allow);
    explicit operator bool() const { return m_state != nullptr; }

private:
    std::shared_ptr<detail::LoadState> m_state;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    // Starts loading; an unknown name logs an error and gives an empty handle.
    static AsyncOperation LoadSceneAsync(std::string_view name);
    // Builds the scene at once, in place of the current one (its objects woken, their Start
    // before the next frame's updates), without load frames: for a run's first scene, which has
    // nothing to show meanwhile. Loads in progress are left alone. An unknown name logs an error
    // and changes nothing.
    static void LoadSceneNow(std::string_view name);
    // The name of the scene shown (empty before the first load).
    static std::string ActiveSceneName();
    // Frames a load takes to reach 0.9 (3 unless changed).
    static void SetLoadFrames(int frames);
};

}  // namespace engine
