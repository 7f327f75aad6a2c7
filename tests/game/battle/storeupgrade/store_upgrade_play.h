#pragma once
// Stands in for the store-upgrade battle view in headless tests: the heroes in a row left of the
// enemy, the entrance step and the start, a view that writes down what the battle shows, and
// frames until the battle has ended.

#include <cstdint>
#include <vector>

#include "engine/runtime/runtime.h"
#include "framework/hooks/hook_handle.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/common/pet_attack_type.h"
#include "game/battle/storeupgrade/store_upgrade_battle_model.h"
#include "game/ports/store_upgrade_battle_port.h"

namespace game::store_upgrade_play {

inline constexpr float kFrame = 1.0f / 30.0f;

// The heroes 60 apart, from x = -300 leftwards.
class RowPlaces : public StoreUpgradeHeroPlaces {
public:
    engine::Vector3 GetPosition(const Hero&, int32_t index, int32_t) override {
        return {-300.0f - 60.0f * static_cast<float>(index), 0.0f, 0.0f};
    }
    engine::Transform* BattleArea() override { return nullptr; }
};

// Writes down the numbers, soul stones and results the battle shows. Installed while it lives.
class RecordingBattleView : public StoreUpgradeBattlePort {
public:
    RecordingBattleView() : m_installed(Install(*this)) {}
    RecordingBattleView(const RecordingBattleView&) = delete;
    RecordingBattleView& operator=(const RecordingBattleView&) = delete;

    void ShowDamage(int64_t damage, bool, bool fromEnemy, UnitMissileViewPort*, UnitViewPort*,
                    PetAttackType pet) override {
        (fromEnemy ? enemyHits : heroHits).push_back(damage);
        petHits += pet != PetAttackType::None ? 1 : 0;
    }
    void ShowSoulEarn(engine::Transform*, int64_t amount) override { soulEarns.push_back(amount); }
    void ShowResult(int32_t soulStones) override { results.push_back(soulStones); }

    std::vector<int64_t> heroHits;
    std::vector<int64_t> enemyHits;
    int petHits = 0;
    std::vector<int64_t> soulEarns;
    std::vector<int32_t> results;

private:
    framework::HookHandle m_installed;
};

// The entrance step and, after the fade, the start. False when the progress could not be prepared.
inline bool Enter(StoreUpgradeProgress& progress) {
    StoreUpgradeBattleModel& battle = BattleModel::StoreUpgrade();
    battle.CleanUp();
    if (!battle.PrepareStage(progress)) {
        return false;
    }
    battle.PlaceEnemy(nullptr);
    RowPlaces places;
    battle.PlaceHeros(places);
    battle.StartBattle();
    return true;
}

// Frames (each followed by afterFrame) until the battle has ended, at most maxFrames; false when
// it had not.
template <typename AfterFrame>
bool PlayToEnd(engine::Runtime& runtime, AfterFrame afterFrame, int maxFrames = 30 * 600) {
    StoreUpgradeBattleModel& battle = BattleModel::StoreUpgrade();
    for (int i = 0; i < maxFrames && battle.IsPlaying(); ++i) {
        runtime.Tick(kFrame);
        afterFrame();
    }
    return !battle.IsPlaying();
}

inline bool PlayToEnd(engine::Runtime& runtime, int maxFrames = 30 * 600) {
    return PlayToEnd(
        runtime, [] {}, maxFrames);
}

}  // namespace game::store_upgrade_play
