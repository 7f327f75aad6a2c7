#include "screens/main/main_scene.h"

#include "engine/skeleton/skeleton_drawing.h"
#include "engine/ui/panel.h"
#include "framework/text/locale_manager.h"
#include "screens/changer/screen_change_links.h"
#include "screens/changer/screen_changer_layout.h"
#include "screens/decoration/decoration_point_view.h"
#include "screens/decoration/decoration_view_controller.h"
#include "screens/dungeon/dungeon_screen_layout.h"
#include "screens/eco/eco_mode.h"
#include "screens/menu/main_menu_layout.h"
#include "screens/raid/raid_screen_links.h"
#include "screens/ranking/ranking_banners.h"
#include "screens/scene/scene_root.h"
#include "screens/startup/scene_names.h"
#include "screens/startup/title_scene.h"
#include "screens/storeupgrade/store_upgrade_screen_links.h"
#include "screens/towers/tower_battle_seams.h"
#include "screens/towers/tower_lobby_layout.h"
#include "screens/tutorial/main_screen_links.h"
#include "screens/tutorial/tutorial_view_controller.h"
#include "screens/village/village_layout.h"
#include "screens/wartower/war_tower_lobby_layout.h"
#include "screens/wartower/war_tower_tower_view_controller.h"
#include "screens/worlds/world_battle_seams.h"
#include "ui/text/label_text.h"

namespace screens {

namespace {

constexpr const char* kUiAtlas = "Art/UI";
constexpr int kLoadingDepth = 500;
constexpr float kDecorationPointY = 330.0f;
// The menu's layer lies over the dungeon's figures, effects and damage numbers (their own
// layers and the screen's default one), under the village's battles and the screen changer.
constexpr const char* kMenuLayer = "OverSkeleton";

// The village above the dungeon, each a half of the screen.
engine::GameObject* BuildMainScreen(engine::GameObject* root) {
    auto* village = engine::GameObject::Create("VillageView", root);
    MakeCover(village, "Village", root, kUiAtlas, "bg_village", 0)->bottomAnchor.relative = 0.5f;
    MakeCover(village, "Dungeon", root, kUiAtlas, "bg_dungeon", 0)->topAnchor.relative = 0.5f;
    return village;
}

MainSceneLoading* BuildLoadingScreen(engine::GameObject* root) {
    engine::SkeletonAtlas(kTitleAtlas);
    auto* object = engine::GameObject::Create("MainSceneLoading", root);
    object->AddComponent<engine::Panel>()->SetDepth(kLoadingDepth);
    auto* stuffs = engine::GameObject::Create("Stuffs", object);
    MakeCover(stuffs, "Background", root, kTitleAtlas,
              TitleScene::TitleSprite(framework::LocaleManager::CurrentLanguage()), 0);
    MakeCover(stuffs, "Shade", root, nullptr, nullptr, 1)->SetColor(engine::Color(0, 0, 0, 0.45f));
    ui::LabelSpec spec;
    spec.name = "Progress";
    spec.y = -290;
    spec.width = 600;
    spec.height = 56;
    spec.fontSize = 32;
    spec.depth = 2;
    engine::Label* progress = ui::MakeLabel(stuffs, spec);
    progress->SetEffect(engine::LabelEffect::Outline, engine::Color(0, 0, 0, 0.9f), 2);
    stuffs->SetActive(false);
    auto* loading = object->AddComponent<MainSceneLoading>();
    loading->Progress = progress;
    loading->Stuffs = stuffs;
    return loading;
}

}  // namespace

MainScene BuildMainScene(game::GameRoot& game) {
    MainScene scene;
    scene.root = MakeSceneRoot(kMainScene);
    engine::GameObject* village = BuildMainScreen(scene.root);
    BuildDungeonScreen(scene.root);
    auto* menu = engine::GameObject::Create("MainUIPanel", scene.root);
    auto* menuPanel = menu->AddComponent<engine::Panel>();
    menuPanel->SetDepth(10);
    menuPanel->sortingLayerName = kMenuLayer;
    MainMenu* mainMenu = BuildMainMenu(menu);
    BuildGuideMissionBanner(menu);
    BuildVillageView(village, mainMenu);
    // The tower lobbies cover the main screen and its menu while they show; the towers' battle
    // screens, hidden until a battle shows one, draw over the lobbies' backgrounds.
    const TowerLobbies lobbies = BuildTowerLobbies(scene.root);
    WarTowerTowerViewController* warTower = BuildWarTowerLobby(lobbies.screen, scene.root);
    const TowerBattleSeams* battles = TowerBattleSeams::Build(lobbies.screen);
    warTower->Hold(battles->Screens().warTower);
    StoreUpgradeScreenLinks::Build(scene.root);
    RaidScreenLinks::Build(scene.root);
    WorldBattleSeams::Build(scene.root);
    scene.changer = BuildScreenChanger(*scene.root);
    scene.changer->VillageView = village;
    scene.changer->MainUIPanel = menu;
    scene.changer->gameObject()->AddComponent<ScreenChangeLinks>();
    scene.changer->gameObject()->AddComponent<RankingBanners>();
    scene.loading = BuildLoadingScreen(scene.root);
    village->AddComponent<DecorationEditing>();
    village->AddComponent<MainScreenLinks>();
    // The decoration point bar at the top left, beside the resource counters, clear of the
    // village's decoration slots and the menu row (its warning line goes under it).
    DecorationPointView::Build(menu, -630, kDecorationPointY);
    // The tutorial's views draw over the popups; a headless player, when the game has one, plays
    // the tutorial instead.
    engine::GameObject* popupArea = engine::GameObject::Find("PopupPanel");
    if (popupArea == nullptr) {
        popupArea = scene.root;
    }
    if (game.TutorialPlayer() == nullptr) {
        TutorialViewController::Build(popupArea, game.TutorialHandle());
    }
    // The eco screen lies over every popup and the tutorial's views.
    EcoMode::Build(popupArea, scene.root);
    game.StartMainScene();
    return scene;
}

}  // namespace screens
