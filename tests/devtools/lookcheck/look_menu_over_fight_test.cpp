// The main menu's button row over the dungeon's fight: a damage number and a touch's coins that
// rise to a menu button are drawn under it, as the look checks see it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battleview/effects/dungeon_damage_effect.h"
#include "battleview/effects/effect_manager.h"
#include "devtools/lookcheck/look_check.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_camera.h"
#include "game/battle/common/pet_attack_type.h"
#include "screens/dungeon/dungeon_view_controller.h"
#include "tests/screens/main/main_screen_fixture.h"

namespace {

using devtools::LookCheck;

class LookMenuOverFightTest : public screenstest::MainScreenFixture {
protected:
    // The offscreen picture has the size the scene is drawn at; it may fail to be made, which the
    // test checks before it starts the screen.
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
};

TEST_F(LookMenuOverFightTest, DamageNumbersAndTouchCoinsDrawUnderTheMenuButtons) {
    ASSERT_NE(renderer, nullptr);
    ASSERT_NO_FATAL_FAILURE(Start());
    engine::Button* button = nullptr;
    for (engine::Button* each : Menu()->GetComponentsInChildren<engine::Button>()) {
        // Inactive buttons are passed over, since nothing could be seen to draw above them; the
        // first active one will do.
        if (each->gameObject()->ActiveInHierarchy()) {
            button = each;
            break;
        }
    }
    ASSERT_NE(button, nullptr);
    // A world position, taken so that both effects can be put exactly on the button, whatever
    // parent each of them has.
    const engine::Vector3 at = button->transform()->Position();

    auto* view = screens::DungeonViewController::Instance();
    ASSERT_NE(view, nullptr);
    battleview::DungeonDamageEffect* number =
        battleview::DungeonDamageEffect::Show(123456, true, false, nullptr, game::PetAttackType::None);
    ASSERT_NE(number, nullptr);
    number->transform()->SetPosition(at);
    // The coins are placed in the view's own coordinates, so the world point is converted with the
    // same transform that is passed as their parent.
    ASSERT_NE(
        battleview::EffectManager::Make(game::EffectType::TouchGold,
                                        view->transform()->InverseTransformPoint(at), view->transform()),
        nullptr);
    Frame();
    // Everything is drawn once with both effects in place before the check, which is given no
    // renderer of its own.
    engine::UICamera::RenderAll(*renderer);
    const std::vector<std::string> problems = LookCheck::CheckPopupsOverBattles();
    for (const std::string& problem : problems) {
        // Each problem becomes a failure of its own, so one run names them all.
        ADD_FAILURE() << problem;
    }
}

}  // namespace
