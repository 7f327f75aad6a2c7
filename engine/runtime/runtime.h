#pragma once
// Runtime: the one live engine instance. It owns every scene object, runs the frame (lifecycle
// hooks, fixed steps, routines, the main-thread queue, deferred destruction, scene loads) and
// keeps the time. Creating one makes it current; destroying it tears everything down.
//
// Order inside one frame (Tick):
//   1. time advances (scaled delta = min(unscaled, 1/3) * time scale)
//   2. scene loads advance; an activated load replaces the scene's objects
//   3. Start of every behaviour enabled since the last frame
//   4. fixed steps of 0.02 s of scaled time: FixedUpdate, then routines waiting for the step
//   5. the main-thread queue is drained
//   6. Update
//   7. routines whose wait is over resume
//   8. LateUpdate
//   9. objects and components asked to be destroyed are destroyed

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Transform;

namespace detail {
class RoutineScheduler;
class MainThreadQueue;
class SceneLoader;
class TemplateRegistry;
class TaskRegistry;
class JobGroup;

struct TimeState {
    float unscaledDelta = 0.0f;
    float delta = 0.0f;
    float timeScale = 1.0f;
    double realtime = 0.0;
    double scaledTime = 0.0;
    double fixedTime = 0.0;
    uint64_t frameCount = 0;
    uint64_t fixedSteps = 0;
    bool inFixedStep = false;
    int targetFrameRate = -1;
};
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

    enum class LoopHook { BeforeFrame, AfterFrame };
    // Platform work around each frame of the real loop (events before, drawing after).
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
    detail::SceneLoader& Scenes() { return *m_scenes; }
    detail::TemplateRegistry& Templates() { return *m_templates; }
    detail::TaskRegistry& Tasks() { return *m_tasks; }
    detail::JobGroup& Jobs() { return *m_jobs; }

    // Every live object (in no particular order).
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return m_objects; }
    size_t ObjectCount() const { return m_objects.size(); }

    // While held, new objects and components get their Awake/OnEnable only when the last hold
    // ends, so a whole tree can be built before any of it wakes (templates, scenes).
    void HoldActivation();
    void ReleaseActivation();

    // Destroys at once every object not kept across scene loads (used by scene activation).
    void DestroySceneObjects();

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend class detail::RoutineScheduler;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);

    GameObject* CreateObject(std::string name, Transform* parent);
    void AttachComponent(GameObject& object, std::unique_ptr<Component> component);
    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);

    // Brings the hooks of an object's behaviours in line with its state.
    void SyncObject(GameObject& object);
    void SyncBehaviour(Behaviour& behaviour);
    // After an activity change: recompute active-in-hierarchy below the object and sync.
    void RefreshHierarchy(GameObject& object);
    void UpdateActiveFlags(GameObject& object, bool parentActive);
    void SyncSubtree(GameObject& object);

    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void CompactLists();

    void ProcessDestroyQueue();
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void FreeObject(GameObject& object);
    void TearDown();

    void RunStarts();
    void RunFixedSteps();

    detail::TimeState m_time;
    bool m_quitRequested = false;
    bool m_tearingDown = false;

    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Behaviour*> m_updateList;
    std::vector<Behaviour*> m_startList;
    bool m_listsDirty = false;

    std::vector<Ref<GameObject>> m_destroyObjects;
    std::vector<Ref<Component>> m_destroyComponents;

    int m_holdDepth = 0;
    std::vector<GameObject*> m_held;

    std::vector<std::function<void()>> m_beforeFrame;
    std::vector<std::function<void()>> m_afterFrame;

    std::unique_ptr<detail::JobGroup> m_jobs;
    std::unique_ptr<detail::MainThreadQueue> m_mainQueue;
    std::unique_ptr<detail::TaskRegistry> m_tasks;
    std::unique_ptr<detail::RoutineScheduler> m_routines;
    std::unique_ptr<detail::SceneLoader> m_scenes;
    std::unique_ptr<detail::TemplateRegistry> m_templates;
    Runtime* m_previous = nullptr;
    uint64_t m_id = 0;
};

// Destroys the object (with its children) or the component at the end of the current frame.
// Handles read as none from then on. None and repeated requests are ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace engine
