// The dungeon fight played from a fresh save through the game's root, its units on pooled
// skeletons and its hits shown by the effects: missiles fly, land on the monster and raise the
// dungeon's damage numbers. A frame with missiles in flight and numbers up is drawn by the
// software renderer and saved as a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <unistd.h>

#include "battleview/effects/battle_effects.h"
#include "battleview/effects/damage_numbers.h"
#include "battleview/effects/effect_templates.h"
#include "battleview/effects/sprite_missile_view.h"
#include "battleview/units/unit_hp_bar.h"
#include "battleview/units/unit_view_makers.h"
#include "engine/core/random.h"
#include "engine/render/sdl_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/core/common_status.h"
#include "game/ports/dungeon_view_port.h"
#include "game/progression/touch_gold_model.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/hero_generator.h"
#include "game/units/hero_store_status.h"
#include "tests/game/session/known_save_state.h"
#include "tests/support/save_test_env.h"
#include "tests/support/starting_state.h"

namespace battleview {
namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr float kUnitScale = 0.62f;

// The dungeon screen as far as the fight needs it: a background, the unit layer (scaled as the
// dungeon's is) with the monster's stand, and the effect panel over it with the numbers' start.
class StandInDungeonView : public game::DungeonViewPort {
public:
    StandInDungeonView() {
        root = engine::GameObject::Create("Dungeon");
        root->AddComponent<engine::UICamera>()->clearColor = engine::Color(0.18f, 0.16f, 0.22f);
        root->AddComponent<engine::Panel>();
        auto* background = engine::GameObject::Create("Background", root)->AddComponent<engine::Sprite>();
        background->SetSprite(kInterfaceAtlas, "bg_dungeon");
        background->SetDimensions(1280, 720);
        background->SetDepth(-100);
        units = engine::GameObject::Create("Units", root)->transform();
        units->SetLocalPosition({260.0f, -150.0f, 0.0f});
        units->SetLocalScale({kUnitScale, kUnitScale, 1.0f});
        monster = engine::GameObject::Create("MonsterPosition", units)->transform();
        engine::GameObject* effects = engine::GameObject::Create("EffectPanel", root);
        effects->AddComponent<engine::Panel>()->SetDepth(10);
        effectPanel = effects->transform();
        numbersStart = engine::GameObject::Create("DungeonDamageEffectPosition", effects)->transform();
        numbersStart->SetLocalPosition({260.0f, 40.0f, 0.0f});
        m_installed = Install(*this);
    }

    engine::Vector3 PlaceHero(game::UnitViewPort* view, const engine::Vector3& villagePosition) override {
        if (view != nullptr) {
            view->SetParent(units);
            view->SetActive(true);
        }
        return DungeonViewPort::PlaceHero(view, villagePosition);
    }
    engine::Vector3 MonsterHitZoneRandomOffset(int32_t /*attackRange*/) override {
        return {engine::Random::Range(-40.0f, 20.0f), engine::Random::Range(40.0f, 110.0f), 0.0f};
    }
    engine::Transform* EffectPanel() override { return effectPanel; }
    engine::Transform* MonsterPosition() override { return monster; }
    engine::Transform* DungeonDamageEffectPosition() override { return numbersStart; }
    std::shared_ptr<game::UnitHPBarPort> MonsterHPBar() override {
        if (!m_bar) {
            m_bar = UnitHPBar::Get();
            m_bar->Setup(monster, {0.0f, 330.0f, 0.0f}, true, true);
        }
        return m_bar;
    }

    engine::GameObject* root = nullptr;
    engine::Transform* units = nullptr;
    engine::Transform* monster = nullptr;
    engine::Transform* effectPanel = nullptr;
    engine::Transform* numbersStart = nullptr;

private:
    std::shared_ptr<UnitHPBar> m_bar;
    framework::HookHandle m_installed;
};

size_t FlyingMissiles() {
    return SpriteMissileView::ActiveCount(game::ScreenStage::Dungeon);
}

// In $HEROTOWN_PICTURES when set; else in the temporary folder, named for this process, as
// other runs may share that folder.
std::filesystem::path PicturePath() {
    if (const char* folder = std::getenv("HEROTOWN_PICTURES")) {
        return std::filesystem::path(folder) / "dungeon_fight.png";
    }
    return std::filesystem::path(::testing::TempDir()) /
           ("dungeon_fight_" + std::to_string(getpid()) + ".png");
}

TEST(DungeonFightPicture, MissilesFlyLandAndRaiseDamageNumbers) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // One known play; the tests after it get an unknown one again.
    engine::Random::Seed(33);
    game::Director::Server = "http://127.0.0.1:1";
    known_save_state::ResetAll();
    game::HeroGenerator::Reset();
    game::BattleModel::Dungeon().Reset();
    game::TouchGoldModel::Reset();
    game::DungeonDecoModel::Reset();
    testing_support::SaveTestEnv env;
    engine::Runtime runtime;
    SkeletonUnitViewMakers makers;
    BattleEffects effects;
    StandInDungeonView view;
    game::GameRoot game;
    game.StartMainScene();
    for (int i = 0; i < 10 && !game.Data()->IsLoadCompleted(); ++i) {
        runtime.Tick(kFrame);
    }
    ASSERT_TRUE(game.Data()->IsLoadCompleted());
    testing_support::FinishTutorial();
    // The first heroes of five shooting stores open, so missiles fly.
    for (const int32_t type : {1, 2, 4, 6, 8}) {
        game::HeroStoreStatus::Instance().Get(type)->Open(0);
    }

    // The busiest frame (up to three missiles and three numbers) is the one drawn.
    const auto score = [](size_t missiles, size_t numbers) {
        return std::min<size_t>(missiles, 3) + std::min<size_t>(numbers, 3);
    };
    size_t best = 0;
    size_t bestMissiles = 0;
    size_t bestNumbers = 0;
    size_t mostNumbers = 0;
    size_t numbersMade = 0;
    auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    ASSERT_TRUE(renderer);
    const std::filesystem::path picture = PicturePath();
    for (int frame = 0; frame < 30 * 120 && best < score(3, 3); ++frame) {
        runtime.Tick(kFrame);
        const size_t missiles = FlyingMissiles();
        const size_t numbers = DungeonDamageEffect::ActiveEffects().size();
        mostNumbers = std::max(mostNumbers, numbers);
        numbersMade = std::max(numbersMade, numbers + DungeonDamageEffect::IdleCount());
        if (missiles > 0 && numbers > 0 && score(missiles, numbers) > best) {
            best = score(missiles, numbers);
            bestMissiles = missiles;
            bestNumbers = numbers;
            engine::UICamera::RenderAll(*renderer);
            EXPECT_TRUE(renderer->SaveScreenshot(picture.string())) << picture;
        }
    }
    EXPECT_GE(bestMissiles, 2u);
    EXPECT_GE(bestNumbers, 2u);
    // Numbers come and go through their pool: a few instances serve every hit.
    EXPECT_LE(numbersMade, mostNumbers + 8);

    game::BattleModel::Dungeon().Reset();
    known_save_state::ResetAll();
    game::HeroGenerator::Reset();
    game::Director::Server = game::Director::DefaultServer();
    engine::Random::Seed(std::random_device{}());
}

}  // namespace
}  // namespace battleview
