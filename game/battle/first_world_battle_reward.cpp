/*
 * Fills an idle stock from elapsed server time and pays it out in whole units. InitReward stamps
 * the start, Update turns the hours since then into stock and moves the start to now, and
 * RewardTaken subtracts the payment and restarts the span. The stock keeps fractions of a unit,
 * which the display string shows and GetRewardAmount cuts off.
 */
#include "game/battle/first_world_battle_status.h"

#include "engine/text/format.h"
#include "game/balance/common_header.h"
#include "game/battle/world_server_clock.h"

namespace game {
namespace {

constexpr int64_t kTicksPerMinute = 600000000;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

}  // namespace

std::optional<int64_t> FirstWorldBattleReward::Now() const {
    const std::optional<int64_t> second = WorldServerClock::CurrentSecond();
    if (!second) {
        return std::nullopt;
    }
    return WorldServerClock::TicksOfSecond(*second + AddTime);
}

int64_t FirstWorldBattleReward::GetRewardAmount() const {
    return CurrentStock.Value() / RewardMult;
}

std::string FirstWorldBattleReward::CurrentStockAmountString() const {
    return engine::Format("{0:#,##0.##}",
                          static_cast<double>(CurrentStock.Value()) / static_cast<double>(RewardMult));
}

std::string FirstWorldBattleReward::CurrentRewardString() const {
    if (GetRewardAmount() < MaxStock.Value()) {
        return engine::Format("{0}/{1}", CurrentStockAmountString(), MaxStock.Value());
    }
    return engine::Format("[FF0000]MAX[-]/{0}", MaxStock.Value());
}

std::string FirstWorldBattleReward::AmountPerDayString() const {
    return engine::Format("{0:#,##0.##}", static_cast<double>(AmountPerDay.Value()) / 1000.0);
}

void FirstWorldBattleReward::InitReward() {
    if (RewardStartTime.Value() != 0) {
        return;
    }
    const std::optional<int64_t> now = Now();
    if (!now) {
        return;
    }
    RewardStartTime.SetValue(*now);
    CurrentStock.SetValue(0);
}

void FirstWorldBattleReward::Update(int64_t lastClearTime) {
    // An unstarted stock is at most stamped by this call; it earns from a later one.
    if (RewardStartTime.Value() == 0) {
        if (lastClearTime > 0) {
            InitReward();
        }
        return;
    }
    const int64_t max = MaxStock.Value();
    if (GetRewardAmount() >= max) {
        return;
    }
    const std::optional<int64_t> now = Now();
    if (!now) {
        return;
    }
    // The whole days, hours and minutes of the span (truncated toward zero, as a time span's
    // components are), and one more hour when the start's minute and the span's minutes pass a
    // full hour of the clock.
    const int64_t start = RewardStartTime.Value();
    const int64_t span = *now - start;
    const int64_t days = span / kTicksPerDay;
    const int64_t spanHours = span % kTicksPerDay / kTicksPerHour;
    const int64_t spanMinutes = span % kTicksPerHour / kTicksPerMinute;
    const int64_t startMinute = start % kTicksPerHour / kTicksPerMinute;
    int64_t hours = days * 24 + spanHours;
    // Started at 10:50 and updated at 11:10, the span is 0 hours 20 minutes; 50 + 20 passes 60, so
    // the hour begun at 11:00 is credited.
    if (startMinute + spanMinutes >= 60) {
        hours += 1;
    }
    // The start stays put here, so short spans add up over many calls. A clock that went back
    // gives a negative span and ends here too.
    if (hours <= 0) {
        return;
    }
    RewardStartTime.SetValue(*now);
    const int64_t perDayTimesMult = static_cast<int64_t>(AmountPerDay.Value());
    // One hour at 200000 a day adds 10000 * 3600 * 200000 / 86400000 = 83333, or 8.33 units.
    // Dividing last keeps the rounding loss below one stock part.
    CurrentStock.SetValue(CurrentStock.Value() +
                          RewardMult * hours * 3600 * perDayTimesMult / (SecondsPerDay * 1000));
    if (GetRewardAmount() > max) {
        CurrentStock.SetValue(max * RewardMult);
    }
}

ZrResource FirstWorldBattleReward::GetReward() const {
    return ZrResource(CommonHeader::WorldBattle().GetRewardType(m_rewardType), GetRewardAmount());
}

void FirstWorldBattleReward::RewardTaken(int32_t amount) {
    if (amount == 0) {
        return;
    }
    // The part below a whole unit stays: 25000 less 2 units leaves 5000.
    CurrentStock.SetValue(CurrentStock.Value() - static_cast<int64_t>(amount) * RewardMult);
    if (const std::optional<int64_t> now = Now()) {
        RewardStartTime.SetValue(*now);
    }
}

}  // namespace game
