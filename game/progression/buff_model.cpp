/*
 * Keeps the seconds left of each buff in the saved BuffStatus: AddTime changes them, Tick lowers
 * them and the queries read them. An addition to the tap-gold time, or its running out, is passed
 * on through one shared hook.
 */
#include "game/progression/buff_model.h"

#include <limits>

#include "game/progression/buff_status.h"

namespace game {

namespace {
bool& Active() {
    static bool active = true;
    return active;
}

framework::SecValueDouble& Remaining(BuffTypes type) {
    return BuffStatus::Instance().RemainTime(type);
}
}  // namespace

framework::Hook<void()>& BuffModel::TouchGoldChanged() {
    static framework::Hook<void()> hook;
    return hook;
}

void BuffModel::AddTime(BuffTypes type, float time) {
    if (time > MaxAddition) {
        return;
    }
    framework::SecValueDouble& remaining = Remaining(type);
    double next = remaining.Value() + static_cast<double>(time);
    // Also catches an amount that is not a number.
    if (!(next > 0.0)) {
        next = 0.0;
    }
    remaining.SetValue(next);
    // Runs after the store, so a listener that asks for the remaining time gets the new one.
    if (type == BuffTypes::TouchGold) {
        TouchGoldChanged()();
    }
}

void BuffModel::Tick(float delta) {
    if (!Active()) {
        return;
    }
    for (int32_t i = 0; i < NumberOfTypes; ++i) {
        const auto type = static_cast<BuffTypes>(i);
        framework::SecValueDouble& remaining = Remaining(type);
        // An expired buff is passed over, so its running out is told once and not every frame.
        if (remaining.Value() <= 0.0) {
            continue;
        }
        double rest = remaining.Value() - static_cast<double>(delta);
        if (rest <= 0.0) {
            rest = 0.0;
            if (type == BuffTypes::TouchGold) {
                TouchGoldChanged()();
            }
        }
        remaining.SetValue(rest);
    }
}

bool BuffModel::IsActivated(BuffTypes type) {
    return RemainTime(type) > 0;
}

// Cuts off fractions: 0.9 s left gives 0, so IsActivated is already false while Tick still counts.
// The cap is needed because casting a double beyond the int32 range is undefined.
int32_t BuffModel::RemainTime(BuffTypes type) {
    const double seconds = Remaining(type).Value();
    constexpr double most = std::numeric_limits<int32_t>::max();
    return seconds >= most ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(seconds);
}

void BuffModel::Iterate(const std::function<void(BuffTypes)>& cb) {
    for (int32_t i = 0; i < NumberOfTypes; ++i) {
        cb(static_cast<BuffTypes>(i));
    }
}

bool BuffModel::IsActive() {
    return Active();
}

void BuffModel::SetActive(bool active) {
    Active() = active;
}

}  // namespace game
