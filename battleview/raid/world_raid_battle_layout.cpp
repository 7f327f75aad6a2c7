/*
 * Builds the raid's battle screen as a tree of objects and wires the finished widgets into
 * WorldRaidBattleViewController and WorldRaidResult. The heroes' guide, the dragon, the effect
 * layer and the dragons' attacks hang under one battle area and so share its space, while labels
 * and buttons hang directly under the screen's root. The root is switched off before the
 * controller is added and is returned that way, so the caller has to activate it. The port to the
 * model sits on the parent instead, independent of whether the screen is shown.
 */
#include "battleview/raid/world_raid_battle_layout.h"

#include <memory>
#include <string>

#include "battleview/effects/effect_templates.h"
#include "battleview/formations/formation_guide.h"
#include "battleview/formations/raid_hero_grid.h"
#include "battleview/raid/raid_view_port.h"
#include "battleview/raid/world_raid_battle_view.h"
#include "battleview/raid/world_raid_result.h"
#include "battleview/towers/tower_battle_layout.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "engine/ui/panel.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/sprite.h"
#include "ui/popup/dialog_layout.h"

namespace battleview {

namespace {

using ui::dialog::kAtlas;

// Over the dungeon half's own panels and the raid lobby, under the popups.
constexpr int kScreenDepth = 40;
// Has to stay above kScreenDepth and the effect layer one step over it (40 and 41), or damage
// numbers would cover the result.
constexpr int kResultDepth = 50;
constexpr const char* kOverFigures = "OverVillageEffect";
// Positions count from the centre of the 720 high screen, so the top edge is at 360 and this row
// lies 50 below it.
constexpr float kTopY = 310.0f;
constexpr float kAreaY = -30.0f;
// The heroes' grid left of the centre, the dragon right of it.
constexpr float kHeroGuideX = -60.0f;
constexpr float kHeroGuideTop = 200.0f;
constexpr int kHeroGuideWidth = 560;
constexpr int kHeroGuideHeight = 400;
constexpr float kDragonX = 330.0f;
constexpr float kDragonY = -180.0f;
constexpr int kHitZoneWidth = 220;
// Where a dragon breathes from, from its feet: its head, on the heroes' side.
constexpr engine::Vector3 kDragonMouth{-100.0f, 95.0f, 0.0f};
constexpr int kHitZoneHeight = 260;
constexpr float kSwitchY = -310.0f;
constexpr float kSwitchX = -480.0f;
constexpr int kPanelWidth = 760;
constexpr int kPanelHeight = 560;
// The close button and the repeat switch, inside the panel's bottom edge.
constexpr float kBottomRowY = -232.0f;

// A dragon's attack: its object shows while the attack plays, its breath starting afresh.
class ObjectAttackEffect : public game::RaidAttackEffect {
public:
    // Only a reference to the object is kept, while the effect itself is shared with the model's
    // side and may be held longer than the screen. Play and Stop therefore check the reference and
    // do nothing once it is empty.
    explicit ObjectAttackEffect(engine::GameObject* object) : m_object(object) {}
    void Play() override {
        if (engine::GameObject* object = m_object.Get()) {
            object->SetActive(true);
            for (engine::ParticleSystem* breath :
                 object->GetComponentsInChildren<engine::ParticleSystem>(true)) {
                breath->Stop(true);
                breath->Play();
            }
        }
    }
    void Stop() override {
        if (m_object) {
            m_object->SetActive(false);
        }
    }

private:
    engine::Ref<engine::GameObject> m_object;
};

// Lays out a fixed caption and, on the same height, the value beside it. Only the value's label is
// returned, since the caption is never changed afterwards.
engine::Label* Row(engine::GameObject* rows, const std::string& name, float y, const char* key) {
    LayoutText(rows, name + "Title", -135, y, 200, 26, key);
    return LayoutText(rows, name, 100, y, 260, 28);
}

// Must be called while the screen is still inactive: WorldRaidResult hooks up its repeat switch in
// Awake, and that works only if RepeatMode has been assigned by then.
WorldRaidResult* ResultPanel(engine::GameObject* screen) {
    auto* root = ResultPanelRoot(screen, kResultDepth, kPanelWidth, kPanelHeight);
    auto* result = root->AddComponent<WorldRaidResult>();
    result->RaidTypeImage = ui::dialog::Icon(root, "RaidTypeImage", "ui_raid_button_0", -280, 210, 96, 48, 4);
    result->Recording = LayoutText(root, "Recording", 0, 0, 400, 32, "RaidScoreRecording")->gameObject();
    auto* rows = LayoutChild(root, "ResultRows", -140, 150);
    result->ResultRows = rows;
    result->Score = Row(rows, "Score", 0, "RaidResultScore");
    result->Ranking = Row(rows, "Ranking", -40, "RaidResultRanking");
    result->TryCount = Row(rows, "TryCount", -80, "RaidResultTryCount");
    result->RewardCoin = Row(rows, "RewardCoin", -120, "RaidResultSouls");
    result->EquipmentsGrid = LayoutChild(rows, "EquipmentsGrid", 0, -170);
    result->BestCats = LayoutChild(root, "BestCats", 230, 150);
    result->RemainTime = LayoutText(root, "RemainTime", 0, -165, 600, 24);
    result->AdsReward = LayoutChild(root, "AdsReward");
    result->RepeatMode = ui::dialog::CheckBox(root, "RepeatMode", -200, kBottomRowY, {});
    // The raw pointer in the callback is sound because the button lives under the same root object
    // that carries the result component.
    result->CloseButton = ui::dialog::Button(
                              root, "CloseButton", "button_green", "Confirm", 200, kBottomRowY,
                              [result] { result->OnTouchExit(); }, "OnTouchExit")
                              ->gameObject();
    root->SetActive(false);
    return result;
}

}  // namespace

WorldRaidBattleViewController* BuildWorldRaidBattleScreen(engine::GameObject* parent) {
    // Placed on parent because root is switched off further down, and a component there would not
    // install the port until the screen is shown.
    parent->AddComponent<RaidViewPort>();
    RegisterEffectTemplates();
    auto* root = LayoutChild(parent, "WorldRaidBattleView");
    root->AddComponent<engine::Panel>()->SetDepth(kScreenDepth);
    auto* bg = LayoutChild(root, "BG")->AddComponent<engine::Sprite>();
    bg->SetSprite(kAtlas, "bg_raid");
    bg->SetDimensions(1280, 720);
    bg->SetDepth(0);

    auto* area = LayoutChild(root, "BattleArea", 0, kAreaY);
    auto* guide = LayoutChild(area, "HeroGuide", kHeroGuideX, kHeroGuideTop);
    guide->AddComponent<GuideWidget>()->SetDimensions(kHeroGuideWidth, kHeroGuideHeight);
    auto* heroes = guide->AddComponent<WorldRaidBattleCatPositions>();
    // The dragon must stay a direct child of the area, next to the heroes' guide: RaidDragonSpot
    // reports its local position as the position in the heroes' space.
    auto* dragon = LayoutChild(area, "MonsterPosition", kDragonX, kDragonY);
    auto* spot = dragon->AddComponent<RaidDragonSpot>();
    // The zone starts 40 above the dragon's origin. MonsterHitZoneRandomOffset adds this height to
    // a random 0 to 259, so hits land 40 to 299 above the dragon's feet.
    auto* zone = LayoutChild(dragon, "HitZone", 0, 40);
    auto* hitZone = zone->AddComponent<GuideWidget>();
    hitZone->SetDimensions(kHitZoneWidth, kHitZoneHeight);
    auto* effects = LayoutChild(area, "EffectPanel");
    auto* effectLayer = effects->AddComponent<engine::Panel>();
    effectLayer->SetDepth(kScreenDepth + 1);
    effectLayer->sortingLayerName = kOverFigures;

    // The view's references are set before it wakes, as the scene would hold them.
    root->SetActive(false);
    auto* view = root->AddComponent<WorldRaidBattleViewController>();
    view->CatPositions = heroes;
    view->MonsterPosition = spot;
    view->HitZone = hitZone;
    view->EffectPanel = effects->transform();
    // The index is the numeric value of the raid type, by which
    // RaidBattleViews::DragonAttackEffect picks the entry. Prefab names carry the same number, so
    // the enum, the prefabs and kDragonKinds have to change together.
    for (int32_t kind = 0; kind < WorldRaidBattleViewController::kDragonKinds; ++kind) {
        auto* attack = LayoutChild(area, "DragonAttackEffect" + std::to_string(kind), kDragonX, kDragonY);
        // If the prefab can't be instantiated, the attack object stays empty but is still
        // registered, so playing it shows nothing instead of failing.
        if (engine::GameObject* breath = engine::Templates::Instantiate(
                "Prefab/Effect/RaidDragonAttack" + std::to_string(kind), attack)) {
            breath->transform()->SetLocalPosition(kDragonMouth);
        }
        // Hidden until ObjectAttackEffect::Play switches it on.
        attack->SetActive(false);
        view->DragonAttackEffect[static_cast<size_t>(kind)] = std::make_shared<ObjectAttackEffect>(attack);
    }
    view->RemainTime = LayoutText(root, "RemainTime", 0, kTopY, 240, 40);
    auto* score = LayoutText(root, "TotalScore", 0, kTopY - 50, 360, 34);
    // The sweeper sits on the label's own object and writes into that label, so the view changes
    // the score through the sweeper and not through the label.
    view->TotalScore = score->gameObject()->AddComponent<ui::NumberSweaper>();
    view->TotalScore->Number = score;
    view->Phase = LayoutText(root, "Phase", -420, kTopY, 80, 36);
    LayoutText(root, "PhaseTitle", -520, kTopY, 120, 26, "RaidPhase");
    view->NextPhaseCondition = LayoutText(root, "NextPhaseCondition", -440, kTopY - 44, 300, 24);
    view->ExitButton = ExitButton(root, [view] { view->ExitBattle(); });
    // The wrapper object carries the screen position and the check box sits at its origin. The
    // view shows and hides the check box, not the wrapper.
    view->RepeatMode = ui::dialog::CheckBox(LayoutChild(root, "RepeatSwitch", kSwitchX, kSwitchY),
                                            "RepeatMode", 0, 0, "TowerRepeatMode");
    ui::dialog::LightCaption(*view->RepeatMode);
    view->Result = ResultPanel(root);
    return view;
}

}  // namespace battleview
