/*
 * Turns a pass product into an index 0..2 and uses it to pick that pass's thresholds, amounts,
 * progress counter and two taken indexes. GetRewards joins these into a snapshot of every level,
 * which HasReward, CanTakeRewards and TakeRewards read. TakeRewards is the one that changes state:
 * it pays, then raises the taken indexes in CommonStatus. A product that is no pass yields null,
 * none, 0, false or amounts of -1, depending on the return type.
 */
#include "game/progression/economy/battle_pass_model.h"

#include "game/balance/common_header.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/buff_model.h"
#include "game/progression/package_status.h"

namespace game {
namespace {

using T = BattlePassRewardType;

// The pass index 0..2 of a pass product; none for any other product.
std::optional<size_t> PassIndex(ProductTypes type) {
    // The pass products must keep consecutive enum values in pass order, since the index is a
    // plain difference: BattlePass1 gives 0 and the value two above it gives 2. A product before
    // BattlePass1 gives a negative index and is turned away.
    const int32_t index = static_cast<int32_t>(type) - static_cast<int32_t>(ProductTypes::BattlePass1);
    if (index < 0 || index >= CommonStatus::BattlePassCount) {
        return std::nullopt;
    }
    return static_cast<size_t>(index);
}

const std::vector<balance::Ints>* LevelAmounts(size_t pass) {
    const CommonHeader_BattlePass& header = CommonHeader::BattlePass();
    const std::vector<balance::Ints>* amounts[] = {&header.Pass1Amounts, &header.Pass2Amounts,
                                                   &header.Pass3Amounts};
    // The index is not checked here, so callers pass one that came from PassIndex. The order of
    // the table must match the pass order.
    return amounts[pass];
}

bool IsPurchased(ProductTypes type) {
    std::optional<framework::SecValueBitwise> bit = PackageStatus::Instance().ConsumeMarker(type);
    // A product without a marker counts as not bought.
    return bit && bit->IsSet();
}

// -1 for every reward type, 0 for the pass's three.
BattlePassModel::Amounts Start(size_t pass) {
    BattlePassModel::Amounts amounts;
    // The -1 lets a reader tell a type the pass does not pay from one with nothing due, which is
    // 0. The zeros are also the base that later additions need: adding 50 to a -1 would give 49.
    amounts.fill(-1);
    for (T type : CommonHeader::BattlePass().RewardTypes[pass]) {
        amounts[static_cast<size_t>(type)] = 0;
    }
    return amounts;
}

void Pay(BattlePassModel::Amounts& paid, T type, int32_t amount) {
    // Adds to the tally as well as granting, so a type paid by several levels ends up as one sum
    // for the caller.
    paid[static_cast<size_t>(type)] += amount;
    switch (type) {
        case T::AutoTouch:
            // For this type the amount is buff time, so it goes to BuffModel and not to a resource
            // balance.
            BuffModel::AddTime(BuffTypes::AutoTouch, static_cast<float>(amount));
            break;
        case T::Gem:
            ZrResource::Earn(ZrResourceTypes::Gem, amount);
            break;
        case T::Soul:
            ZrResource::Earn(ZrResourceTypes::SoulStone, amount);
            break;
        case T::PremiumRuneGacha:
            ZrResource::Earn(ZrResourceTypes::RuneTicketPremium, amount);
            break;
        case T::PremiumEquipGacha:
            ZrResource::Earn(ZrResourceTypes::EquipmentTicketPremium, amount);
            break;
    }
}

}  // namespace

const balance::Ints* BattlePassModel::Conditions(ProductTypes type) {
    const std::optional<size_t> pass = PassIndex(type);
    if (!pass) {
        return nullptr;
    }
    const CommonHeader_BattlePass& header = CommonHeader::BattlePass();
    const balance::Ints* conditions[] = {&header.Pass1Conditions, &header.Pass2Conditions,
                                         &header.Pass3Conditions};
    return conditions[*pass];
}

framework::SecValueInt32* BattlePassModel::ConditionTarget(ProductTypes type) {
    const std::optional<size_t> pass = PassIndex(type);
    if (!pass) {
        return nullptr;
    }
    CommonStatus& status = CommonStatus::Instance();
    // The order ties each pass to its counter: pass 0 to the dungeon floor, pass 1 to the tower
    // floor, pass 2 to the raid count.
    framework::SecValueInt32* targets[] = {&status.DungeonFloor, &status.TowerFloor, &status.RaidCount};
    return targets[*pass];
}

framework::SecValueInt32* BattlePassModel::FreeRewardTakenIndex(ProductTypes type) {
    const std::optional<size_t> pass = PassIndex(type);
    return pass ? &CommonStatus::Instance().BattlePassFreeRewardIndex[*pass] : nullptr;
}

framework::SecValueInt32* BattlePassModel::PremiumRewardTakenIndex(ProductTypes type) {
    const std::optional<size_t> pass = PassIndex(type);
    return pass ? &CommonStatus::Instance().BattlePassPremiumRewardIndex[*pass] : nullptr;
}

std::optional<std::vector<BattlePassModel::Reward>> BattlePassModel::GetRewards(ProductTypes type) {
    const std::optional<size_t> pass = PassIndex(type);
    if (!pass) {
        return std::nullopt;
    }
    // The pointers below can be dereferenced unchecked because they are null only for a product
    // that PassIndex has already rejected.
    const balance::Ints& conditions = *Conditions(type);
    const std::vector<balance::Ints>& amounts = *LevelAmounts(*pass);
    const int32_t counter = ConditionTarget(type)->Value();
    const int32_t freeIndex = FreeRewardTakenIndex(type)->Value();
    const int32_t premiumIndex = PremiumRewardTakenIndex(type)->Value();
    const bool purchased = IsPurchased(type);
    std::vector<Reward> rewards;
    // Stops at the shorter table, so a threshold without amounts yields no level.
    for (size_t i = 0; i < conditions.size() && i < amounts.size(); ++i) {
        const auto level = static_cast<int32_t>(i);
        // Levels count from 0 here, and a taken index holds the highest level taken. With a free
        // index of 4, levels 0 to 4 read as taken and level 5 does not; an index of -1 means
        // nothing was taken.
        Reward reward{CommonHeader::BattlePass().RewardTypes[*pass],
                      {amounts[i][0].Value(), amounts[i][1].Value(), amounts[i][2].Value()},
                      counter >= conditions[i].Value(),
                      freeIndex >= level,
                      premiumIndex >= level,
                      purchased};
        rewards.push_back(reward);
    }
    return rewards;
}

int32_t BattlePassModel::Progress(ProductTypes type) {
    const balance::Ints* conditions = Conditions(type);
    if (conditions == nullptr) {
        return 0;
    }
    const int32_t counter = ConditionTarget(type)->Value();
    int32_t progress = 0;
    // Runs to the end without a break, so the last threshold reached decides. With thresholds 10,
    // 20, 30 and a counter of 25, the result is 2.
    for (size_t i = 0; i < conditions->size(); ++i) {
        if (counter >= (*conditions)[i].Value()) {
            progress = static_cast<int32_t>(i) + 1;
        }
    }
    return progress;
}

bool BattlePassModel::HasReward(ProductTypes type) {
    const std::optional<std::vector<Reward>> rewards = GetRewards(type);
    if (!rewards) {
        return false;
    }
    for (const Reward& reward : *rewards) {
        // The first unreached level ends the search, which relies on thresholds that rise from
        // level to level. Untaken premium rewards count only for a bought pass, so the notice does
        // not show for something that cannot be taken.
        if (!reward.IsAchieved) {
            return false;
        }
        if (!reward.IsFreeTaken || (reward.IsPurchased && !reward.IsPremiumTaken)) {
            return true;
        }
    }
    return false;
}

bool BattlePassModel::HasReward() {
    return HasReward(ProductTypes::BattlePass1) || HasReward(ProductTypes::BattlePass2) ||
           HasReward(ProductTypes::BattlePass3);
}

std::pair<BattlePassModel::Amounts, BattlePassModel::Amounts> BattlePassModel::CanTakeRewards(
    ProductTypes type) {
    const std::optional<size_t> pass = PassIndex(type);
    if (!pass) {
        Amounts none;
        none.fill(-1);
        return {none, none};
    }
    Amounts now = Start(*pass);
    Amounts later = Start(*pass);
    const std::vector<Reward> rewards = *GetRewards(type);
    for (const Reward& reward : rewards) {
        // Each level goes wholly to one side: a reached level adds to the first result, an
        // unreached one to the second.
        Amounts& into = reward.IsAchieved ? now : later;
        if (!reward.IsFreeTaken) {
            into[static_cast<size_t>(reward.Types[0])] += reward.Amounts[0];
        }
        // Slot 0 is the free reward and slots 1 and 2 are the premium pair, which share one taken
        // index and so are taken together.
        if (!reward.IsPremiumTaken) {
            into[static_cast<size_t>(reward.Types[1])] += reward.Amounts[1];
            into[static_cast<size_t>(reward.Types[2])] += reward.Amounts[2];
        }
    }
    return {now, later};
}

BattlePassModel::Amounts BattlePassModel::TakeRewards(ProductTypes type) {
    const std::optional<size_t> pass = PassIndex(type);
    if (!pass) {
        Amounts none;
        none.fill(-1);
        return none;
    }
    const int32_t progress = Progress(type);
    // The snapshot is made before anything is paid, so raising the indexes inside the loop does
    // not change the flags of later levels.
    const std::vector<Reward> rewards = *GetRewards(type);
    Amounts paid = Start(*pass);
    framework::SecValueInt32& freeIndex = *FreeRewardTakenIndex(type);
    framework::SecValueInt32& premiumIndex = *PremiumRewardTakenIndex(type);
    for (int32_t i = 0; i < progress; ++i) {
        const Reward& reward = rewards[static_cast<size_t>(i)];
        if (!reward.IsAchieved) {
            continue;
        }
        if (!reward.IsFreeTaken) {
            Pay(paid, reward.Types[0], reward.Amounts[0]);
        }
        // An unbought pass leaves the premium index alone, which is what lets a late purchase pay
        // the earlier levels. With 10 levels reached, a free index of 9 and a premium index of -1,
        // a take after buying pays the premium pairs of levels 0 to 9 and no free reward.
        if (reward.IsPurchased && !reward.IsPremiumTaken) {
            Pay(paid, reward.Types[1], reward.Amounts[1]);
            Pay(paid, reward.Types[2], reward.Amounts[2]);
        }
        // The index only moves up; lowering it would make levels already paid payable again.
        if (freeIndex.Value() < i) {
            freeIndex.SetValue(i);
        }
        if (reward.IsPurchased && premiumIndex.Value() < i) {
            premiumIndex.SetValue(i);
        }
    }
    return paid;
}

}  // namespace game
