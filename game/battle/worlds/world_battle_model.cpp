/*
 * Runs the first world's battle from the challenge of a stage to the payout of its win. LoadTables
 * has to come before ParseTables, which hands the reward increments to FirstWorldBattleStatus;
 * without a table there are 0 stages and no lookup finds a row. ChallengeStage checks, prepares
 * and places both sides and starts the core's routine, while winBattle records the win in the
 * status. The status's LastClearTime links the two, as the wait before the next challenge is
 * counted from it.
 */
#include "game/battle/worlds/world_battle_model.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "game/balance/common_header.h"
#include "game/battle/first_world_battle_status.h"
#include "game/battle/world_server_clock.h"
#include "game/battle/worlds/hero_state_world_battle.h"
#include "game/battle/worlds/monster_state_world_battle.h"

namespace game {

WorldBattleModel& BattleModel::World() {
    return WorldBattleModel::Instance();
}

WorldBattleModel::WorldBattleModel()
    : WorldBattleCore(WorldMap::First, BattleStage::WorldBattle, LowPerformanceKey) {}

engine::Routine WorldBattleModel::loadDataFile() {
    LoadTables();
    co_return;
}

engine::Routine WorldBattleModel::parseData() {
    ParseTables();
    co_return;
}

void WorldBattleModel::LoadTables() {
    LoadTables([](const std::string& path) { return engine::Resources::Load(path); });
}

void WorldBattleModel::LoadTables(framework::DataFile::Loader loader) {
    m_data = std::make_unique<WorldBattleDataFile>(std::move(loader));
}

// The status gets the stage count and a lookup rather than the table, and an empty optional stands
// for a stage without a row.
void WorldBattleModel::ParseTables() {
    FirstWorldBattleStatus::Instance().AnalyzeRewardInfo(
        LastStage(),
        [this](int32_t stage) -> std::optional<std::array<int32_t, FirstWorldBattleStatus::NumberOfRewards>> {
            const std::shared_ptr<const WorldBattleStageData> row = GetStageData(stage);
            if (!row) {
                return std::nullopt;
            }
            return row->RewardIncrements();
        });
}

// One past the highest valid index, since stages are looked up from 0.
int32_t WorldBattleModel::LastStage() {
    return m_data ? m_data->Length() : 0;
}

std::shared_ptr<const WorldBattleStageData> WorldBattleModel::GetStageData(int32_t stage) {
    return m_data ? m_data->Get(stage) : nullptr;
}

// A clear at second 1000 with a limit of 600 leaves 400 at second 1200 and -100 at second 1700.
std::optional<int64_t> WorldBattleModel::GetRemainTimeForChallenge() const {
    const std::optional<int64_t> now = WorldServerClock::CurrentSecond();
    if (!now) {
        return std::nullopt;
    }
    return FirstWorldBattleStatus::Instance().LastClearTime.Value() +
           static_cast<int64_t>(CommonHeader::WorldBattle().ChallengeTimeLimit.Value()) - *now;
}

// An unknown time counts as not yet, while exactly 0 seconds left already allows the challenge.
bool WorldBattleModel::CanChallengeBattle() const {
    const std::optional<int64_t> remain = GetRemainTimeForChallenge();
    return remain && *remain <= 0;
}

std::shared_ptr<const WorldBattleStageData> WorldBattleModel::PrepareBattle(int32_t stage) {
    std::shared_ptr<const WorldBattleStageData> row = GetStageData(stage);
    if (!row) {
        engine::Log::Error("The first world has no stage {}; the battle is refused", stage);
        return nullptr;
    }
    if (!prepareSides(stage, row->Monsters)) {
        return nullptr;
    }
    return row;
}

// The order of the checks decides the answer: a cleared stage tapped during the wait gives
// AlreadyCleared, not TryABitLater. The first three checks come before PrepareBattle, so a
// challenge turned down by them leaves the unit lists alone.
WorldBattleModel::Challenge WorldBattleModel::ChallengeStage(int32_t stage) {
    if (IsPlaying) {
        return Challenge::Playing;
    }
    if (FirstWorldBattleStatus::Instance().IsCleared(stage)) {
        return Challenge::AlreadyCleared;
    }
    if (!CanChallengeBattle()) {
        return Challenge::TryABitLater;
    }
    if (!PrepareBattle(stage)) {
        return Challenge::Refused;
    }
    PlaceHeros();
    PlaceEnemies();
    StartBattle();
    // StartBattle returns nothing, so IsPlaying tells whether the battle really began.
    return IsPlaying ? Challenge::Started : Challenge::Refused;
}

std::optional<ZrResource> WorldBattleModel::TakeReward(int32_t kind) {
    if (kind < 0 || kind >= FirstWorldBattleStatus::NumberOfRewards) {
        return std::nullopt;
    }
    FirstWorldBattleStatus& status = FirstWorldBattleStatus::Instance();
    FirstWorldBattleReward& reward = status.GetRewardInfo(kind);
    // Update has to run before GetReward, so that the amount is read from the updated stock.
    reward.Update(status.LastClearTime.Value());
    ZrResource resource = reward.GetReward();
    // Read once before Earn, so that the stock and the view are given the same amount whatever
    // Earn does to the resource.
    const int64_t amount = resource.Amount();
    if (amount <= 0) {
        return std::nullopt;
    }
    resource.Earn();
    reward.RewardTaken(static_cast<int32_t>(amount));
    WorldBattleViewPort::Current().ShowRewardTaken(kind, static_cast<int32_t>(resource.Type()), amount);
    return resource;
}

std::shared_ptr<HeroStateWorldBattleBase> WorldBattleModel::MakeHeroState() {
    return std::make_shared<HeroStateWorldBattleFindTarget>();
}

std::shared_ptr<UnitStateBase> WorldBattleModel::MakeMonsterState() {
    return std::make_shared<MonsterStateWorldBattleFighting>();
}

void WorldBattleModel::winBattle() {
    const int32_t stage = currentStage.Value();
    const std::shared_ptr<const WorldBattleStageData> row = GetStageData(stage);
    if (!row) {
        return;
    }
    FirstWorldBattleStatus& status = FirstWorldBattleStatus::Instance();
    // Without a server clock the previous clear time is passed on, so the win is still recorded.
    const int64_t now = WorldServerClock::CurrentSecond().value_or(status.LastClearTime.Value());
    const bool first = status.StageClear(stage, now, row->RewardIncrements());
    WorldBattleViewPort& view = WorldBattleViewPort::Current();
    view.UpdateStage(WorldMap::First, stage);
    // A repeated win only refreshes the stage on the map; no rewards are thrown for it.
    if (!first) {
        return;
    }
    // Only kinds this stage raises are thrown: increments 5, 0, 3, 0 give kinds 0 and 2.
    std::vector<int32_t> kinds;
    for (int32_t kind = 0; kind < FirstWorldBattleStatus::NumberOfRewards; ++kind) {
        if (row->Rewards[static_cast<size_t>(kind)].Value() > 0) {
            kinds.push_back(kind);
        }
    }
    // The job may run after this method has returned, so it holds its own copies of the stage and
    // the kinds.
    view.SetScheduledJob(WorldMap::First, [stage, kinds] {
        WorldBattleViewPort::Current().ThrowStageRewards(WorldMap::First, stage, kinds);
    });
}

}  // namespace game
