#pragma once
// The village's decoration point bar: the points of every placed decoration against the points
// the next hero store needs, as "cur / need", a percentage and a bar, counted over 1 s when
// either changes; and the not-enough marker the hero store purchase popup shows while it is
// open with too few points. Refreshed every fixed step once prepared, and by the models through
// the village's port.

#include <cstdint>
#include <memory>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/time/safe_coroutine.h"
#include "ui/widgets/startup_object.h"

namespace screens {

class DecorationPointView : public ui::StartupObject {
public:
    static constexpr int kMinimumWidth = 26;

    float m_timeAccum = 0.0f;
    engine::Ref<engine::Label> DecoPoint;
    engine::Ref<engine::Label> Percentage;
    engine::Ref<engine::Widget> Frame;
    engine::Ref<engine::Widget> Progress;
    engine::Ref<engine::GameObject> NotEnoughPoint;

    static DecorationPointView* Instance() { return m_instance.Get(); }
    // Draws the bar (unless a count runs), and counts to the points and need of now when they
    // differ from those last counted to.
    static void UpdateView();
    static void SetNotEnoughPoint(bool visible);
    // A count is running.
    static bool IsAnimating() { return m_animate != nullptr && !m_animate->IsFinished(); }
    // The counts' start and target values forgotten, a running count stopped.
    static void Reset();

    // The bar under the parent at (x, y).
    static DecorationPointView* Build(engine::GameObject* parent, float x, float y);

protected:
    void Start() override { m_instance = this; }
    void OnDestroy() override;
    void FixedUpdate() override;
    engine::Routine prepare() override;

private:
    void updateView();
    // Labels, percentage and bar for shown points and need.
    void Draw(int32_t points, int32_t need, float ratio);
    void CountStep(float p, int32_t cur, int32_t need);

    static inline engine::Ref<DecorationPointView> m_instance;
    static inline std::shared_ptr<framework::SafeCoroutine> m_animate;
    static inline int32_t befDecoPoint = 0;
    static inline int32_t befNeedDeco = 0;
    static inline int32_t toDecoPoint = 0;
    static inline int32_t toNeedDeco = 0;
};

// The bobbing arrow that points at the decoration button: up and down between From and To once
// per two seconds of real time, also while game time stands still.
class DecoGuideArrow : public engine::Behaviour {
public:
    int32_t From = 0;
    int32_t To = 0;
    int32_t Duration = 0;

    // The local y at a real time.
    static float YAt(double realTime, int32_t from, int32_t to);

protected:
    void Start() override { m_trans = transform(); }
    void LateUpdate() override;

private:
    engine::Transform* m_trans = nullptr;
};

}  // namespace screens
