#pragma once
// Work for the main thread: posted from any thread, it runs at one fixed point of the next frame
// (after the fixed steps, before Update).

#include <functional>

#include "engine/routines/main_thread_queue.h"

namespace engine {

class MainThread {
public:
    // Queues the work on the current runtime; dropped (with a warning) when none is running.
    static void Post(std::function<void()> work);
    // True on the thread that created the current runtime.
    static bool IsMainThread();
};

}  // namespace engine
