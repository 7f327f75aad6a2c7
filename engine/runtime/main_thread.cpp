/*
 * Hands work to the current runtime's queue, or drops it with a warning when there is none, and
 * leaves the thread test to the queue class.
 */
#include "engine/runtime/main_thread.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace engine {

void MainThread::Post(std::function<void()> work) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        Log::Warning("Main-thread work dropped: no engine runtime is running");
        return;
    }
    runtime->MainQueue().Post(std::move(work));
}

bool MainThread::IsMainThread() {
    return detail::MainThreadQueue::IsMainThread();
}

}  // namespace engine
