/*
 * Passes a quit request to the current runtime, if there is one, and keeps the other switches in
 * process-wide atomics, which need no runtime and can be read or set from different threads.
 */
#include "engine/runtime/application.h"

#include <atomic>

#include "engine/runtime/runtime.h"

namespace engine {
namespace {
std::atomic<bool> g_runInBackground{false};
std::atomic<int> g_sleepTimeout{-2};  // the system's own setting
}  // namespace

void Application::Quit() {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->Quit();
    }
}

bool Application::RunInBackground() {
    return g_runInBackground.load();
}
void Application::SetRunInBackground(bool run) {
    g_runInBackground.store(run);
}
int Application::SleepTimeout() {
    return g_sleepTimeout.load();
}
void Application::SetSleepTimeout(int seconds) {
    g_sleepTimeout.store(seconds);
}

}  // namespace engine
