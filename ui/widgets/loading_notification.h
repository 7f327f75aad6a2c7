#pragma once
// The busy indicator shown while the game waits for a server. Shows are counted: the indicator
// appears with the first and goes with the last Close, and in any case 5 s of real time after it
// appeared (then every open show is forgotten), so a request whose answer never comes cannot
// leave it up.

#include <cstdint>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/tween.h"

namespace ui {

class LoadingNotification : public engine::Behaviour {
public:
    static constexpr double kLongestShow = 5.0;

    engine::Ref<engine::Tweener> Tween;
    engine::Ref<engine::GameObject> BG;

    static LoadingNotification* Instance() { return m_instance.Get(); }
    static void Show();
    static void Close();
    static bool IsShown();
    static int32_t ShowingStack() { return m_bShowingStack; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine waitForClose();
    void Hide();

    static inline engine::Ref<LoadingNotification> m_instance;
    static inline int32_t m_bShowingStack = 0;
    static inline double startTime = 0.0;
};

}  // namespace ui
