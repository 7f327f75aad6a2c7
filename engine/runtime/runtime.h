#pragma once
// Runtime: the one live engine instance. It owns the scene's objects (its SceneWorld), the
// routines, tasks and workers, runs the frame (lifecycle hooks, fixed steps, routines, the
// main-thread queue, deferred destruction, scene loads) and keeps the time. Creating one makes
// it current; destroying it tears everything down.
//
// Order inside one frame (Tick):
//   1. time advances (scaled delta = min(unscaled, 1/3) * time scale)
//   2. scene loads advance; an activated load replaces the scene's objects
//   3. Start of every behaviour enabled since the last frame
//   4. fixed steps of 0.02 s of scaled time: FixedUpdate, then routines waiting for the step
//   5. the hooks registered before the main-thread queue run (the HTTP pump), then the queue is
//      drained
//   6. Update
//   7. routines whose wait is over resume
//   8. LateUpdate
//   9. objects and components asked to be destroyed are destroyed

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/routines/routine_context.h"
#include "engine/scene/scene_world.h"

namespace engine {

namespace detail {
class RoutineScheduler;
class MainThreadQueue;
class TaskRegistry;
class JobGroup;
}  // namespace detail

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The live runtime, or none.
    static Runtime* Current();
    // A number no other runtime of this process has had (state tied to one run keys on it).
    uint64_t Id() const { return m_id; }

    // One frame with the given unscaled delta in seconds (negative counts as 0).
    void Tick(float unscaledDelta);

    // Platform work around each frame of the real loop (events before, drawing after), and work
    // inside every frame, Tick's too, after the fixed steps and before the main-thread queue
    // (the shared HTTP client hands finished exchanges over there).
    enum class LoopHook { BeforeFrame, AfterFrame, BeforeMainQueue };
    void AddLoopHook(LoopHook when, std::function<void()> hook);
    // Runs frames from the clock, at most the target frame rate (60 when unset), until Quit is
    // asked; then tells every behaviour the application quits. Gives the exit code (0).
    int Run();
    void Quit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }
    // Tells every active behaviour that the application was paused or resumed.
    void SetApplicationPause(bool paused);
    // Tells every active behaviour that the application quits (Run does this itself).
    void NotifyApplicationQuit();

    detail::TimeState& TimeState() { return m_time; }
    detail::RoutineScheduler& Routines() { return *m_routines; }
    detail::MainThreadQueue& MainQueue() { return *m_mainQueue; }
    detail::SceneLoader& Scenes() { return m_world->Scenes(); }
    detail::TemplateRegistry& Templates() { return m_world->Templates(); }
    detail::TaskRegistry& Tasks() { return *m_tasks; }
    detail::JobGroup& Jobs() { return *m_jobs; }

    // Every live object (in no particular order).
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return m_world->Objects(); }
    size_t ObjectCount() const { return m_world->Objects().size(); }

    // While held, new objects and components get their Awake/OnEnable only when the last hold
    // ends, so a whole tree can be built before any of it wakes (templates, scenes).
    void HoldActivation() { m_world->HoldActivation(); }
    void ReleaseActivation() { m_world->ReleaseActivation(); }

    // Destroys at once every object not kept across scene loads (used by scene activation).
    void DestroySceneObjects() { m_world->DestroySceneObjects(); }

private:
    void TearDown();
    void RunFixedSteps();
    // Puts this runtime's clock, routines and world in place, or those of the one before it.
    void MakeCurrent(Runtime* runtime);

    detail::TimeState m_time;
    bool m_quitRequested = false;

    std::vector<std::function<void()>> m_beforeFrame;
    std::vector<std::function<void()>> m_afterFrame;
    std::vector<std::function<void()>> m_beforeMainQueue;

    std::unique_ptr<detail::JobGroup> m_jobs;
    std::unique_ptr<detail::MainThreadQueue> m_mainQueue;
    std::unique_ptr<detail::TaskRegistry> m_tasks;
    std::unique_ptr<detail::RoutineScheduler> m_routines;
    std::unique_ptr<detail::SceneWorld> m_world;
    detail::RoutineContext m_context;
    Runtime* m_previous = nullptr;
    uint64_t m_id = 0;
};

}  // namespace engine
