#pragma once
// A tween that moves nothing and only reports where it stands: Factor is 0 at its start and 1 at
// its end, after its curve (the battle's skill notifier moves itself by it).

#include "engine/ui/tween.h"

namespace ui {

class TweenFactor : public engine::Tweener {
public:
    float Factor = 0.0f;

protected:
    void OnUpdate(float factor, bool /*isFinished*/) override { Factor = factor; }
};

}  // namespace ui
