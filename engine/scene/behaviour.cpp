#include "engine/scene/behaviour.h"

#include "engine/routines/scheduler.h"
#include "engine/runtime/runtime.h"

namespace engine {

Behaviour::~Behaviour() {
    if (Runtime* runtime = Runtime::Current(); runtime != nullptr && m_routines != nullptr) {
        runtime->Routines().StopAll(*this);
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    if (Runtime* runtime = Runtime::Current(); runtime != nullptr && gameObject() != nullptr) {
        runtime->SyncBehaviour(*this);
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return m_enabled && gameObject() != nullptr && gameObject()->ActiveInHierarchy() && !m_destroyed;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr || gameObject() == nullptr) {
        return {};
    }
    if (!gameObject()->ActiveInHierarchy() || m_destroyed) {
        Log::Error("Routine not started: the object \"{}\" is inactive", Name());
        return {};
    }
    return runtime->Routines().Start(*this, routine.Take());
}

void Behaviour::StopRoutine(const RoutineHandle& routine) {
    if (Runtime* runtime = Runtime::Current(); runtime != nullptr && routine.Control()) {
        if (routine.Control()->host == this) {
            runtime->Routines().Stop(*routine.Control());
        }
    }
}

void Behaviour::StopAllRoutines() {
    if (Runtime* runtime = Runtime::Current(); runtime != nullptr && m_routines != nullptr) {
        runtime->Routines().StopAll(*this);
    }
}

}  // namespace engine
