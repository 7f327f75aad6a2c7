#pragma once
// What the world maps' reward slots share: a dark frame, the bar (from its left end) towards the
// next unit or the price, and the take button with the disabled face shown in its place.

#include <functional>

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace screens {

struct RewardSlotControls {
    engine::Sprite* progress = nullptr;
    engine::GameObject* take = nullptr;
    engine::GameObject* cannotTake = nullptr;
};

RewardSlotControls BuildRewardSlotControls(engine::GameObject* slot, std::function<void()> take);

}  // namespace screens
