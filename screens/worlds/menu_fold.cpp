/*
 * Builds a menu that slides away beside a fold button, and runs one fold of it. The builder hands
 * the slide and the button back through the caller's references; FlipMenu later takes the same two
 * with the caller's flag, so no state is kept here. Of all the slides in the list, the first one
 * alone brings the button back when it ends.
 */
#include "screens/worlds/menu_fold.h"

#include "engine/ui/sprite.h"
#include "ui/popup/dialog_layout.h"

namespace screens {

namespace {

constexpr const char* kWorldAtlas = "Art/World";
constexpr float kMenuFoldX = -380.0f;
constexpr float kMenuFoldSeconds = 0.3f;
constexpr float kFlipX = -300.0f;
constexpr int kFlipSize = 56;
// The fold flips the button about the vertical axis.
constexpr float kFoldedTurn = 180.0f;

}  // namespace

engine::GameObject* BuildFoldingMenu(engine::GameObject* layer,
                                     std::vector<engine::Ref<engine::TweenPosition>>& tweens,
                                     engine::Ref<engine::GameObject>& button, std::function<void()> onFlip) {
    auto* menu = engine::GameObject::Create("Menu", layer);
    auto* slide = menu->AddComponent<engine::TweenPosition>();
    slide->from = {};
    slide->to = {kMenuFoldX, 0.0f, 0.0f};
    slide->duration = kMenuFoldSeconds;
    slide->method = engine::Easing::EaseInOut;
    // Off until FlipMenu enables it, so building the menu starts no slide.
    slide->SetEnabled(false);
    tweens.emplace_back(slide);
    button = ui::dialog::Button(
                 layer, "FlipButton", "world_menu_flip", {}, kFlipX, 0, std::move(onFlip), "OnTouchMenuFlip",
                 {.width = kFlipSize, .height = kFlipSize, .captionWidth = 0, .captionHeight = 0})
                 ->gameObject();
    button->GetComponent<engine::Sprite>()->SetSprite(kWorldAtlas, "world_menu_flip");
    return menu;
}

void FlipMenu(const std::vector<engine::Ref<engine::TweenPosition>>& tweens,
              const engine::Ref<engine::GameObject>& button, bool& showing) {
    if (button) {
        button->SetActive(false);
    }
    for (const engine::Ref<engine::TweenPosition>& tween : tweens) {
        if (tween) {
            tween->SetEnabled(true);
            // The flag still holds the state before the fold: true plays towards kMenuFoldX, false
            // back to zero. It may therefore change only after this loop.
            tween->Play(showing);
        }
    }
    showing = !showing;
    if (tweens.empty() || !tweens.front()) {
        return;
    }
    // The callback keeps its own copies, since the caller's flag may have changed and the button
    // may be gone by the time the slide ends.
    engine::Ref<engine::GameObject> face = button;
    const bool out = showing;
    tweens.front()->onFinished.Set([face, out] {
        if (engine::GameObject* shown = face.Get()) {
            shown->SetActive(true);
            shown->transform()->SetLocalEulerAngles({0.0f, out ? 0.0f : kFoldedTurn, 0.0f});
        }
    });
}

}  // namespace screens
