#include "engine/runtime/runtime.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/http/http_client.h"
#include "engine/platform/preferences.h"
#include "engine/routines/jobs.h"
#include "engine/routines/scheduler.h"
#include "engine/routines/task.h"
#include "engine/runtime/main_thread.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

std::atomic<Runtime*> g_current{nullptr};
std::atomic<uint64_t> g_nextId{1};

constexpr float kMaxDelta = 1.0f / 3.0f;
constexpr double kFixedStep = 0.02;
// Tolerance for deltas given as floats (0.02f is a hair below 0.02).
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

Runtime::Runtime()
    : m_jobs(std::make_unique<detail::JobGroup>()),
      m_mainQueue(std::make_unique<detail::MainThreadQueue>()),
      m_tasks(std::make_unique<detail::TaskRegistry>()),
      m_routines(std::make_unique<detail::RoutineScheduler>(*this)),
      m_scenes(std::make_unique<detail::SceneLoader>()),
      m_templates(std::make_unique<detail::TemplateRegistry>()) {
    m_id = g_nextId.fetch_add(1);
    m_previous = g_current.exchange(this);
    detail::MainThreadQueue::SetMainThread();
}

Runtime::~Runtime() {
    TearDown();
    g_current.store(m_previous);
}

Runtime* Runtime::Current() {
    return g_current.load(std::memory_order_acquire);
}

void Runtime::TearDown() {
    m_tearingDown = true;
    // Nothing may run on a worker or wait in the queue once objects start going away.
    m_jobs->Wait();
    m_scenes->Clear();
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
    while (!m_objects.empty()) {
        FreeObject(*m_objects.back());
    }
    m_jobs->Wait();
    m_mainQueue->Clear();
    m_tasks->AbandonAll();
    m_mainQueue->Clear();
}

// ----- frame ---------------------------------------------------------------------------------

void Runtime::Tick(float unscaledDelta) {
    if (unscaledDelta < 0.0f) {
        unscaledDelta = 0.0f;
    }
    m_time.frameCount++;
    m_time.unscaledDelta = unscaledDelta;
    m_time.realtime += unscaledDelta;
    m_time.delta = std::min(unscaledDelta, kMaxDelta) * m_time.timeScale;
    m_time.scaledTime += m_time.delta;

    m_scenes->Advance(*this);
    RunStarts();
    RunFixedSteps();
    // Finished web exchanges hand their answers over here, with the other main-thread work.
    HttpClient::Shared().Pump();
    m_mainQueue->Drain();

    const size_t updates = m_updateList.size();
    for (size_t i = 0; i < updates; ++i) {
        Behaviour* b = m_updateList[i];
        if (b != nullptr && b->m_started) {
            b->Update();
        }
    }
    CompactLists();

    m_routines->ResumeFrame();

    const size_t lates = m_updateList.size();
    for (size_t i = 0; i < lates; ++i) {
        Behaviour* b = m_updateList[i];
        if (b != nullptr && b->m_started) {
            b->LateUpdate();
        }
    }
    CompactLists();

    ProcessDestroyQueue();
}

void Runtime::RunStarts() {
    // Behaviours enabled by a Start are started in the same pass.
    for (size_t i = 0; i < m_startList.size(); ++i) {
        Behaviour* b = m_startList[i];
        if (b == nullptr) {
            continue;
        }
        m_startList[i] = nullptr;
        b->m_startIndex = -1;
        if (!b->m_started) {
            b->m_started = true;
            b->Start();
        }
    }
    m_startList.clear();
}

void Runtime::RunFixedSteps() {
    while (m_time.fixedTime + kFixedStep <= m_time.scaledTime + kTimeEpsilon) {
        m_time.fixedTime += kFixedStep;
        m_time.inFixedStep = true;
        const size_t count = m_updateList.size();
        for (size_t i = 0; i < count; ++i) {
            Behaviour* b = m_updateList[i];
            if (b != nullptr && b->m_started) {
                b->FixedUpdate();
            }
        }
        m_time.fixedSteps++;
        m_routines->ResumeFixedStep();
        m_time.inFixedStep = false;
        CompactLists();
    }
}

void Runtime::AddLoopHook(LoopHook when, std::function<void()> hook) {
    (when == LoopHook::BeforeFrame ? m_beforeFrame : m_afterFrame).push_back(std::move(hook));
}

int Runtime::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto next = last;
    while (!m_quitRequested) {
        for (auto& hook : m_beforeFrame) {
            hook();
        }
        auto now = Clock::now();
        float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        Tick(delta);
        for (auto& hook : m_afterFrame) {
            hook();
        }
        int rate = m_time.targetFrameRate > 0 ? m_time.targetFrameRate : 60;
        auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        next += period;
        now = Clock::now();
        if (next < now - period) {
            // Fell behind (a long frame): start counting again from now rather than racing.
            next = now;
        }
        std::this_thread::sleep_until(next);
    }
    NotifyApplicationQuit();
    return 0;
}

void Runtime::SetApplicationPause(bool paused) {
    const size_t count = m_updateList.size();
    for (size_t i = 0; i < count; ++i) {
        if (Behaviour* b = m_updateList[i]) {
            b->OnApplicationPause(paused);
        }
    }
    CompactLists();
}

void Runtime::NotifyApplicationQuit() {
    const size_t count = m_updateList.size();
    for (size_t i = 0; i < count; ++i) {
        if (Behaviour* b = m_updateList[i]) {
            b->OnApplicationQuit();
        }
    }
    CompactLists();
    // Behaviours may have stored preferences in their quit handlers: write them out last.
    Preferences::SaveIfOpen();
}

// ----- objects and components ----------------------------------------------------------------

GameObject* Runtime::CreateObject(std::string name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    raw->m_runtimeIndex = m_objects.size();
    m_objects.push_back(std::move(object));
    auto transform = std::make_unique<Transform>();
    raw->m_transform = transform.get();
    transform->m_gameObject = raw;
    raw->m_components.push_back(std::move(transform));
    if (parent != nullptr && parent->IsAlive()) {
        raw->m_transform->SetParent(parent, false);
    } else {
        raw->m_activeInHierarchy = raw->m_activeSelf;
    }
    return raw;
}

void Runtime::AttachComponent(GameObject& object, std::unique_ptr<Component> component) {
    component->m_gameObject = &object;
    Behaviour* b = component->AsBehaviour();
    object.m_components.push_back(std::move(component));
    if (b != nullptr) {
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

void Runtime::HoldActivation() {
    ++m_holdDepth;
}

void Runtime::ReleaseActivation() {
    if (m_holdDepth == 0 || --m_holdDepth > 0) {
        return;
    }
    // Objects were held in creation order, so parents wake before their children.
    for (size_t i = 0; i < m_held.size(); ++i) {
        GameObject* object = m_held[i];
        object->m_activationHeld = false;
        if (!object->m_destroyed) {
            SyncObject(*object);
        }
    }
    m_held.clear();
}

void Runtime::SyncObject(GameObject& object) {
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

void Runtime::SyncBehaviour(Behaviour& b) {
    GameObject& object = *b.m_gameObject;
    if (b.m_destroyed || m_holdDepth > 0) {
        return;
    }
    if (object.m_activeInHierarchy && !b.m_awoken && !b.m_destroyRequested) {
        b.m_awoken = true;
        b.Awake();
    }
    bool wanted = object.m_activeInHierarchy && b.m_enabled && !b.m_destroyed;
    if (wanted && !b.m_enabledState) {
        b.m_enabledState = true;
        Register(b);
        b.OnEnable();
    } else if (!wanted && b.m_enabledState) {
        b.m_enabledState = false;
        Unregister(b);
        b.OnDisable();
    }
    if (!object.m_activeInHierarchy && b.m_routines != nullptr) {
        m_routines->StopAll(b);
    }
}

void Runtime::UpdateActiveFlags(GameObject& object, bool parentActive) {
    object.m_activeInHierarchy = parentActive && object.m_activeSelf;
    for (Transform* child : object.m_transform->m_children) {
        UpdateActiveFlags(*child->m_gameObject, object.m_activeInHierarchy);
    }
}

void Runtime::SyncSubtree(GameObject& object) {
    SyncObject(object);
    // Hooks may reparent or destroy children; walk a copy.
    std::vector<Transform*> children = object.m_transform->m_children;
    for (Transform* child : children) {
        if (child->m_parent == object.m_transform && !child->m_destroyed) {
            SyncSubtree(*child->m_gameObject);
        }
    }
}

void Runtime::RefreshHierarchy(GameObject& object) {
    GameObject* parent = object.ParentObject();
    bool parentActive = parent == nullptr || parent->m_activeInHierarchy;
    bool before = object.m_activeInHierarchy;
    UpdateActiveFlags(object, parentActive);
    if (before != object.m_activeInHierarchy) {
        SyncSubtree(object);
    }
}

void Runtime::Register(Behaviour& b) {
    if (b.m_updateIndex < 0) {
        b.m_updateIndex = static_cast<int32_t>(m_updateList.size());
        m_updateList.push_back(&b);
    }
    if (!b.m_started && b.m_startIndex < 0) {
        b.m_startIndex = static_cast<int32_t>(m_startList.size());
        m_startList.push_back(&b);
    }
}

void Runtime::Unregister(Behaviour& b) {
    if (b.m_updateIndex >= 0) {
        m_updateList[static_cast<size_t>(b.m_updateIndex)] = nullptr;
        b.m_updateIndex = -1;
        m_listsDirty = true;
    }
    if (b.m_startIndex >= 0) {
        m_startList[static_cast<size_t>(b.m_startIndex)] = nullptr;
        b.m_startIndex = -1;
    }
}

void Runtime::CompactLists() {
    if (!m_listsDirty) {
        return;
    }
    m_listsDirty = false;
    size_t out = 0;
    for (size_t i = 0; i < m_updateList.size(); ++i) {
        if (Behaviour* b = m_updateList[i]) {
            b->m_updateIndex = static_cast<int32_t>(out);
            m_updateList[out++] = b;
        }
    }
    m_updateList.resize(out);
}

// ----- destruction ---------------------------------------------------------------------------

void Destroy(GameObject* object) {
    Runtime* runtime = Runtime::Current();
    if (object != nullptr && runtime != nullptr && object->IsAlive()) {
        runtime->RequestDestroy(*object);
    }
}

void Destroy(Component* component) {
    Runtime* runtime = Runtime::Current();
    if (component != nullptr && runtime != nullptr && component->IsAlive()) {
        runtime->RequestDestroy(*component);
    }
}

void Runtime::RequestDestroy(GameObject& object) {
    if (object.m_destroyRequested) {
        return;
    }
    object.m_destroyRequested = true;
    m_destroyObjects.emplace_back(&object);
}

void Runtime::RequestDestroy(Component& component) {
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

void Runtime::ProcessDestroyQueue() {
    // OnDestroy may ask for more destruction; keep going until nothing is left.
    while (!m_destroyObjects.empty() || !m_destroyComponents.empty()) {
        std::vector<Ref<Component>> components;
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

void Runtime::DestroyComponentNow(Component& component) {
    GameObject& object = *component.m_gameObject;
    if (Behaviour* b = component.AsBehaviour()) {
        b->m_destroyRequested = true;
        if (b->m_enabledState) {
            b->m_enabledState = false;
            Unregister(*b);
            b->OnDisable();
        }
        m_routines->StopAll(*b);
        if (b->m_awoken) {
            b->OnDestroy();
        }
        m_routines->StopAll(*b);
    }
    component.MarkDestroyed();
    auto it = std::find_if(object.m_components.begin(), object.m_components.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it != object.m_components.end()) {
        object.m_components.erase(it);
    }
}

namespace {
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.GetTransform()->Children()) {
        CollectSubtree(*child->gameObject(), out);
    }
}
}  // namespace

void Runtime::DestroyObjectNow(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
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
                m_routines->StopAll(*b);
            }
        }
    }
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            if (Behaviour* b = o->m_components[i]->AsBehaviour()) {
                if (b->m_awoken) {
                    b->m_awoken = false;
                    b->OnDestroy();
                }
                m_routines->StopAll(*b);
            }
        }
    }
    // Children added by OnDestroy go with their parent.
    subtree.clear();
    CollectSubtree(root, subtree);
    root.m_transform->DetachFromParent();
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            if (Behaviour* b = o->m_components[i]->AsBehaviour()) {
                Unregister(*b);
                m_routines->StopAll(*b);
            }
        }
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        FreeObject(**it);
    }
}

void Runtime::FreeObject(GameObject& object) {
    for (auto& c : object.m_components) {
        if (Behaviour* b = c->AsBehaviour()) {
            Unregister(*b);
            m_routines->StopAll(*b);
        }
        c->MarkDestroyed();
    }
    object.MarkDestroyed();
    for (Transform* child : object.m_transform->m_children) {
        child->m_parent = nullptr;
    }
    object.m_transform->m_children.clear();
    object.m_transform->DetachFromParent();
    size_t index = object.m_runtimeIndex;
    if (index + 1 != m_objects.size()) {
        std::swap(m_objects[index], m_objects.back());
        m_objects[index]->m_runtimeIndex = index;
    }
    m_objects.pop_back();
}

void Runtime::DestroySceneObjects() {
    std::vector<GameObject*> roots;
    for (auto& object : m_objects) {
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

}  // namespace engine
