/*
 * Resumes tasks through the main-thread queue and frees a task's frame when its last reference
 * goes. Promises join an intrusive list when created and leave it at their final suspension, so
 * AbandonAll finds there the ones that never ended.
 */
#include "engine/routines/task.h"

#include "engine/core/log.h"
#include "engine/routines/main_thread_queue.h"
#include "engine/routines/routine_context.h"

namespace engine::detail {

void ResumeOnMainThread(std::coroutine_handle<> handle) {
    const RoutineContext* context = RoutineContext::Current();
    // The coroutine then stays suspended; nothing here retries it.
    if (context == nullptr) {
        Log::Warning("A task cannot resume: no engine runtime is running");
        return;
    }
    context->mainQueue->Post([handle] { handle.resume(); });
}

TaskPromiseBase::TaskPromiseBase() {
    if (const RoutineContext* context = RoutineContext::Current()) {
        context->tasks->Add(*this);
    }
}

TaskPromiseBase::~TaskPromiseBase() {
    if (registry != nullptr) {
        registry->Remove(*this);
    }
}

void TaskPromiseBase::Release() {
    if (--refs == 0) {
        // The promise lives inside the frame, so no member may be touched after this.
        self.destroy();
    }
}

std::coroutine_handle<> TaskPromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<>) const noexcept {
    // This awaiter lies in the frame that Release may free, so the promise pointer and the
    // continuation are copied to locals first.
    TaskPromiseBase* p = promise;
    p->done = true;
    if (p->registry != nullptr) {
        p->registry->Remove(*p);
    }
    std::coroutine_handle<> next = p->continuation ? p->continuation : std::noop_coroutine();
    if (auto callback = std::move(p->onDone)) {
        callback();
    }
    p->Release();
    // The awaiting coroutine is resumed by returning its handle, which keeps a chain of finished
    // tasks from nesting calls.
    return next;
}

TaskRegistry::~TaskRegistry() {
    // Tasks still held by someone outlive the runtime: cut them loose.
    while (m_head != nullptr) {
        Remove(*m_head);
    }
}

void TaskRegistry::Add(TaskPromiseBase& p) {
    p.registry = this;
    p.prev = nullptr;
    p.next = m_head;
    if (m_head != nullptr) {
        m_head->prev = &p;
    }
    m_head = &p;
    ++m_count;
}

void TaskRegistry::Remove(TaskPromiseBase& p) {
    if (p.registry != this) {
        return;
    }
    if (p.prev != nullptr) {
        p.prev->next = p.next;
    } else {
        m_head = p.next;
    }
    if (p.next != nullptr) {
        p.next->prev = p.prev;
    }
    p.prev = p.next = nullptr;
    p.registry = nullptr;
    --m_count;
}

void TaskRegistry::AbandonAll() {
    // Freeing one frame may free the tasks it awaited, so look again from the start each time.
    for (;;) {
        TaskPromiseBase* p = m_head;
        // An abandoned task whose Task object still exists drops from 2 references to 1 and stays
        // listed, so the flag keeps it from being released twice.
        while (p != nullptr && p->abandoned) {
            p = p->next;
        }
        if (p == nullptr) {
            break;
        }
        p->abandoned = true;
        p->continuation = {};
        p->onDone = nullptr;
        p->Release();
    }
    // The tasks left are held by their Task objects; unlinked, they can be destroyed later without
    // reaching into this registry.
    while (m_head != nullptr) {
        Remove(*m_head);
    }
}

}  // namespace engine::detail
