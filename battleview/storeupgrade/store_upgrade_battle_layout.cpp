/*
 * Builds the store-upgrade battle's object tree and hands its parts to the view controller, which
 * later fills and switches them. The parent gets the component that installs the model's port, and
 * a child root gets the panel, background, gauges, battle area, exit button and result panel.
 * Units and tier anchors hang under the battle area, so they share its offset, while gauges and
 * buttons sit directly on the root. The root is switched off as the last step and stays so until
 * EnterBattle activates it.
 */
#include "battleview/storeupgrade/store_upgrade_battle_layout.h"

#include <array>
#include <string>

#include "battleview/formations/store_upgrade_positions.h"
#include "battleview/storeupgrade/store_upgrade_battle_view.h"
#include "battleview/storeupgrade/store_upgrade_view_port.h"
#include "battleview/towers/tower_battle_layout.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "ui/popup/dialog_layout.h"

namespace battleview {

namespace {

using ui::dialog::kAtlas;

// Over the dungeon half's own panels (its hidden-reward banner lies at 30), which stay up behind
// the battle.
constexpr int kScreenDepth = 40;
// Above the screen (40) and its effect layer (41), so the result covers late damage numbers.
constexpr int kResultDepth = 50;
constexpr float kGaugeY = 310.0f;
constexpr float kGaugeX = 330.0f;
// Shifts the whole battle area: the enemy's y of -210 below ends up at -240 on the screen.
constexpr float kAreaY = -30.0f;
// The heroes' tier places (C to SS) left of the centre, the front tier nearest the enemy.
constexpr std::array<engine::Vector3, StoreUpgradeBattlePositionHelper::Tiers> kTierPlaces = {{
    {-180, -90, 0},
    {-320, 10, 0},
    {-320, -190, 0},
    {-460, -90, 0},
    {-580, 10, 0},
}};
constexpr engine::Vector3 kEnemyPlace{320, -210, 0};
// The figures stand on their own layer; numbers and the result show over them.
constexpr const char* kOverFigures = "OverVillageEffect";
constexpr int kPanelWidth = 560;
constexpr int kPanelHeight = 380;

// Returns the panel switched off; Show on the result component activates it together with the
// amount, so the SoulStone label needs no starting text.
StoreUpgradeBattleViewResult* ResultPanel(engine::GameObject* screen) {
    auto* root = LayoutChild(screen, "Result");
    auto* panel = root->AddComponent<engine::Panel>();
    panel->SetDepth(kResultDepth);
    panel->sortingLayerName = kOverFigures;
    auto* frame = root->AddComponent<engine::Sprite>();
    frame->SetSprite(kAtlas, "panel");
    frame->SetDimensions(kPanelWidth, kPanelHeight);
    auto* result = root->AddComponent<StoreUpgradeBattleViewResult>();
    ui::dialog::DarkLabel(root, "Title", 0, 120, 480, 50, 34, "HeroBattleSoulStones");
    ui::dialog::Icon(root, "SoulStoneIcon", "SoulStone", -70, 20, 64, 64, 4);
    result->SoulStone = ui::dialog::DarkLabel(root, "SoulStone", 60, 20, 200, 50, 36);
    ui::dialog::Button(
        root, "OKButton", "button_green", "Confirm", 0, -110, [result] { result->OnTouchOK(); }, "OnTouchOK");
    root->SetActive(false);
    return result;
}

}  // namespace

StoreUpgradeBattleViewController* BuildStoreUpgradeBattleScreen(engine::GameObject* parent) {
    // The port sits on parent and not on the root, because the root is switched off below and
    // hiding the battle must not take the port with it.
    parent->AddComponent<StoreUpgradeViewPort>();
    auto* root = LayoutChild(parent, "StoreUpgradeBattleView");
    root->AddComponent<engine::Panel>()->SetDepth(kScreenDepth);
    auto* view = root->AddComponent<StoreUpgradeBattleViewController>();
    auto* bg = LayoutChild(root, "BG")->AddComponent<engine::Sprite>();
    bg->SetSprite(kAtlas, "bg_hero_battle");
    bg->SetDimensions(1280, 720);
    bg->SetDepth(0);
    view->BG = bg;
    // The gauges are 480 wide around x -330 and 330, so they cover -570 to -90 and 90 to 570 and
    // leave the middle free.
    view->AlliesHP = MakeHPGauge(root, "AlliesHP", -kGaugeX, kGaugeY, "ui_hp_blue");
    view->EnemyHP = MakeHPGauge(root, "EnemyHP", kGaugeX, kGaugeY, "ui_hp_red");
    view->EnemyProgress = LayoutText(root, "EnemyProgress", kGaugeX, kGaugeY - 40, 200, 26);

    auto* area = LayoutChild(root, "BattleArea", 0, kAreaY);
    view->BattleArea = area->transform();
    auto* effects = LayoutChild(area, "EffectPanel");
    auto* effectLayer = effects->AddComponent<engine::Panel>();
    effectLayer->SetDepth(kScreenDepth + 1);
    effectLayer->sortingLayerName = kOverFigures;
    view->EffectPanel = effects->transform();
    // The index is the tier number. This array and kTierPlaces are both sized by Tiers, so the
    // loop stays inside both when that count changes.
    std::array<engine::Transform*, StoreUpgradeBattlePositionHelper::Tiers> anchors{};
    for (size_t tier = 0; tier < anchors.size(); ++tier) {
        anchors[tier] =
            LayoutChild(area, "Tier" + std::to_string(tier), kTierPlaces[tier].x, kTierPlaces[tier].y)
                ->transform();
    }
    auto* helper = area->AddComponent<StoreUpgradeBattlePositionHelper>();
    // The anchors are children of the same area that is passed as the helper's base, so all of
    // them move together.
    helper->Set(area->transform(), anchors);
    view->PositionHelper = helper;
    view->MonsterPosition = LayoutChild(area, "MonsterPosition", kEnemyPlace.x, kEnemyPlace.y)->transform();

    ui::dialog::Button(root, "ExitButton", "button_red", "TowerGiveUp", 560, 240,
                       [view] { view->OnTouchExitBattle(); }, "OnTouchExitBattle",
                       {.width = 130,
                        .height = 56,
                        .captionWidth = 110,
                        .captionHeight = 44,
                        .fontSize = 24,
                        .depth = 3,
                        .outline = ui::dialog::kButtonOutline});
    view->Result = ResultPanel(root);
    // Both sides are cast before dividing: 1280 by 720 gives 1.78, where whole numbers would give
    // 1 and make a wide screen count as narrow.
    const float ratio =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // Has to follow the assignment of view->BG, since FitBackground returns at once without a
    // background.
    view->FitBackground(root->transform(), ratio);
    root->SetActive(false);
    return view;
}

}  // namespace battleview
