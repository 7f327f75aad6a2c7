#include "screens/main/game_start.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "engine/skeleton/skeleton_atlas.h"
#include "engine/skeleton/skeleton_library.h"
#include "screens/main/main_scene.h"
#include "screens/startup/scene_names.h"
#include "screens/startup/startup_scenes.h"
#include "ui/root/ui_root.h"

namespace screens {

namespace {

// The heroes' skeletons, heros_01 to heros_13: the unit model makes every hero's view as it
// loads.
constexpr int kHeroSkeletons = 13;

}  // namespace

std::vector<std::string> StartAtlases() {
    return {"Art/UI",      kLogoAtlas,     kTitleAtlas, "Art/Town",
            "Art/Effects", "Art/WarTower", "Art/World", "Art/SkeletonParts"};
}

std::vector<std::string> StartSkeletons() {
    std::vector<std::string> skeletons{"Prefab/Heros/heros_captain", "Prefab/Heros/MagicCircle"};
    for (int hero = 1; hero <= kHeroSkeletons; ++hero) {
        skeletons.push_back(fmt::format("Prefab/Heros/heros_{:02}", hero));
    }
    skeletons.emplace_back("Prefab/Monsters/monster_01");
    return skeletons;
}

void PrepareStart() {
    engine::PrefetchSkeletonAtlases(StartAtlases());
    engine::SkeletonLibrary::Prefetch(StartSkeletons());
}

void UploadAheadWhileTheTitleShows(engine::Renderer& renderer) {
    if (engine::SceneManager::ActiveSceneName() == kTitleScene) {
        engine::UploadOneDecodedAtlas(renderer);
    }
}

void StartGame(game::GameRoot& root) {
    // A scene is built as it appears, so its load need not hold it back more than a frame.
    engine::SceneManager::SetLoadFrames(1);
    ui::UIRoot::Build();
    RegisterStartupScenes([&root] { BuildMainScene(root); });
    LoadLogoScene();
}

void StartHeadless(game::GameRoot& root) {
    root.StartMainScene();
    engine::GameObject::Create("MainSceneLoading")->AddComponent<MainSceneLoading>();
}

}  // namespace screens
