#pragma once
// The HP gauge of the tower, world and store-upgrade battle screens: a bar inside a frame whose
// width is the bar's full width. The bar is hidden instead of drawn narrower than a tenth of
// MinmumWidth; a side with 0 of 0 HP shows no bar either.

#include <cstdint>

#include "engine/scene/behaviour.h"
#include "engine/ui/widget.h"

namespace battleview {

class TrainingTowerHPGuage : public engine::Behaviour {
public:
    engine::Ref<engine::Widget> Frame;
    engine::Ref<engine::Widget> Progress;
    int32_t MinmumWidth = 0;

    // The bar as wide as the frame; a hidden bar stays hidden until the next Set.
    void SetMax();
    // cur of max: above max a full bar, max 0 with cur above 0 a full bar.
    void Set(int64_t max, int64_t cur);
};

}  // namespace battleview
