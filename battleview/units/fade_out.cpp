/*
 * Drives a skeleton's alpha from a coroutine's progress, and holds that coroutine so that it can
 * be cut short.
 */
#include "battleview/units/fade_out.h"

#include "battleview/units/skeleton_view.h"

namespace battleview {

void FadeOut::Start(SkeletonView* skeleton, float duration, std::function<void()> done) {
    Stop();
    engine::Ref<SkeletonView> target = skeleton;
    m_running = framework::SafeCoroutine::Progressive(
        duration, [this, target, done = std::move(done)](float progress) mutable {
            constexpr float kHold = 0.4f;
            if (progress >= kHold) {
                if (SkeletonView* shown = target.Get()) {
                    // Rescales the last 60 % of progress to a full fade: at 0.7 the alpha is 1 -
                    // 0.3 / 0.6 = 0.5.
                    shown->SetAlpha(1.0f - (progress - kHold) / (1.0f - kHold));
                }
            }
            if (progress >= 1.0f) {
                // Forgotten before the callback, which may give the view (and this fade) back.
                std::function<void()> callback = std::move(done);
                done = nullptr;
                // Cleared before the call, so the callback sees no running fade and can start a
                // new one here.
                m_running.reset();
                if (callback) {
                    callback();
                }
            }
        });
}

void FadeOut::Stop() {
    if (m_running) {
        m_running->Stop();
        m_running.reset();
    }
}

}  // namespace battleview
