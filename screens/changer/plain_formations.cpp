/*
 * Places units in a column centred on y = 0, each row 60 further from the middle.
 */
#include "screens/changer/plain_formations.h"

namespace screens {

namespace {

constexpr float kFrontX = 300.0f;
constexpr float kRowStep = 60.0f;
constexpr float kSlotStep = 40.0f;

// Three units stand at -40, 0 and 40, two at -20 and 20.
float SlotY(int32_t count, int32_t index) {
    return kSlotStep * (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f);
}

}  // namespace

engine::Vector3 PlainFormation::GetPosition(int32_t row, int32_t count, int32_t index) {
    const float y = SlotY(count, index);
    return {m_side * (kFrontX + kRowStep * static_cast<float>(row)), y, y};
}

engine::Vector3 PlainZombieFormation::GetZombiePosition(int32_t count, int32_t index) {
    const float y = SlotY(count, index);
    return {kFrontX, y, y};
}

}  // namespace screens
