#include "screens/main/game_start.h"

#include "screens/main/main_scene.h"
#include "screens/startup/startup_scenes.h"
#include "ui/root/ui_root.h"

namespace screens {

void StartGame(game::GameRoot& root) {
    ui::UIRoot::Build();
    RegisterStartupScenes([&root] { BuildMainScene(root); });
    LoadLogoScene();
}

void StartHeadless(game::GameRoot& root) {
    root.StartMainScene();
    engine::GameObject::Create("MainSceneLoading")->AddComponent<MainSceneLoading>();
}

}  // namespace screens
