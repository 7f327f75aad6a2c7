/*
 * Keeps a registry of living views, starts their prepare routines and tells the loader when it may
 * go on. Awake enters a view and OnDestroy takes it out; the registry holds plain pointers, so a
 * subclass that overrides either must still call the base. PrepareAll starts the routines and the
 * clock, and AllPrepared is then asked repeatedly until it gives true.
 */
#include "ui/widgets/startup_object.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace ui {

void StartupObject::Awake() {
    m_bIsPrepared = false;
    m_viewId = viewIdIndex++;
    activeViewList.emplace(m_viewId, this);
}

void StartupObject::OnDestroy() {
    activeViewList.erase(m_viewId);
}

void StartupObject::ResetRegistry() {
    activeViewList.clear();
    viewIdIndex = 0;
    m_bInitialPrepareFinished = false;
    s_waitStarted = -1.0;
}

void StartupObject::PrepareAll() {
    if (m_bInitialPrepareFinished) {
        return;
    }
    s_waitStarted = engine::Time::RealtimeSinceStartup();
    // A prepare routine may create or destroy views; start those registered now, in id order.
    std::map<int32_t, StartupObject*> views = activeViewList;
    for (const auto& [id, view] : views) {
        // The copied list may still point to a view destroyed by an earlier routine, so the id is
        // looked up before the pointer is used.
        if (activeViewList.contains(id) && view->gameObject()->ActiveInHierarchy()) {
            view->StartRoutine(view->prepare());
        }
    }
}

bool StartupObject::AllPrepared() {
    // A negative time means the clock has not started.
    if (s_waitStarted < 0) {
        s_waitStarted = engine::Time::RealtimeSinceStartup();
    }
    bool waiting = false;
    for (const auto& entry : activeViewList) {
        waiting = waiting || !entry.second->m_bIsPrepared;
    }
    if (waiting) {
        // With the wait begun at 100 s, a missing view gives false at 114.9 s; from 115 s on it is
        // logged and the start goes ahead.
        if (engine::Time::RealtimeSinceStartup() - s_waitStarted < kPrepareTimeLimit) {
            return false;
        }
        for (const auto& [id, view] : activeViewList) {
            if (!view->m_bIsPrepared && !view->m_bReported) {
                // Keeps a further call from logging the same view again.
                view->m_bReported = true;
                engine::Log::Error(
                    "start-up view {} (id {}) did not prepare within {} s; starting without it",
                    view->gameObject()->Name(), id, kPrepareTimeLimit);
            }
        }
    }
    // Set after a timeout as well; from then on PrepareAll does nothing.
    m_bInitialPrepareFinished = true;
    return true;
}

}  // namespace ui
