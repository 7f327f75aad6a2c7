#include "engine/skeleton/skeleton_templates.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton_animation.h"

namespace engine {

int RegisterSkeletonTemplates(SkeletonDecorator decorate) {
    const auto text = Resources::LoadText("Prefab/Skeletons.json");
    const auto index = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!index.is_array()) {
        Log::Error("skeleton templates: no readable index Prefab/Skeletons.json in the resources");
        return 0;
    }
    int registered = 0;
    for (const auto& entry : index) {
        const auto path = entry.value("template", std::string());
        if (path.empty()) {
            continue;
        }
        Templates::Register(path, [path, decorate](GameObject& root) {
            auto* skeleton = root.AddComponent<SkeletonAnimation>();
            if (const auto loaded = skeleton->Load(path); !loaded) {
                Log::Error("skeleton template {}: {}", path, loaded.error);
            }
            if (decorate) {
                decorate(root, *skeleton);
            }
        });
        ++registered;
    }
    return registered;
}

}  // namespace engine
