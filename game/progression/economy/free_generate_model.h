#pragma once
// The eight free reward generators: four premium kinds, open once the premium product was
// bought, and four video kinds, each take paid by a rewarded video unless it was. Every kind pays
// five times a server day with a wait between takes; the day and the wait run on the server
// clock. A model is made for one kind on each Get, bound to the kind's saved counters in the
// player record, and captures the gold amount when it is made.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/values/sec_value_int32.h"
#include "game/core/free_generate_data_set.h"
#include "game/core/zr_resource.h"

namespace game {

class FreeGenerateModel {
public:
    enum class Types : int32_t {
        GemPremium = 0,
        GoldPremium = 1,
        SoulPremium = 2,
        AutoTouchPremium = 3,
        GemVideo = 4,
        GoldVideo = 5,
        SouldVideo = 6,
        AutoTouchVideo = 7,
    };
    static constexpr int32_t NumberOfTypes = 8;
    static constexpr int32_t PremiumStart = 0;
    static constexpr int32_t PremiumEnd = 4;
    static constexpr int32_t VideoStart = 4;
    static constexpr int32_t VideoEnd = 8;

    // The kind's model with the day test applied; none for a number outside 0..7.
    static std::optional<FreeGenerateModel> Get(int32_t kind);
    static std::optional<FreeGenerateModel> Get(Types kind) { return Get(static_cast<int32_t>(kind)); }
    // The day test of every kind, on the director's fixed step; the delta is not used.
    static void UpdateAllTime(float delta);

    static bool IsPremium(int32_t kind) { return static_cast<uint32_t>(kind) < uint32_t(PremiumEnd); }
    bool IsPremium() const { return IsPremium(static_cast<int32_t>(Type)); }

    // Seconds until the next take; 0 means now. After the day's last take, the seconds to the
    // next local midnight of the server clock.
    int32_t NeedTimeToSeeAds() const;
    bool CanReceive() const { return NeedTimeToSeeAds() == 0; }
    int32_t RemainChances() const;
    // Takes the reward when it is due (never without the server clock): gems, gold and soul
    // stones are earned, auto-touch seconds go to the buff. The reward taken, or none.
    std::optional<ZrResource> TakeReward();

    std::string RemainTimeString() const;
    std::string RemainChanceString() const;
    std::string RewardTakenString() const;

    FreeGenerateDataSet& DataSet;
    framework::SecValueInt32 NeedTime;
    framework::SecValueInt32 ChancePerDay;
    Types Type;
    // The kind's reward; the auto-touch kinds carry seconds in a resource of no type (96).
    std::function<ZrResource()> GetReward;
    ZrResource Reward() const { return GetReward(); }

private:
    FreeGenerateModel(FreeGenerateDataSet& dataSet, Types type);
    void UpdateRemainSecond();
};

}  // namespace game
