/*
 * Queues scene loads and swaps scenes by destroying the objects not kept and running the
 * registered builder of the new one. Load appends a state shared with the returned AsyncOperation,
 * and Advance moves only the front load, first through its load frames and then to activation.
 * SceneManager reaches the loader through the current world, and routines can await the operation.
 */
#include "engine/scene/scene_loader.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene_world.h"

namespace engine {
namespace detail {

void SceneLoader::Register(std::string name, SceneManager::Builder builder) {
    // Registering a name again replaces its builder.
    m_builders[std::move(name)] = std::move(builder);
}

bool SceneLoader::IsRegistered(std::string_view name) const {
    return m_builders.find(name) != m_builders.end();
}

AsyncOperation SceneLoader::Load(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene \"{}\" cannot be loaded: no such scene is registered", name);
        return {};
    }
    auto state = std::make_shared<LoadState>();
    state->scene = std::string(name);
    m_loads.push_back(state);
    return AsyncOperation(std::move(state));
}

void SceneLoader::Advance(SceneWorld& world) {
    if (m_loads.empty()) {
        return;
    }
    std::shared_ptr<LoadState> load = m_loads.front();
    // With m_loadFrames at 3, three calls give progress 0.3, 0.6 and 0.9, and the fourth may
    // activate. At 0 the division is never reached and the first call may activate.
    if (load->framesLoaded < m_loadFrames) {
        load->framesLoaded++;
        load->progress = 0.9f * static_cast<float>(load->framesLoaded) / static_cast<float>(m_loadFrames);
        return;
    }
    // A load held back here also holds up those queued behind it.
    if (!load->allowActivation) {
        return;
    }
    ActivateFirst(world);
}

// Activates the front load only if it was allowed during the given frame. Allowed in frame 12, it
// passes for 12 but not for 13, where it is left to Advance.
bool SceneLoader::ActivateAllowedIn(SceneWorld& world, uint64_t frame) {
    if (m_loads.empty()) {
        return false;
    }
    const LoadState& load = *m_loads.front();
    if (load.framesLoaded < m_loadFrames || !load.allowActivation || load.allowedInFrame != frame) {
        return false;
    }
    ActivateFirst(world);
    return true;
}

void SceneLoader::ActivateFirst(SceneWorld& world) {
    std::shared_ptr<LoadState> load = m_loads.front();
    // Removed before the builder runs, so a load the builder queues is simply appended; the local
    // pointer keeps this state alive.
    m_loads.pop_front();
    if (!Activate(world, load->scene)) {
        // Without a builder the load still completes, leaving just the kept objects under the new
        // scene name.
        world.DestroySceneObjects();
        m_active = load->scene;
    }
    load->progress = 1.0f;
    // Set after the builder has returned, so whoever sees the load done finds the scene's objects
    // built.
    load->done = true;
}

bool SceneLoader::Activate(SceneWorld& world, std::string_view name) {
    auto it = m_builders.find(name);
    if (it == m_builders.end()) {
        return false;
    }
    // Copies: the builder may register scenes itself.
    SceneManager::Builder builder = it->second;
    world.DestroySceneObjects();
    m_active = it->first;
    // Objects made by the builder wake only at the release, when the whole scene exists.
    world.HoldActivation();
    builder();
    world.ReleaseActivation();
    return true;
}

void SceneLoader::Clear() {
    m_loads.clear();
}

}  // namespace detail

void AsyncOperation::SetAllowSceneActivation(bool allow) {
    if (!m_state) {
        return;
    }
    // Only the change from held to allowed, made inside a frame, records the frame; allowing again
    // does not move it.
    if (allow && !m_state->allowActivation && Time::InFrame()) {
        m_state->allowedInFrame = Time::FrameCount();
    }
    m_state->allowActivation = allow;
}

namespace {
detail::SceneLoader* Loader() {
    detail::SceneWorld* world = detail::SceneWorld::Current();
    if (world == nullptr) {
        Log::Error("No engine runtime is running: scenes are unavailable");
        return nullptr;
    }
    return &world->Scenes();
}
}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    if (auto* loader = Loader()) {
        loader->Register(std::move(name), std::move(builder));
    }
}

bool SceneManager::IsRegistered(std::string_view name) {
    auto* loader = Loader();
    return loader != nullptr && loader->IsRegistered(name);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name) {
    auto* loader = Loader();
    return loader != nullptr ? loader->Load(name) : AsyncOperation{};
}

void SceneManager::LoadSceneNow(std::string_view name) {
    detail::SceneWorld* world = detail::SceneWorld::Current();
    if (world == nullptr) {
        Log::Error("No engine runtime is running: scenes are unavailable");
        return;
    }
    // Bypasses the queue: the scene is built before this returns, and pending loads stay queued.
    if (!world->Scenes().Activate(*world, name)) {
        Log::Error("Scene \"{}\" cannot be loaded: no such scene is registered", name);
    }
}

std::string SceneManager::ActiveSceneName() {
    auto* loader = Loader();
    return loader != nullptr ? loader->ActiveScene() : std::string{};
}

void SceneManager::SetLoadFrames(int frames) {
    if (auto* loader = Loader()) {
        loader->SetLoadFrames(frames);
    }
}

// A routine awaiting a scene load goes on once the load is done.
Routine::promise_type::SuspendUnless Routine::promise_type::await_transform(const AsyncOperation& op) {
    // An empty operation, as from an unregistered scene, counts as ready, so the routine goes on
    // instead of waiting forever.
    bool ready = !op || op.IsDone();
    if (!ready) {
        control->condition = [op] { return op.IsDone(); };
    }
    return {*control, detail::WaitKind::Until, ready};
}

}  // namespace engine
