/*
 * Stores cleared stages as bits in a growing list of words and derives the daily reward amounts
 * and the clear count from them. StageClear updates these as a stage is first won, while
 * AnalyzeRewardInfo rebuilds them from the bits, since Transfer saves neither.
 * TestAndStartRewarding can start the stocks before any win.
 */
#include "game/battle/first_world_battle_status.h"

#include <string>

#include "engine/text/format.h"
#include "framework/report/webhook_reporter.h"
#include "game/balance/common_header.h"
#include "game/core/common_status.h"

namespace game {

void FirstWorldBattleStatus::Initialize() {
    LastClearTime = framework::SecValueInt64(0);
    for (int32_t kind = 0; kind < NumberOfRewards; ++kind) {
        RewardMarkers[kind] = FirstWorldBattleReward(kind, MaxStocks[kind]);
    }
    ClearMask.clear();
    MapPosition = {0.0f, 0.0f};
    ClearCount = framework::SecValueInt32(0);
}

framework::SecValueInt32& FirstWorldBattleStatus::Word(int32_t stage) {
    const size_t word = static_cast<size_t>(stage / StagesPerWord);
    // Stage 40 lies in word 40 / 31 = 1 at bit 40 % 31 = 9. Missing words are appended as zero, so
    // even a read through IsCleared can lengthen the list. Growth may move the words, which ends
    // earlier references.
    while (ClearMask.size() <= word) {
        ClearMask.emplace_back(0);
    }
    return ClearMask[word];
}

bool FirstWorldBattleStatus::IsCleared(int32_t stage) {
    // A negative stage must not reach the shift, where a negative count is undefined.
    if (stage < 0) {
        return false;
    }
    return (Word(stage).Value() >> (stage % StagesPerWord) & 1) != 0;
}

void FirstWorldBattleStatus::SetCleared(int32_t stage) {
    if (stage < 0) {
        return;
    }
    framework::SecValueInt32& word = Word(stage);
    // With 31 stages a word the shift is at most 30, so the sign bit is never used.
    word.SetValue(word.Value() | 1 << (stage % StagesPerWord));
}

bool FirstWorldBattleStatus::TestClearMask(int32_t stage, bool set) {
    const bool was = IsCleared(stage);
    if (set) {
        SetCleared(stage);
    }
    return was;
}

bool FirstWorldBattleStatus::StageClear(int32_t stage, int64_t now,
                                        const std::array<int32_t, NumberOfRewards>& increments) {
    // The test sets the bit itself, so a repeated win stops here before amounts, time or count
    // change.
    if (TestClearMask(stage, true)) {
        return false;
    }
    AccumulateClearedStageReward(increments);
    LastClearTime.SetValue(now);
    ClearCount.SetValue(ClearCount.Value() + 1);
    if (ClearCount.Value() % 50 == 0) {
        // The count goes into the title: the report's arguments are key and value pairs.
        framework::Slack::PushLog(engine::Format("WorldBattle {0} stages clear", ClearCount.Value()));
    }
    return true;
}

void FirstWorldBattleStatus::AccumulateClearedStageReward(
    const std::array<int32_t, NumberOfRewards>& increments) {
    for (size_t kind = 0; kind < RewardMarkers.size(); ++kind) {
        framework::SecValueInt32& amount = RewardMarkers[kind].AmountPerDay;
        amount.SetValue(amount.Value() + increments[kind]);
    }
}

void FirstWorldBattleStatus::AnalyzeRewardInfo(int32_t lastStage, const StageRewards& rewards) {
    const CommonHeader_WorldBattle& header = CommonHeader::WorldBattle();
    // Starting again from the base amounts keeps a second call from adding the increments twice.
    for (int32_t kind = 0; kind < NumberOfRewards; ++kind) {
        RewardMarkers[static_cast<size_t>(kind)].AmountPerDay.SetValue(header.GetBaseReward(kind));
    }
    ClearCount.SetValue(0);
    for (int32_t stage = 0; stage < lastStage; ++stage) {
        if (!TestClearMask(stage, false)) {
            continue;
        }
        if (const std::optional<std::array<int32_t, NumberOfRewards>> increments = rewards(stage)) {
            AccumulateClearedStageReward(*increments);
        }
        // A cleared stage without a row adds no reward but is still counted.
        ClearCount.SetValue(ClearCount.Value() + 1);
    }
}

void FirstWorldBattleStatus::TestAndStartRewarding() {
    if (LastClearTime.Value() > 0 || CommonStatus::Instance().DungeonFloor.Value() <
                                         CommonHeader::WorldBattle().DungeonFloorCondition.Value()) {
        return;
    }
    for (FirstWorldBattleReward& reward : RewardMarkers) {
        // InitReward leaves a running stock alone, so this may be called repeatedly.
        reward.InitReward();
    }
}

}  // namespace game
