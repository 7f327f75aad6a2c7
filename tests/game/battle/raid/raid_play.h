#pragma once
// Stands in for the raid's screens in headless tests: heroes in a column on the left, the dragon
// 1500 units to their right, the raid view's entrance and start, frames until the battle ends,
// and a view port that writes down what the battle shows (its result panel does not post).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "framework/hooks/hook_handle.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/raid/world_raid_battle_model.h"
#include "game/ports/raid_battle_view_port.h"

namespace game::raid_play {

inline constexpr float kFrame = 1.0f / 30.0f;

class ColumnPositions : public RaidHeroPositions {
public:
    engine::Vector3 GetPosition(int32_t index) override {
        const float y = 40.0f * static_cast<float>(index % 10) - 180.0f;
        return {-600.0f - 60.0f * static_cast<float>(index / 10), y, y};
    }
    engine::Transform* Parent() override { return nullptr; }
};

class DragonPosition : public RaidMonsterPosition {
public:
    engine::Transform* Transform() override { return nullptr; }
    engine::Vector3 InHeroSpace() override { return {900.0f, 0.0f, 0.0f}; }
};

// The raid view's entrance; false when the battle could not be prepared.
inline bool Prepare(RaidType type, int32_t multiplier) {
    WorldRaidBattleModel& raid = BattleModel::Raid();
    raid.CleanUp();
    if (!raid.PrepareStage(type, multiplier)) {
        return false;
    }
    ColumnPositions heroes;
    DragonPosition dragon;
    raid.PlaceHeros(heroes);
    raid.PlaceMonster(dragon);
    return true;
}

// Frames until the routine has ended the battle (at most maxFrames); false when it had not.
inline bool PlayToEnd(engine::Runtime& runtime, int maxFrames = 30 * 120) {
    WorldRaidBattleModel& raid = BattleModel::Raid();
    for (int i = 0; i < maxFrames && raid.IsFighting; ++i) {
        runtime.Tick(kFrame);
    }
    return !raid.IsFighting;
}

inline void ResetBattle() {
    WorldRaidBattleModel& raid = BattleModel::Raid();
    raid.StopBattle();
    raid.CleanUp();
    raid.RepeatMode = false;
}

// Writes down what the battle shows; the result panel calls back only when postOnResult says so.
class RecordingRaidView : public RaidBattleViewPort {
public:
    RecordingRaidView() : m_installed(RaidBattleViewPort::Install(*this)) {}
    RecordingRaidView(const RecordingRaidView&) = delete;
    RecordingRaidView& operator=(const RecordingRaidView&) = delete;

    void ShowDamage(int64_t damage, bool, bool fromHero, engine::Transform*, PetAttackType) override {
        (fromHero ? heroHits : dragonHits).push_back(damage);
    }
    void UpdateScore(int64_t score) override { scores.push_back(score); }
    void ShowPhase(int32_t phase) override { phases.push_back(phase); }
    void ShowResult(std::function<void()> postScore) override {
        ++results;
        if (postOnResult && postScore) {
            postScore();
        }
    }
    void ShowScorePosted(const RaidScorePosted& shown) override { posted.push_back(shown); }
    void ShowScorePostFailed() override { ++postFailures; }

    bool postOnResult = false;
    std::vector<int64_t> heroHits;
    std::vector<int64_t> dragonHits;
    std::vector<int64_t> scores;
    std::vector<int32_t> phases;
    std::vector<RaidScorePosted> posted;
    int results = 0;
    int postFailures = 0;

private:
    framework::HookHandle m_installed;
};

}  // namespace game::raid_play
