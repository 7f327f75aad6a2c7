#include "game/battle/first_world_battle_status.h"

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
    while (ClearMask.size() <= word) {
        ClearMask.emplace_back(0);
    }
    return ClearMask[word];
}

bool FirstWorldBattleStatus::IsCleared(int32_t stage) {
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
    word.SetValue(word.Value() | 1 << (stage % StagesPerWord));
}

}  // namespace game
