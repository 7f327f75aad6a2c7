#include "battleview/worlds/world_battle_layout.h"

#include <string>

#include "battleview/formations/formation_guide.h"
#include "battleview/formations/world_formations.h"
#include "battleview/towers/tower_battle_layout.h"
#include "battleview/worlds/world_battle_result.h"
#include "battleview/worlds/world_battle_view.h"
#include "battleview/worlds/world_view_ports.h"
#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "ui/popup/dialog_layout.h"

namespace battleview {

namespace {

using ui::dialog::kAtlas;

constexpr const char* kTownAtlas = "Art/Town";
constexpr const char* kOverFigures = "OverVillageEffect";
constexpr int kScreenDepth = 20;
constexpr int kResultDepth = 30;
constexpr int kPanelWidth = 600;
constexpr int kPanelHeight = 460;
constexpr float kGaugeY = 310.0f;
constexpr float kGaugeX = 330.0f;
// The backdrop under everything else on the screen, the HP bars on the figures' feet among them.
constexpr int kSkyDepth = -3;
constexpr int kMountainDepth = -2;
constexpr int kRoadDepth = -1;
// The mountains reach far past the screen, so any start shows a full range.
constexpr int kMountainWidth = 3840;
constexpr int kMountainHeight = 200;
constexpr float kMountainY = 20.0f;
// The road fills the screen's lower part, from 60 below the middle down to the bottom edge.
constexpr int kRoadHeight = 300;
constexpr float kRoadY = -210.0f;
// The figures stand on the road: the battle area's top lies a little below the road's top edge,
// and the guides are low enough that every foot (jitter included) and the HP bar under it stay
// on the road above the repeat switch. The heroes fill the left half up to the pivot; the enemies
// stand right of the middle for any count, from one column of few (left of their pivot) to
// sixteen narrow ones (right of it), none leaving the screen.
constexpr float kAreaY = -85.0f;
constexpr float kGuideTop = 0.0f;
constexpr int kHeroGuideWidth = 480;
constexpr int kHeroGuideHeight = 156;
constexpr float kHeroGuideX = -60.0f;
constexpr int kEnemyGuideWidth = 280;
constexpr int kEnemyGuideHeight = 170;
constexpr float kEnemyGuideX = 320.0f;
// The boss stands in front of the enemies' formation, its feet low on the road: at three times
// a monster's size the tallest stays under the village's number.
constexpr float kBossX = 180.0f;
constexpr float kBossY = -145.0f;
constexpr float kRepeatSwitchX = -480.0f;

engine::Sprite* Backdrop(engine::GameObject* root, const std::string& name, const char* atlas,
                         const char* sprite, float y, int width, int height, int depth) {
    auto* image = LayoutChild(root, name, 0, y)->AddComponent<engine::Sprite>();
    image->SetSprite(atlas, sprite);
    image->SetDimensions(width, height);
    image->SetDepth(depth);
    return image;
}

template <typename T>
T* Guide(engine::GameObject* area, const std::string& name, float x, int width, int height) {
    auto* guide = LayoutChild(area, name, x, kGuideTop);
    guide->AddComponent<GuideWidget>()->SetDimensions(width, height);
    return guide->AddComponent<T>();
}

template <typename R>
WorldBattleResult* Result(engine::GameObject* screen) {
    auto* root = ResultPanelRoot(screen, kResultDepth, kPanelWidth, kPanelHeight);
    auto* result = root->AddComponent<R>();
    result->WinTitle = LayoutText(root, "WinTitle", 0, 160, 560, 44, "TowerBattleWin")->gameObject();
    result->LoseTitle = LayoutText(root, "LoseTitle", 0, 160, 560, 44, "TowerBattleLose")->gameObject();
    result->ResultLabel = LayoutText(root, "ResultLabel", 0, 60, 560, 30);
    ui::dialog::Button(
        root, "OKButton", "button_green", "Confirm", 0, -170, [result] { result->OnTouchOk(); }, "OnTouchOk");
    root->SetActive(false);
    return result;
}

template <typename V, typename R>
V* Screen(engine::GameObject* parent, const std::string& name) {
    auto* root = LayoutChild(parent, name);
    root->AddComponent<engine::Panel>()->SetDepth(kScreenDepth);
    auto* view = root->AddComponent<V>();
    engine::Sprite* sky = Backdrop(root, "Sky", kAtlas, "bg_world", 0, 1280, 720, kSkyDepth);
    view->MountainImage = Backdrop(root, "Mountain", kTownAtlas, "town_mountain", kMountainY, kMountainWidth,
                                   kMountainHeight, kMountainDepth);
    view->MountainImage->SetPivot(engine::Pivot::Left);
    view->MountainImage->leftAnchor.Set(sky->transform(), 0.0f, 0.0f);
    view->RoadImage = Backdrop(root, "Road", kTownAtlas, "road_0", kRoadY, 1280, kRoadHeight, kRoadDepth);
    view->HeroHPGuage = MakeHPGauge(root, "HeroHPGuage", -kGaugeX, kGaugeY, "ui_hp_blue");
    view->EnemyHPGuage = MakeHPGauge(root, "EnemyHPGuage", kGaugeX, kGaugeY, "ui_hp_red");
    auto* area = LayoutChild(root, "BattleArea", 0, kAreaY);
    view->HeroPositionGuide = Guide<WorldBattleHeroPositions>(area, "HeroPositionGuide", kHeroGuideX,
                                                              kHeroGuideWidth, kHeroGuideHeight);
    view->EnemyPositionGuide = Guide<WorldBattleEnemyPositions>(area, "EnemyPositionGuide", kEnemyGuideX,
                                                                kEnemyGuideWidth, kEnemyGuideHeight);
    auto* effects = LayoutChild(area, "EffectPanel");
    auto* layer = effects->AddComponent<engine::Panel>();
    layer->SetDepth(kScreenDepth + 1);
    layer->sortingLayerName = kOverFigures;
    view->EffectPanel = effects->transform();
    ExitButton(root, [view] { view->OnTouchExit(); });
    view->Result = Result<R>(root);
    return view;
}

}  // namespace

WorldBattleScreens BuildWorldBattleScreens(engine::GameObject* parent) {
    parent->AddComponent<WorldViewPorts>();
    WorldBattleScreens screens;
    screens.first = Screen<FirstWorldBattleViewController, FirstWorldBattleResult>(parent, "WorldBattleView");
    WorldBattleViewController* second =
        Screen<SecondWorldBattleViewController, SecondWorldBattleResult>(parent, "SecondWorldBattleView");
    engine::GameObject* root = second->gameObject();
    second->CurrentStage = LayoutText(root, "CurrentStage", 0, 250, 300, 30);
    second->RepeatMode = BattleSwitch(root, "RepeatMode", kRepeatSwitchX, "AutoMode");
    engine::GameObject* area = second->HeroPositionGuide->transform()->Parent()->gameObject();
    // Its depth follows its height as every other figure's does, so monsters standing higher up
    // stand behind it.
    second->BossPosition = LayoutChild(area, "BossPosition", kBossX, kBossY)->transform();
    second->BossPosition->SetLocalPosition({kBossX, kBossY, kBossY});
    auto* boss = LayoutChild(root, "BossEffect");
    second->BossEffect = boss->AddComponent<SecondWorldBattleBossEffect>();
    // The result's repeat row above its OK button, shown only when a next village waits.
    auto* result = static_cast<SecondWorldBattleResult*>(second->Result.Get());
    auto* repeat = LayoutChild(result->gameObject(), "RepeatModePanel", 0, -60);
    result->RepeatModePanel = repeat;
    result->RepeatMode = ui::dialog::CheckBox(repeat, "RepeatMode", -110, 0, {});
    repeat->SetActive(false);
    for (WorldBattleViewController* view : {screens.first, second}) {
        view->gameObject()->SetActive(false);
    }
    screens.second = second;
    return screens;
}

}  // namespace battleview
