#pragma once
// The main scene: the game built through its composition root (the director and the data
// manager, which reads the save page and loads every model), the screen changer and, over all of
// it, the loading screen. The dungeon half of the main screen is built by BuildDungeonScreen
// (screens/dungeon); the village's own views come with their features, until then the village
// shows as its background.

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
