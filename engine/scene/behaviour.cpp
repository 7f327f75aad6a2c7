/*
 * Ties a script component to the runtime current at the time of each call. Enabled changes go to
 * its scene world, routine calls to its scheduler. Both are looked up afresh and may be absent, in
 * which case SetEnabled only stores the flag and the routine calls do nothing.
 */
#include "engine/scene/behaviour.h"

#include "engine/routines/routine_context.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/scene_world.h"

namespace engine {
namespace {
detail::RoutineScheduler* Routines() {
    const detail::RoutineContext* context = detail::RoutineContext::Current();
    return context != nullptr ? context->routines : nullptr;
}
}  // namespace

// Stops routines still hosted here, so the scheduler is not left running them for a host that is
// gone.
Behaviour::~Behaviour() {
    if (detail::RoutineScheduler* routines = Routines(); routines != nullptr && HostsRoutines()) {
        routines->StopAll(*this);
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (m_enabled == enabled) {
        return;
    }
    // Stored before the sync, because the world is handed only the behaviour and not the new
    // value.
    m_enabled = enabled;
    if (detail::SceneWorld* world = detail::SceneWorld::Current();
        world != nullptr && gameObject() != nullptr) {
        world->SyncBehaviour(*this);
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return m_enabled && gameObject() != nullptr && gameObject()->ActiveInHierarchy() && !m_destroyed;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    detail::RoutineScheduler* routines = Routines();
    if (routines == nullptr || gameObject() == nullptr) {
        return {};
    }
    if (!gameObject()->ActiveInHierarchy() || m_destroyed) {
        Log::Error("Routine not started: the object \"{}\" is inactive", Name());
        return {};
    }
    return routines->Start(*this, routine.Take());
}

void Behaviour::StopRoutine(const RoutineHandle& routine) {
    if (detail::RoutineScheduler* routines = Routines(); routines != nullptr && routine.Control()) {
        // A handle to a routine of another host is ignored.
        if (routine.Control()->host == this) {
            routines->Stop(*routine.Control());
        }
    }
}

void Behaviour::StopAllRoutines() {
    if (detail::RoutineScheduler* routines = Routines(); routines != nullptr && HostsRoutines()) {
        routines->StopAll(*this);
    }
}

}  // namespace engine
