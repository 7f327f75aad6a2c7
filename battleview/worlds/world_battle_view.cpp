/*
 * Makes each world map's battle screen findable through a static slot and carries it through a
 * battle. EnterBattle has the map's model prepare the stage, then switches the screen on and calls
 * Show, which lets the model place the units before it dresses the road, the mountains and the
 * stage number. CleanUp ends leftover effects, Hide takes the screen away, and OnTouchExit gives
 * the battle up after a question.
 */
#include "battleview/worlds/world_battle_view.h"

#include <array>

#include "battleview/effects/moving_damage_effects.h"
#include "battleview/effects/pet_effect.h"
#include "battleview/towers/tower_battle_view.h"
#include "battleview/worlds/world_battle_result.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/ui/particle_system.h"
#include "framework/text/text_manager.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "game/battle/worlds/world_battle_model.h"
#include "ui/root/screen_changes.h"

namespace battleview {

namespace {

constexpr const char* kAskExitKey = "AskWillExitBattle";
constexpr const char* kStageKey = "Stage";
constexpr const char* kTownAtlas = "Art/Town";

std::array<engine::Ref<WorldBattleViewController>, 2>& Views() {
    static std::array<engine::Ref<WorldBattleViewController>, 2> views;
    return views;
}

size_t SlotOf(game::WorldMap map) {
    return map == game::WorldMap::Second ? 1 : 0;
}

void SetShown(const engine::Ref<ui::ZrCheckBox>& box, bool shown) {
    if (box) {
        box->gameObject()->SetActive(shown);
    }
}

}  // namespace

WorldBattleViewController* WorldBattleViewController::Of(game::WorldMap map) {
    return Views()[SlotOf(map)].Get();
}

void WorldBattleViewController::Awake() {
    Views()[SlotOf(m_map)] = this;
}

void WorldBattleViewController::OnDestroy() {
    // Clears the slot only if it still holds this screen, so destroying an old one does not
    // unregister a newer one that took its place.
    if (Views()[SlotOf(m_map)].Get() == this) {
        Views()[SlotOf(m_map)] = nullptr;
    }
}

game::WorldBattleCore& WorldBattleViewController::Model() const {
    if (m_map == game::WorldMap::Second) {
        return game::BattleModel::SecondWorld();
    }
    return game::BattleModel::World();
}

bool WorldBattleViewController::EnterBattle(int32_t stage) {
    const bool prepared = m_map == game::WorldMap::Second
                              ? game::BattleModel::SecondWorld().PrepareBattle(stage) != nullptr
                              : game::BattleModel::World().PrepareBattle(stage) != nullptr;
    // Leaves before the screen is touched, so whatever was shown stays as it was.
    if (!prepared) {
        return false;
    }
    gameObject()->SetActive(true);
    if (Result) {
        Result->gameObject()->SetActive(false);
    }
    Show();
    return true;
}

std::string WorldBattleViewController::RoadSprite(game::WorldMap /*map*/, int32_t draw) {
    return "road_" + std::to_string(draw);
}

int32_t WorldBattleViewController::DrawRoad(game::WorldMap map) {
    // With exclusive upper bounds the first world draws 0 to 20 and the second 21 to 23, so the
    // two share no road.
    return map == game::WorldMap::Second ? engine::Random::Range(kSecondWorldRoadFirst, kSecondWorldRoads)
                                         : engine::Random::Range(0, kFirstWorldRoads);
}

void WorldBattleViewController::Show() {
    const bool second = m_map == game::WorldMap::Second;
    if (second && RepeatMode) {
        SetShown(RepeatMode, true);
        RepeatMode->SetValue(game::BattleModel::SecondWorld().RepeatMode);
        RepeatMode->SetCallBack([](bool on) { game::BattleModel::SecondWorld().RepeatMode = on; });
    }
    if (second && EffectPanel) {
        // The same screen serves battle after battle, so particle systems left under the panel are
        // destroyed before the next one.
        for (engine::ParticleSystem* system :
             EffectPanel->gameObject()->GetComponentsInChildren<engine::ParticleSystem>()) {
            engine::Destroy(system->gameObject());
        }
    }
    game::WorldBattleCore& model = Model();
    model.PlaceHeros();
    model.PlaceEnemies();
    if (RoadImage) {
        RoadImage->SetSprite(kTownAtlas, RoadSprite(m_map, DrawRoad(m_map)));
    }
    if (MountainImage) {
        // The largest draw is 2519; the 3840 wide image then still reaches 3840 - 2519 = 1321 from
        // the screen's left edge, past its width of 1280.
        MountainImage->leftAnchor.absolute = -static_cast<float>(engine::Random::Range(0, kMountainOffsets));
        MountainImage->UpdateAnchors();
    }
    if (second && CurrentStage) {
        // The model counts stages from 0, so stage 0 is shown as 1.
        CurrentStage->SetText(framework::TextManager::Get(kStageKey, model.CurrentStage() + 1));
    }
}

void WorldBattleViewController::CleanUp() {
    if (!EffectPanel) {
        return;
    }
    engine::GameObject* panel = EffectPanel->gameObject();
    for (PetEffect* effect : panel->GetComponentsInChildren<PetEffect>()) {
        effect->TweenFinished();
    }
    for (WorldBattleDamageEffect* number : panel->GetComponentsInChildren<WorldBattleDamageEffect>()) {
        number->TweenFinished();
    }
}

void WorldBattleViewController::Hide() {
    if (Result) {
        Result->gameObject()->SetActive(false);
    }
    if (BossEffect) {
        BossEffect->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(false);
}

void WorldBattleViewController::OnTouchExit() {
    // The callback takes the map and the model instead of this screen, so the answer does not
    // depend on the screen still existing.
    const game::WorldMap map = m_map;
    game::WorldBattleCore* model = &Model();
    AskExitBattle(kAskExitKey, m_askingExit, [map, model] {
        ui::ScreenChanges& changes = ui::ScreenChanges::Instance();
        if (map == game::WorldMap::Second) {
            // Giving up also ends repeating; otherwise Show would set the switch to on again for
            // the next battle.
            game::BattleModel::SecondWorld().RepeatMode = false;
            model->GiveUp();
            changes.secondWorldBattleExit();
            return;
        }
        model->GiveUp();
        changes.exitWorldBattle();
    });
}

}  // namespace battleview
