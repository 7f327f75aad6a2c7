#pragma once
// The first world map's mini map: it fades in while the map is dragged or still coasting and
// fades out 0.3 s of real time after the map came to rest; its rectangle marks the part of the
// whole map the screen shows.

#include "engine/core/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/panel.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "ui/widgets/zr_ui_drag_scroll_view.h"

namespace screens {

class WorldMiniMap : public engine::Behaviour {
public:
    static constexpr double kHideAfterSeconds = 0.3;
    // Under the mini map's own pictures.
    static constexpr float kRectZ = -10.0f;

    engine::Ref<engine::Panel> Screen;
    engine::Ref<engine::Widget> WholeWorld;
    engine::Ref<engine::Transform> ScrollObject;
    engine::Ref<engine::Widget> MinimapArea;
    engine::Ref<engine::Widget> MinimapRect;
    engine::Ref<ui::ZrUIDragScrollView> DragScrollView;
    // The map's scroll position over half the whole map's size.
    engine::Vector3 WorldPos;
    engine::Ref<engine::TweenAlpha> Alpha;

    bool IsShowing() const { return m_bIsShowing; }
    // Fades in unless shown, and counts the rest from now.
    void OnDragMap();
    // Sizes and places the rectangle over the visible part.
    void UpdateRect();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool m_bIsShowing = false;
    double movedTime = 0.0;
};

}  // namespace screens
