/*
 * Sizes a widget to the largest Width:Height rectangle that fits in the parent panel. It runs once
 * from Awake, so a later change of the panel needs another MakeFit.
 */
#include "ui/widgets/ratio_scaler.h"

#include <cmath>

namespace ui {

void RatioScaler::MakeFit() {
    engine::Panel* panel = ParentPanel.Get();
    engine::Widget* widget = Widget.Get();
    if (panel == nullptr || widget == nullptr || Height == 0) {
        return;
    }
    const auto corners = panel->WorldCorners();
    const engine::Transform* t = widget->transform()->Parent();
    // Opposite corners are taken into the space of the widget's parent, where its dimensions
    // count; without a parent, world units serve.
    const engine::Vector3 low = t != nullptr ? t->InverseTransformPoint(corners[0]) : corners[0];
    const engine::Vector3 high = t != nullptr ? t->InverseTransformPoint(corners[2]) : corners[2];
    const float panelWidth = std::fabs(high.x - low.x);
    const float panelHeight = std::fabs(high.y - low.y);
    if (panelHeight <= 0) {
        return;
    }
    const float aspect = static_cast<float>(Width) / static_cast<float>(Height);
    // Freed first, so that a ratio kept from before cannot alter the new dimensions.
    widget->keepAspectRatio = engine::KeepAspect::Free;
    // At 16:9 a 1600 by 1200 panel limits the width and gives 1600 by 900; a 2000 by 900 panel
    // limits the height and also gives 1600 by 900.
    if (aspect >= panelWidth / panelHeight) {
        widget->SetDimensions(static_cast<int>(std::lround(panelWidth)),
                              static_cast<int>(std::lround(panelWidth / aspect)));
        widget->keepAspectRatio = engine::KeepAspect::BasedOnWidth;
    } else {
        widget->SetDimensions(static_cast<int>(std::lround(panelHeight * aspect)),
                              static_cast<int>(std::lround(panelHeight)));
        widget->keepAspectRatio = engine::KeepAspect::BasedOnHeight;
    }
    widget->aspectRatio = aspect;
}

}  // namespace ui
