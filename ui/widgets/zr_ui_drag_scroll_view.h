#pragma once
// Put on a widget inside a scroll view (a list cell, a map): its presses, drags and wheel turns
// move the scroll view around it, found among its parents unless one is given. A drag first runs
// DragEventDelegate (the world map shows its mini map then).

#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch_listener.h"

namespace ui {

class ZrUIDragScrollView : public engine::Behaviour, public engine::TouchListener {
public:
    engine::Ref<engine::ScrollView> scrollView;
    std::function<void()> DragEventDelegate;
    // An older way to name the scroll view, moved into scrollView when enabled.
    engine::Ref<engine::ScrollView> draggablePanel;

    void FindScrollView();

    void OnPress(bool pressed) override;
    void OnDrag(const engine::DragInfo& drag) override;
    void OnScroll(float delta) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Ref<engine::ScrollView> mScroll;
    bool mAutoFind = false;
    bool mStarted = false;
    bool mPressed = false;
};

}  // namespace ui
