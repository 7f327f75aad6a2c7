#include "screens/changer/screen_changer_layout.h"

#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "screens/scene/scene_root.h"

namespace screens {

namespace {

// Over every screen of the scene, under the popup area of the UI root.
constexpr int kOverlayDepth = 1000;

}  // namespace

ScreenChanger* BuildScreenChanger(engine::GameObject& sceneRoot) {
    auto* object = engine::GameObject::Create("ScreenChanger", &sceneRoot);
    object->AddComponent<engine::Panel>()->SetDepth(kOverlayDepth);
    engine::Sprite* black = MakeCover(object, "Black", &sceneRoot, nullptr, nullptr, 0);
    black->SetColor(engine::Color(0, 0, 0, 0));
    black->gameObject()->AddComponent<engine::BoxCollider>();
    black->autoResizeBoxCollider = true;
    auto* tween = black->gameObject()->AddComponent<engine::TweenAlpha>();
    tween->SetEnabled(false);
    black->gameObject()->SetActive(false);

    auto* changer = object->AddComponent<ScreenChanger>();
    changer->m_Black = black->gameObject();
    changer->m_blackTween = tween;
    return changer;
}

}  // namespace screens
