/*
 * Builds the base of a scene's widget tree, a root with its own camera and panel, and full-screen
 * sprites that anchor to that root's transform and so need it made first.
 */
#include "screens/scene/scene_root.h"

#include "engine/ui/panel.h"
#include "engine/ui/ui_camera.h"

namespace screens {

engine::GameObject* MakeSceneRoot(const char* name) {
    auto* root = engine::GameObject::Create(name);
    auto* camera = root->AddComponent<engine::UICamera>();
    camera->virtualHeight = kSceneHeight;
    camera->depth = kSceneCameraDepth;
    camera->clearColor = engine::Color::Black();
    root->AddComponent<engine::Panel>();
    return root;
}

engine::Sprite* MakeCover(engine::GameObject* parent, const char* name, engine::GameObject* root,
                          const char* atlas, const char* sprite, int depth) {
    auto* object = engine::GameObject::Create(name, parent);
    auto* cover = object->AddComponent<engine::Sprite>();
    // Both names are needed: if either is null no sprite is set, and the caller gives the cover
    // its colour.
    if (atlas != nullptr && sprite != nullptr) {
        cover->SetSprite(atlas, sprite);
    }
    cover->SetDepth(depth);
    cover->SetAnchor(root->transform());
    return cover;
}

}  // namespace screens
