/*
 * Keeps template builders by path in the current world's registry and runs them to create object
 * trees. Without a current world, registering does nothing and lookups find nothing. Instantiate
 * holds activation around the builder.
 */
#include "engine/scene/templates.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_world.h"

namespace engine {
namespace {
detail::TemplateRegistry* Registry() {
    detail::SceneWorld* world = detail::SceneWorld::Current();
    return world != nullptr ? &world->Templates() : nullptr;
}
}  // namespace

void Templates::Register(std::string path, Builder builder) {
    if (auto* registry = Registry()) {
        registry->builders[std::move(path)] = std::move(builder);
    }
}

bool Templates::Has(std::string_view path) {
    auto* registry = Registry();
    return registry != nullptr && registry->builders.find(path) != registry->builders.end();
}

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent) {
    return Instantiate(path, parent != nullptr ? parent->GetTransform() : nullptr);
}

GameObject* Templates::Instantiate(std::string_view path, Transform* parent) {
    auto* registry = Registry();
    auto it = registry != nullptr ? registry->builders.find(path) : decltype(registry->builders.end()){};
    if (registry == nullptr || it == registry->builders.end()) {
        Log::Error("Template \"{}\" not found", path);
        return nullptr;
    }
    // "Prefab/Popup/ToastPopup" names the root "ToastPopup"; a path without a slash is used whole.
    size_t slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    detail::SceneWorld& world = *detail::SceneWorld::Current();
    // Copied so that a builder registering its own path again does not replace the function being
    // run.
    Builder builder = it->second;
    world.HoldActivation();
    GameObject* root = GameObject::Create(std::move(name), parent);
    builder(*root);
    // Inside an outer hold this only lowers the depth, and the hooks wait for the outer release.
    world.ReleaseActivation();
    return root->IsAlive() ? root : nullptr;
}

}  // namespace engine
