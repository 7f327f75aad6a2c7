#include "screens/main/game_start.h"

#include "engine/scene/scene_manager.h"
#include "engine/skeleton/skeleton_atlas.h"
#include "screens/main/main_scene.h"
#include "screens/startup/scene_names.h"
#include "screens/startup/startup_scenes.h"
#include "ui/root/ui_root.h"

namespace screens {

void PrepareStart() {
    // In the order of their first use; the main screen's are asked for as the scene is built.
    engine::PrefetchSkeletonAtlases({"Art/UI", kLogoAtlas, kTitleAtlas, "Art/Town", "Art/Effects",
                                     "Art/WarTower", "Art/World", "Art/SkeletonParts"});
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
