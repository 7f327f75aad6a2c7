#pragma once
// The live objects of the running engine and their lifecycle: creation, the hooks' activation
// (Awake, OnEnable/OnDisable, Start), the per-frame hook passes, deferred destruction, the scene
// registry and the object templates. The runtime owns one and puts it in place while it lives;
// the frame loop decides when each pass runs.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/templates.h"

namespace engine {

class Behaviour;

namespace detail {

class RoutineScheduler;

class SceneWorld {
public:
    // Routines of a behaviour end with it on the given scheduler.
    explicit SceneWorld(RoutineScheduler& routines);
    ~SceneWorld();
    SceneWorld(const SceneWorld&) = delete;
    SceneWorld& operator=(const SceneWorld&) = delete;

    // The live runtime's world, or none.
    static SceneWorld* Current();
    static void SetCurrent(SceneWorld* world);

    // Every live object (in no particular order).
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return m_objects; }
    SceneLoader& Scenes() { return m_scenes; }
    TemplateRegistry& Templates() { return m_templates; }

    GameObject* CreateObject(std::string name, Transform* parent);
    void AttachComponent(GameObject& object, std::unique_ptr<Component> component);
    // While held, new objects and components get their Awake/OnEnable only when the last hold
    // ends, so a whole tree can be built before any of it wakes (templates, scenes).
    void HoldActivation();
    void ReleaseActivation();
    // Brings the hooks of a behaviour in line with its state.
    void SyncBehaviour(Behaviour& behaviour);
    // After an activity change: recompute active-in-hierarchy below the object and sync.
    void RefreshHierarchy(GameObject& object);

    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    // Destroys what was asked for; what OnDestroy asks for goes too.
    void ProcessDestroyQueue();
    // Destroys at once every object not kept across scene loads (used by scene activation).
    void DestroySceneObjects();
    // Destroys every object at once (the runtime's end).
    void DestroyAll();

    // The hook passes of one frame, in the order the frame loop calls them.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void CompactLists();
    void SetApplicationPause(bool paused);
    void NotifyApplicationQuit();

private:
    void SyncObject(GameObject& object);
    void UpdateActiveFlags(GameObject& object, bool parentActive);
    void SyncSubtree(GameObject& object);
    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void FreeObject(GameObject& object);

    RoutineScheduler& m_routines;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Behaviour*> m_updateList;
    std::vector<Behaviour*> m_startList;
    bool m_listsDirty = false;

    std::vector<Ref<GameObject>> m_destroyObjects;
    std::vector<Ref<Component>> m_destroyComponents;

    int m_holdDepth = 0;
    std::vector<GameObject*> m_held;
    // The children being walked by SyncSubtree at every depth, kept so a warm frame allocates
    // nothing when objects are switched on and off.
    std::vector<Transform*> m_syncStack;

    SceneLoader m_scenes;
    TemplateRegistry m_templates;
};

}  // namespace detail
}  // namespace engine
