#pragma once
// The world maps' menu of slots that folds away: its slide to the left and the fold button beside
// it. A fold hides the button while the slide runs, plays the slide out (or back), and shows the
// button again at its end, turned about the vertical axis while the menu is away.

#include <functional>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/tween.h"

namespace screens {

// The menu object under layer (the slots go in it), its slide (added to tweens) and the fold
// button (button), which runs onFlip.
engine::GameObject* BuildFoldingMenu(engine::GameObject* layer,
                                     std::vector<engine::Ref<engine::TweenPosition>>& tweens,
                                     engine::Ref<engine::GameObject>& button, std::function<void()> onFlip);
// One fold: away while showing, back while not; showing flips.
void FlipMenu(const std::vector<engine::Ref<engine::TweenPosition>>& tweens,
              const engine::Ref<engine::GameObject>& button, bool& showing);

}  // namespace screens
