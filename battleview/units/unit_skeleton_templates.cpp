/*
 * Registers a builder for a skeleton path when the skeleton data loads, and makes copies from it.
 * Loading comes first: instantiating an unregistered path gives null.
 */
#include "battleview/units/unit_skeleton_templates.h"

#include "battleview/units/skeleton_view.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_library.h"

namespace battleview {

bool LoadUnitSkeletonTemplate(const std::string& path) {
    if (engine::Templates::Has(path)) {
        return true;
    }
    const engine::SkeletonDataResult loaded = engine::SkeletonLibrary::Load(path);
    if (!loaded) {
        return false;
    }
    // The builder holds its own copy of the data handle, because it can run after the local result
    // is gone.
    engine::Templates::Register(path, [data = loaded.data](engine::GameObject& root) {
        root.AddComponent<engine::SkeletonAnimation>(data);
        root.AddComponent<SkeletonView>();
    });
    return true;
}

SkeletonView* InstantiateUnitSkeleton(const std::string& path) {
    engine::GameObject* object =
        engine::Templates::Has(path) ? engine::Templates::Instantiate(path) : nullptr;
    if (object == nullptr) {
        return nullptr;
    }
    if (SkeletonView* view = object->GetComponent<SkeletonView>()) {
        return view;
    }
    // Covers templates registered elsewhere whose objects come without the component.
    return object->AddComponent<SkeletonView>();
}

}  // namespace battleview
