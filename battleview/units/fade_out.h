#pragma once
// The fade of a unit leaving the screen: over `duration` seconds of scaled time, counted on the
// director from the next frame on, the skeleton keeps its alpha for the first 40 % and then
// fades to 0; at the end the callback runs once. Starting another fade, Stop, or the owner going
// away ends the running one without its callback.

#include <functional>
#include <memory>

#include "framework/time/safe_coroutine.h"

namespace battleview {

class SkeletonView;

class FadeOut {
public:
    FadeOut() = default;
    FadeOut(const FadeOut&) = delete;
    FadeOut& operator=(const FadeOut&) = delete;
    ~FadeOut() { Stop(); }

    void Start(SkeletonView* skeleton, float duration, std::function<void()> done);
    void Stop();
    bool IsRunning() const { return m_running != nullptr; }

private:
    std::shared_ptr<framework::SafeCoroutine> m_running;
};

}  // namespace battleview
