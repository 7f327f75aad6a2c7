#pragma once
// Application-wide switches of the current runtime.

namespace engine {

class Application {
public:
    // Asks the real loop to end after this frame (behaviours then hear OnApplicationQuit).
    static void Quit();
    static bool RunInBackground();
    static void SetRunInBackground(bool run);
    // The screen's sleep time-out in seconds; kNeverSleep keeps the screen awake.
    static constexpr int kNeverSleep = -1;
    static int SleepTimeout();
    static void SetSleepTimeout(int seconds);
};

}  // namespace engine
