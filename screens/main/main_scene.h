#pragma once
// The main scene: the game built through its composition root (the director and the data
// manager, which reads the save page and loads every model), the screen changer and, over all of
// it, the loading screen. The main screen's own views (village, dungeon, main menu) come with
// their features; until then the village and the dungeon show as their backgrounds.

#include "engine/scene/game_object.h"
#include "game/session/game_root.h"
#include "screens/changer/screen_changer.h"
#include "screens/loading/main_scene_loading.h"

namespace screens {

struct MainScene {
    engine::GameObject* root = nullptr;
    ScreenChanger* changer = nullptr;
    MainSceneLoading* loading = nullptr;
};

MainScene BuildMainScene(game::GameRoot& game);

}  // namespace screens
