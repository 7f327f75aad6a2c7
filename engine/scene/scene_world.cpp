/*
 * Owns the live objects and drives their behaviours from creation through Awake, Start and the
 * frame passes to destruction. Changes of activity meet in SyncBehaviour, which compares what a
 * behaviour should be with what was last recorded, calls the hooks in between and puts it on the
 * update and start lists or takes it off. Hooks may change the world during a pass, so loops go by
 * index and Unregister leaves holes instead of erasing. While activation is held, objects collect
 * in m_held and are synced by the last release. Destroy only queues a request, which
 * ProcessDestroyQueue carries out.
 */
#include "engine/scene/scene_world.h"

#include <algorithm>
#include <atomic>

#include "engine/core/log.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/behaviour.h"

namespace engine {
namespace detail {
namespace {
// The release store in SetCurrent pairs with the acquire load in Current, so a thread that reads
// the pointer also sees what was written before it was set.
std::atomic<SceneWorld*> g_current{nullptr};

// Calls the hook on each behaviour listed when the pass began; those a hook adds wait for the
// next pass, and those it takes off (left as holes until the lists are compacted) are skipped.
template <typename Hook>
void EachListed(const std::vector<Behaviour*>& list, const Hook& hook) {
    // A hook can make the list grow and move its storage, which an iterator would not survive.
    // With three entries at the start, a fourth added by a hook is past the count and is not
    // visited.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        if (Behaviour* b = list[i]) {
            hook(*b);
        }
    }
}
}  // namespace

SceneWorld::SceneWorld(RoutineScheduler& routines) : m_routines(routines) {}

SceneWorld::~SceneWorld() = default;

SceneWorld* SceneWorld::Current() {
    return g_current.load(std::memory_order_acquire);
}

void SceneWorld::SetCurrent(SceneWorld* world) {
    g_current.store(world, std::memory_order_release);
}

// ----- objects and components ----------------------------------------------------------------

GameObject* SceneWorld::CreateObject(std::string name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    // FreeObject uses this index to find the object's slot without a search.
    raw->m_runtimeIndex = m_objects.size();
    m_objects.push_back(std::move(object));
    auto transform = std::make_unique<Transform>();
    raw->m_transform = transform.get();
    transform->m_gameObject = raw;
    raw->m_components.push_back(std::move(transform));
    ++raw->m_componentsVersion;
    // SetParent ends in RefreshHierarchy, which works out the active flag from the parent. A root
    // has no parent to ask, so it takes its own flag; an object given a parent that is no longer
    // alive becomes a root too.
    if (parent != nullptr && parent->IsAlive()) {
        raw->m_transform->SetParent(parent, false);
    } else {
        raw->m_activeInHierarchy = raw->m_activeSelf;
    }
    return raw;
}

void SceneWorld::AttachComponent(GameObject& object, std::unique_ptr<Component> component) {
    component->m_gameObject = &object;
    // Taken before the move below, which leaves the unique_ptr empty.
    Behaviour* b = component->AsBehaviour();
    object.m_components.push_back(std::move(component));
    ++object.m_componentsVersion;
    if (b != nullptr) {
        // The object is queued rather than the behaviour. m_activationHeld keeps it in m_held
        // once, even if it gains five behaviours during the hold.
        if (m_holdDepth > 0) {
            if (!object.m_activationHeld) {
                object.m_activationHeld = true;
                m_held.push_back(&object);
            }
        } else {
            SyncBehaviour(*b);
        }
    }
}

void SceneWorld::HoldActivation() {
    ++m_holdDepth;
}

void SceneWorld::ReleaseActivation() {
    // Holds nest: with depth 2 the first release only lowers it to 1, and the second reaches 0 and
    // wakes the objects. A release without a hold does nothing.
    if (m_holdDepth == 0 || --m_holdDepth > 0) {
        return;
    }
    // Objects were held in creation order, so parents wake before their children.
    for (size_t i = 0; i < m_held.size(); ++i) {
        GameObject* object = m_held[i];
        // A hook called from here may hold and release again. That inner release goes through the
        // whole list and clears it, which ends this loop as well; objects synced twice get no
        // second hook, because SyncBehaviour acts only on differences.
        object->m_activationHeld = false;
        if (!object->m_destroyed) {
            SyncObject(*object);
        }
    }
    m_held.clear();
}

void SceneWorld::SyncObject(GameObject& object) {
    if (m_holdDepth > 0) {
        if (!object.m_activationHeld) {
            object.m_activationHeld = true;
            m_held.push_back(&object);
        }
        return;
    }
    // Hooks may add components; index so that the vector may grow.
    for (size_t i = 0; i < object.m_components.size(); ++i) {
        if (Behaviour* b = object.m_components[i]->AsBehaviour()) {
            SyncBehaviour(*b);
        }
    }
}

// Can be called repeatedly, since each hook runs only when the recorded state differs from the
// wanted one. Awake needs just an active object, OnEnable an enabled behaviour as well: a disabled
// behaviour on an active object gets Awake now and OnEnable when it is switched on. Each flag is
// set before its hook, so a nested call does not run the same hook twice.
void SceneWorld::SyncBehaviour(Behaviour& b) {
    GameObject& object = *b.m_gameObject;
    if (b.m_destroyed || m_holdDepth > 0) {
        return;
    }
    if (object.m_activeInHierarchy && !b.m_awoken && !b.m_destroyRequested) {
        b.m_awoken = true;
        b.Awake();
    }
    // Worked out after Awake, which may have disabled the behaviour or deactivated its object.
    bool wanted = object.m_activeInHierarchy && b.m_enabled && !b.m_destroyed;
    if (wanted && !b.m_enabledState) {
        b.m_enabledState = true;
        // Listed before OnEnable, so that a behaviour switching itself off in that hook has
        // entries for Unregister to remove.
        Register(b);
        b.OnEnable();
    } else if (!wanted && b.m_enabledState) {
        b.m_enabledState = false;
        Unregister(b);
        b.OnDisable();
    }
    // Routines stop when the object becomes inactive; disabling just the behaviour leaves them
    // running.
    if (!object.m_activeInHierarchy && b.HostsRoutines()) {
        m_routines.StopAll(b);
    }
}

// Runs no hooks, so the whole subtree has its final flags before SyncSubtree calls the first one.
void SceneWorld::UpdateActiveFlags(GameObject& object, bool parentActive) {
    object.m_activeInHierarchy = parentActive && object.m_activeSelf;
    for (Transform* child : object.m_transform->m_children) {
        UpdateActiveFlags(*child->m_gameObject, object.m_activeInHierarchy);
    }
}

void SceneWorld::SyncSubtree(GameObject& object) {
    SyncObject(object);
    // Hooks may reparent or destroy children; walk a copy, kept on the shared stack (deeper
    // calls push theirs above it and take them off again).
    const size_t begin = m_syncStack.size();
    const std::vector<Transform*>& children = object.m_transform->m_children;
    m_syncStack.insert(m_syncStack.end(), children.begin(), children.end());
    const size_t end = m_syncStack.size();
    // Deeper calls may move the stack's storage, so entries are read by index. Those calls cut the
    // stack back to where they found it, which leaves this level's range intact.
    for (size_t i = begin; i < end; ++i) {
        Transform* child = m_syncStack[i];
        if (child->m_parent == object.m_transform && !child->m_destroyed) {
            SyncSubtree(*child->m_gameObject);
        }
    }
    m_syncStack.resize(begin);
}

void SceneWorld::RefreshHierarchy(GameObject& object) {
    GameObject* parent = object.ParentObject();
    bool parentActive = parent == nullptr || parent->m_activeInHierarchy;
    bool before = object.m_activeInHierarchy;
    UpdateActiveFlags(object, parentActive);
    // If the object's own flag did not change, no flag below it did either, and the walk is
    // skipped. Switching off an object under an inactive parent goes from false to false and calls
    // nothing.
    if (before != object.m_activeInHierarchy) {
        SyncSubtree(object);
    }
}

// An index of -1 means not listed, which prevents double entries. A behaviour disabled before its
// Start loses its place in the start list and gets a new one when next enabled; once started, it
// joins only the update list.
void SceneWorld::Register(Behaviour& b) {
    if (b.m_updateIndex < 0) {
        b.m_updateIndex = static_cast<int32_t>(m_updateList.size());
        m_updateList.push_back(&b);
    }
    if (!b.m_started && b.m_startIndex < 0) {
        b.m_startIndex = static_cast<int32_t>(m_startList.size());
        m_startList.push_back(&b);
    }
}

void SceneWorld::Unregister(Behaviour& b) {
    if (b.m_updateIndex >= 0) {
        // The hole keeps the other entries' stored indices valid and lets a running pass continue.
        // Holes in the start list need no dirty flag, because RunStarts empties that list as a
        // whole.
        m_updateList[static_cast<size_t>(b.m_updateIndex)] = nullptr;
        b.m_updateIndex = -1;
        m_listsDirty = true;
    }
    if (b.m_startIndex >= 0) {
        m_startList[static_cast<size_t>(b.m_startIndex)] = nullptr;
        b.m_startIndex = -1;
    }
}

void SceneWorld::CompactLists() {
    if (!m_listsDirty) {
        return;
    }
    m_listsDirty = false;
    size_t out = 0;
    // Entries move forward in order and learn their new index: [A, hole, C] becomes [A, C], with C
    // going from 2 to 1. Indices shift here, so the frame passes call this only after their loop.
    for (size_t i = 0; i < m_updateList.size(); ++i) {
        if (Behaviour* b = m_updateList[i]) {
            b->m_updateIndex = static_cast<int32_t>(out);
            m_updateList[out++] = b;
        }
    }
    m_updateList.resize(out);
}

void SceneWorld::RequestDestroy(GameObject& object) {
    if (object.m_destroyRequested) {
        return;
    }
    object.m_destroyRequested = true;
    // Queued as a Ref because the object may be gone before its turn, for instance along with its
    // parent; Get then gives null and the entry is skipped.
    m_destroyObjects.emplace_back(&object);
}

void SceneWorld::RequestDestroy(Component& component) {
    // The rest of the world reads m_transform without a check, so an object must keep it for as
    // long as it exists.
    if (&component == component.m_gameObject->m_transform) {
        Log::Error("Destroying the transform of \"{}\" is not allowed; destroy the object instead",
                   component.Name());
        return;
    }
    if (component.m_destroyRequested) {
        return;
    }
    component.m_destroyRequested = true;
    m_destroyComponents.emplace_back(&component);
}

void SceneWorld::ProcessDestroyQueue() {
    // OnDestroy may ask for more destruction; keep going until nothing is left.
    while (!m_destroyObjects.empty() || !m_destroyComponents.empty()) {
        std::vector<Ref<Component>> components;
        // Swapping leaves the member queue empty for requests made by the hooks, which the outer
        // loop picks up on its next round.
        components.swap(m_destroyComponents);
        for (const auto& ref : components) {
            // A component whose object also goes is destroyed with it.
            Component* c = ref.Get();
            if (c != nullptr && !c->m_gameObject->m_destroyRequested) {
                DestroyComponentNow(*c);
            }
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(m_destroyObjects);
        for (const auto& ref : objects) {
            if (GameObject* o = ref.Get()) {
                DestroyObjectNow(*o);
            }
        }
    }
}

void SceneWorld::DestroyComponentNow(Component& component) {
    GameObject& object = *component.m_gameObject;
    if (Behaviour* b = component.AsBehaviour()) {
        // Set ahead of the hooks, so that a sync during OnDisable cannot wake the behaviour.
        b->m_destroyRequested = true;
        if (b->m_enabledState) {
            b->m_enabledState = false;
            Unregister(*b);
            b->OnDisable();
        }
        m_routines.StopAll(*b);
        // A behaviour that never woke gets no OnDestroy. Routines are stopped on both sides of the
        // hook, as it may start new ones.
        if (b->m_awoken) {
            b->OnDestroy();
        }
        m_routines.StopAll(*b);
    }
    component.MarkDestroyed();
    // Searched for only now, because the hooks may have added or removed components and shifted
    // the positions. The erase frees the component.
    auto it = std::find_if(object.m_components.begin(), object.m_components.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it != object.m_components.end()) {
        object.m_components.erase(it);
        ++object.m_componentsVersion;
    }
}

namespace {
// Lists each parent ahead of its children; read backwards, the list gives children first.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.GetTransform()->Children()) {
        CollectSubtree(*child->gameObject(), out);
    }
}
}  // namespace

void SceneWorld::DestroyObjectNow(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // The whole subtree is marked before any hook runs. From then on a sync can neither wake nor
    // enable anything in it, and Destroy requests for its members return early.
    for (GameObject* o : subtree) {
        o->m_destroyRequested = true;
        o->m_activeInHierarchy = false;
        for (auto& c : o->m_components) {
            c->m_destroyRequested = true;
        }
    }
    // Everything is disabled first, then destroyed, parents before children.
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            if (Behaviour* b = o->m_components[i]->AsBehaviour()) {
                b->m_destroyRequested = true;
                if (b->m_enabledState) {
                    b->m_enabledState = false;
                    Unregister(*b);
                    b->OnDisable();
                }
                m_routines.StopAll(*b);
            }
        }
    }
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            if (Behaviour* b = o->m_components[i]->AsBehaviour()) {
                if (b->m_awoken) {
                    // Cleared before the hook, so that OnDestroy cannot run a second time.
                    b->m_awoken = false;
                    b->OnDestroy();
                }
                m_routines.StopAll(*b);
            }
        }
    }
    // Children added by OnDestroy go with their parent.
    subtree.clear();
    // Objects and components added by the hooks missed the loops above. They are taken off the
    // lists and lose their routines before any memory is freed.
    CollectSubtree(root, subtree);
    root.m_transform->DetachFromParent();
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            if (Behaviour* b = o->m_components[i]->AsBehaviour()) {
                Unregister(*b);
                m_routines.StopAll(*b);
            }
        }
    }
    // Children go first, so each one detaches from a parent that still exists.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        FreeObject(**it);
    }
}

void SceneWorld::FreeObject(GameObject& object) {
    for (auto& c : object.m_components) {
        if (Behaviour* b = c->AsBehaviour()) {
            Unregister(*b);
            m_routines.StopAll(*b);
        }
        c->MarkDestroyed();
    }
    object.MarkDestroyed();
    // Children still attached become roots instead of keeping a pointer to a freed parent.
    for (Transform* child : object.m_transform->m_children) {
        child->m_parent = nullptr;
    }
    object.m_transform->m_children.clear();
    object.m_transform->DetachFromParent();
    size_t index = object.m_runtimeIndex;
    // The last object fills the gap, so removal takes constant time but changes the order. Freeing
    // index 1 of five moves the object at 4 to slot 1 and updates its index; the last object needs
    // no swap.
    if (index + 1 != m_objects.size()) {
        std::swap(m_objects[index], m_objects.back());
        m_objects[index]->m_runtimeIndex = index;
    }
    m_objects.pop_back();
}

void SceneWorld::DestroySceneObjects() {
    std::vector<GameObject*> roots;
    for (auto& object : m_objects) {
        // Only the root's flag counts: a child marked to be kept still goes with an unmarked root.
        // Roots are collected first because freeing reorders m_objects.
        if (object->ParentObject() == nullptr && !object->m_keepAcrossLoads) {
            roots.push_back(object.get());
        }
    }
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& ref : refs) {
        if (GameObject* o = ref.Get()) {
            DestroyObjectNow(*o);
        }
    }
}

void SceneWorld::RunStarts() {
    // Behaviours enabled by a Start are started in the same pass.
    for (size_t i = 0; i < m_startList.size(); ++i) {
        Behaviour* b = m_startList[i];
        if (b == nullptr) {
            continue;
        }
        // The entry is cleared before Start, so a behaviour that disables itself there has no
        // start entry left for Unregister to touch.
        m_startList[i] = nullptr;
        b->m_startIndex = -1;
        if (!b->m_started) {
            b->m_started = true;
            b->Start();
        }
    }
    m_startList.clear();
}

void SceneWorld::DestroyAll() {
    std::vector<GameObject*> roots;
    for (auto& object : m_objects) {
        if (object->ParentObject() == nullptr) {
            roots.push_back(object.get());
        }
    }
    for (GameObject* root : roots) {
        if (!root->m_destroyed) {
            DestroyObjectNow(*root);
        }
    }
    // Roots created by hooks during the loop above were not in the snapshot and are freed here
    // without hooks.
    while (!m_objects.empty()) {
        FreeObject(*m_objects.back());
    }
}

// ----- the frame's hook passes ---------------------------------------------------------------

void SceneWorld::RunFixedUpdates() {
    EachListed(m_updateList, [](Behaviour& b) {
        // A behaviour enabled after RunStarts is already in the update list, but gets no update
        // until its Start has run. Holes made in this pass stay until a later pass compacts the
        // list.
        if (b.m_started) {
            b.FixedUpdate();
        }
    });
}

void SceneWorld::RunUpdates() {
    EachListed(m_updateList, [](Behaviour& b) {
        if (b.m_started) {
            b.Update();
        }
    });
    CompactLists();
}

void SceneWorld::RunLateUpdates() {
    EachListed(m_updateList, [](Behaviour& b) {
        if (b.m_started) {
            b.LateUpdate();
        }
    });
    CompactLists();
}

void SceneWorld::SetApplicationPause(bool paused) {
    // Unlike the update passes, this also reaches enabled behaviours that have not started yet.
    EachListed(m_updateList, [paused](Behaviour& b) { b.OnApplicationPause(paused); });
    CompactLists();
}

void SceneWorld::NotifyApplicationQuit() {
    EachListed(m_updateList, [](Behaviour& b) { b.OnApplicationQuit(); });
    CompactLists();
}

}  // namespace detail

// ----- destruction requests ------------------------------------------------------------------

void Destroy(GameObject* object) {
    detail::SceneWorld* world = detail::SceneWorld::Current();
    // Without a current world the request is dropped. Otherwise the object stays in place until
    // the queue is processed.
    if (object != nullptr && world != nullptr && object->IsAlive()) {
        world->RequestDestroy(*object);
    }
}

void Destroy(Component* component) {
    detail::SceneWorld* world = detail::SceneWorld::Current();
    if (component != nullptr && world != nullptr && component->IsAlive()) {
        world->RequestDestroy(*component);
    }
}

}  // namespace engine
