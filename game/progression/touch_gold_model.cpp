/*
 * Prices a tap and pays it out in whole coins. The worth builds up from the floor and the
 * packages, then the shrine's bonus, then the buff; DoTouchGold checks the rate limit, takes that
 * worth and keeps the fraction in stockGold. The state is static, so all callers share one stock.
 */
#include "game/progression/touch_gold_model.h"

#include "engine/core/time.h"
#include "game/balance/common_header.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/buff_model.h"
#include "game/progression/package_status.h"

namespace game {
namespace {

// The shortest gap between two paid taps of a kind, taken once from the balance constants.
float Interval(const framework::SecValueInt32& perSecond) {
    return 1.0f / static_cast<float>(perSecond.Value());
}

float TouchInterval() {
    static const float interval = Interval(CommonHeader::Dungeon().MaximumTouchGoldCountPerSecondForTouch);
    return interval;
}

float BuffInterval() {
    static const float interval = Interval(CommonHeader::Dungeon().MaximumTouchGoldCountPerSecondForBuff);
    return interval;
}

}  // namespace

float TouchGoldModel::CurrentTouchGoldPure() {
    const CommonHeader_Dungeon& dungeon = CommonHeader::Dungeon();
    // The stored floor starts at 0, so 1 is added: stored floor 4 without packages gives 14 + 1 *
    // 5 = 19.
    const float floor = static_cast<float>(CommonStatus::Instance().DungeonFloor.Value() + 1);
    return dungeon.TouchGoldBase.Value() + dungeon.TouchGoldPerFloor.Value() * floor +
           static_cast<float>(PackageStatus::Instance().BoughtTouchGold());
}

framework::Hook<double(double)>& TouchGoldModel::GoldShrineBonus() {
    static framework::Hook<double(double)> bonus;
    return bonus;
}

float TouchGoldModel::CurrentTouchGold() {
    const double pure = CurrentTouchGoldPure();
    // The hook returns only the extra, and the buff then multiplies both parts: 20 with a bonus of
    // 5 becomes 25, then 50.
    auto gold = static_cast<float>(pure + GoldShrineBonus()(pure));
    if (BuffModel::IsActivated(BuffTypes::TouchGold)) {
        gold *= static_cast<float>(TouchGoldBuffEffect.Value());
    }
    return gold;
}

bool TouchGoldModel::DoTouchGold(bool isTouch) {
    const auto now = static_cast<float>(engine::Time::RealtimeSinceStartup());
    // Each kind has its own time, so automatic taps do not hold back manual ones.
    float& last = isTouch ? lastTouchTimeForTouch : lastTouchTimeForBuff;
    if (now - last < (isTouch ? TouchInterval() : BuffInterval())) {
        return false;
    }
    float gold = CurrentTouchGold();
    if (!isTouch) {
        // Counted after the rate check, so refused taps do not bring the halved tenth one closer.
        ++autoTouchCount;
        if (autoTouchCount % 10 == 0) {
            gold *= 0.5f;
        }
    }
    stockGold += gold;
    // The cast drops the fraction: 0.5 in stock plus 15.75 makes 16.25, so 16 is paid and 0.25
    // waits.
    const auto whole = static_cast<int32_t>(stockGold);
    if (whole >= 1) {
        ZrResource::Earn(ZrResourceTypes::Gold, whole);
        stockGold -= static_cast<float>(whole);
    }
    // Set only for paid taps; if refused ones renewed it, fast tapping would keep extending the
    // wait.
    last = now;
    return true;
}

void TouchGoldModel::SetTouchGoldChangedCallback(std::function<void(float)> callback) {
    touchGoldChangedCallback = std::move(callback);
}

void TouchGoldModel::NotifyTouchGoldIsChanged() {
    // With no listener set, calling the empty std::function would throw.
    if (touchGoldChangedCallback) {
        touchGoldChangedCallback(CurrentTouchGold());
    }
}

void TouchGoldModel::Reset() {
    TouchGoldBuffEffect = framework::SecValueInt32::Single(2);
    stockGold = 0.0f;
    touchGoldChangedCallback = nullptr;
    lastTouchTimeForTouch = 0.0f;
    lastTouchTimeForBuff = 0.0f;
    autoTouchCount = 0;
}

}  // namespace game
