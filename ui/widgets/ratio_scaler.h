#pragma once
// Fits its widget inside a panel with the aspect Width:Height, when created.

#include <cstdint>

#include "engine/scene/behaviour.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"

namespace ui {

class RatioScaler : public engine::Behaviour {
public:
    engine::Ref<engine::Panel> ParentPanel;
    engine::Ref<engine::Widget> Widget;
    int32_t Width = 16;
    int32_t Height = 9;

    void MakeFit();

protected:
    void Awake() override { MakeFit(); }
};

}  // namespace ui
