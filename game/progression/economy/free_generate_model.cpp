/*
 * Models the free rewards, each with a waiting time between takes and a daily number of chances.
 * Get builds a model over the kind's stored data set and first clears that set if the day has
 * changed. NeedTimeToSeeAds then works out the wait from the server clock, and TakeReward pays
 * when the wait is 0. Intervals, chances and rewards come from the balance header, while gold is
 * priced from the current tap value.
 */
#include "game/progression/economy/free_generate_model.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "framework/text/text_manager.h"
#include "framework/time/network_time.h"
#include "framework/time/session_clock.h"
#include "game/balance/common_header.h"
#include "game/balance/common_header_free_generate.h"
#include "game/core/common_status.h"
#include "game/progression/buff_model.h"
#include "game/progression/touch_gold_model.h"

namespace game {
namespace {

using T = FreeGenerateModel::Types;

std::optional<int64_t> ServerNow() {
    const framework::SessionClock* clock = framework::SessionClock::Current();
    // No session clock and a clock without a known time look the same to callers: none.
    return clock != nullptr ? clock->CurrentSecond() : std::nullopt;
}

int32_t SecondsToNextLocalMidnight(int64_t now) {
    const framework::NetworkTime::DateTime local = framework::LocalDateTimeOf(now);
    const auto timeOfDay = local - std::chrono::floor<std::chrono::days>(local);
    // Lies between 1 and 86400: 23:59:30 gives 30, and midnight itself gives a full 86400. It is
    // never 0, so a kind with its chances used up cannot read as ready.
    return static_cast<int32_t>(86400 - timeOfDay.count());
}

const framework::SecValueInt32& IntervalOf(T type) {
    const CommonHeader_FreeGenerate& values = CommonHeader::FreeGen();
    switch (type) {
        case T::GemPremium:
            return values.PremiumGemInterval;
        case T::GoldPremium:
            return values.PremiumGoldInterval;
        case T::SoulPremium:
            return values.PremiumSoulInterval;
        case T::AutoTouchPremium:
            return values.PremiumTouchGoldInterval;
        case T::GemVideo:
            return values.VideoGemInterval;
        case T::GoldVideo:
            return values.VideoGoldInterval;
        case T::SouldVideo:
            return values.VideoSoulInterval;
        case T::AutoTouchVideo:
            // Leaves the switch for the return below it, which gives every path a value.
            break;
    }
    return values.VideoTouchGoldInterval;
}

ZrResource GoldOf(const framework::SecValueInt32& taps) {
    const double pure = TouchGoldModel::CurrentTouchGoldPure();
    // The balance value is a number of taps: 3 taps at 12.5 gold each give 37, with the fraction
    // dropped.
    return ZrResource(ZrResourceTypes::Gold, static_cast<int64_t>(pure * static_cast<double>(taps.Value())));
}

std::function<ZrResource()> RewardOf(T type) {
    const CommonHeader_FreeGenerate& values = CommonHeader::FreeGen();
    switch (type) {
        case T::GemPremium:
            // Refers to the balance header and clones at each call, so the header must outlive the
            // model and its reward stays unchanged.
            return [&values] { return values.PremiumGemReward.Clone(); };
        case T::GemVideo:
            return [&values] { return values.VideoGemReward.Clone(); };
        case T::SoulPremium:
            return [&values] { return values.PremiumSoulReward.Clone(); };
        case T::SouldVideo:
            return [&values] { return values.VideoSoulReward.Clone(); };
        case T::GoldPremium:
        case T::GoldVideo: {
            // Priced when the model is made.
            ZrResource gold =
                GoldOf(type == T::GoldPremium ? values.PremiumGoldReward : values.VideoGoldReward);
            // Holds its own copy, as the local gold is gone once this function returns.
            return [gold] { return gold.Clone(); };
        }
        case T::AutoTouchPremium:
            return [&values] {
                // NumberOfTypes stands for no real resource; the amount is seconds of buff time.
                // Such a reward must not be earned as a resource, which is why TakeReward tests
                // IsAutoTouch first.
                return ZrResource(ZrResourceTypes::NumberOfTypes, values.PremiumTouchGoldReward.Value());
            };
        case T::AutoTouchVideo:
            break;
    }
    return
        [&values] { return ZrResource(ZrResourceTypes::NumberOfTypes, values.VideoTouchGoldReward.Value()); };
}

bool IsAutoTouch(T type) {
    return type == T::AutoTouchPremium || type == T::AutoTouchVideo;
}

}  // namespace

FreeGenerateModel::FreeGenerateModel(FreeGenerateDataSet& dataSet, Types type)
    : DataSet(dataSet),
      NeedTime(IntervalOf(type).Value()),
      ChancePerDay(CommonHeader::FreeGen().ChancePerDay.Value()),
      Type(type),
      GetReward(RewardOf(type)) {}

std::optional<FreeGenerateModel> FreeGenerateModel::Get(int32_t kind) {
    std::vector<FreeGenerateDataSet>& sets = CommonStatus::Instance().FreeGenerateDatas;
    // The stored list may be shorter than the number of kinds, so its size is checked as well.
    if (kind < 0 || kind >= NumberOfTypes || static_cast<size_t>(kind) >= sets.size()) {
        return std::nullopt;
    }
    FreeGenerateModel model(sets[static_cast<size_t>(kind)], static_cast<Types>(kind));
    // Runs before the model is handed out, so the caller's counts belong to the current day.
    model.UpdateRemainSecond();
    return model;
}

void FreeGenerateModel::UpdateAllTime(float) {
    for (int32_t kind = 0; kind < NumberOfTypes; ++kind) {
        // The model is dropped; the call is made for the day check inside Get.
        Get(kind);
    }
}

void FreeGenerateModel::UpdateRemainSecond() {
    if (DataSet.DateChanged()) {
        DataSet.Reset();
    }
}

int32_t FreeGenerateModel::NeedTimeToSeeAds() const {
    // A first take of the day has no wait. This comes before the clock is asked, so 0 can be
    // returned without a known time, and TakeReward has to test the clock itself.
    if (DataSet.GeneratedCount.Value() == 0 || DataSet.DateChanged()) {
        return 0;
    }
    const std::optional<int64_t> now = ServerNow();
    if (!now) {
        // Nothing is due before the server clock is known.
        return std::numeric_limits<int32_t>::max();
    }
    // Used-up chances outweigh the interval: the wait then runs to midnight, however long ago the
    // last take was.
    if (DataSet.GeneratedCount.Value() >= ChancePerDay.Value()) {
        return SecondsToNextLocalMidnight(*now);
    }
    // In 64 bits: epoch seconds leave the 32-bit range in 2038.
    const int64_t wait = DataSet.LastTime.Value() + int64_t{NeedTime.Value()} - *now;
    // With a last take at 1000 and an interval of 600, now 1200 gives 400, and now 1700 gives
    // -100, which becomes 0.
    return static_cast<int32_t>(std::clamp<int64_t>(wait, 0, std::numeric_limits<int32_t>::max()));
}

int32_t FreeGenerateModel::RemainChances() const {
    // Stays at 0 when the stored count is above the daily limit.
    return std::max(0, ChancePerDay.Value() - DataSet.GeneratedCount.Value());
}

std::optional<ZrResource> FreeGenerateModel::TakeReward() {
    if (!ServerNow() || NeedTimeToSeeAds() != 0) {
        return std::nullopt;
    }
    // The take is recorded before the reward is granted, so a second call already sees the new
    // count.
    DataSet.GeneratedCount.Add(1);
    DataSet.Mark();
    ZrResource reward = GetReward();
    if (IsAutoTouch(Type)) {
        BuffModel::AddTime(BuffTypes::AutoTouch, static_cast<float>(reward.Amount()));
    } else {
        reward.Earn();
    }
    return reward;
}

std::string FreeGenerateModel::RemainTimeString() const {
    const int32_t wait = std::max(0, NeedTimeToSeeAds());
    // Splits seconds into minutes and seconds: 125 gives 2 and 5.
    return framework::TextManager::Get("FreeGeneratorRemainTime", {wait / 60, wait % 60});
}

std::string FreeGenerateModel::RemainChanceString() const {
    return framework::TextManager::Get("FreeGeneratorRemainChance", {RemainChances(), ChancePerDay.Value()});
}

std::string FreeGenerateModel::RewardTakenString() const {
    const int64_t amount = Reward().Amount();
    switch (Type) {
        case T::GoldPremium:
        case T::GoldVideo:
            return framework::TextManager::Get("AdsGoldResult", engine::FormatArg(amount));
        case T::SoulPremium:
        case T::SouldVideo:
            return framework::TextManager::Get("AdsSoulResult", engine::FormatArg(amount));
        case T::AutoTouchPremium:
        case T::AutoTouchVideo:
            // The amount is in seconds and shown as whole minutes: 600 gives 10, and 90 gives 1.
            return framework::TextManager::Get("AdsAutoTouchResult", engine::FormatArg(amount / 60));
        case T::GemPremium:
        case T::GemVideo:
            break;
    }
    return framework::TextManager::Get("AdsGemResult", engine::FormatArg(amount));
}

}  // namespace game
