/*
 * Builds the three tower battle screens in code and offers the helpers for children, labels,
 * gauges, the exit button and the result frame, which the store-upgrade layout uses as well. The
 * challenge and hard towers share one template and differ in their view type and in the function
 * that builds their result. The war tower has its own builder, because its field is wider than the
 * screen and scrolls inside a frame. Each builder wires the parts into the view's fields and
 * leaves the root switched off, and the formation guides go back to the caller beside the views.
 */
#include "battleview/towers/tower_battle_layout.h"

#include <string>

#include "battleview/formations/formation_guide.h"
#include "battleview/formations/tower_formations.h"
#include "battleview/towers/tower_battle_result.h"
#include "battleview/towers/tower_battle_view.h"
#include "battleview/towers/tower_view_ports.h"
#include "battleview/towers/war_tower_battle_view.h"
#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "ui/popup/dialog_layout.h"
#include "ui/units/hero_skill_slot_image.h"

namespace battleview {

// The position is local to parent, so nested offsets add up: a child at y -20 under a part at y
// 110 lies at 90 in the panel.
engine::GameObject* LayoutChild(engine::GameObject* parent, const std::string& name, float x, float y) {
    auto* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, y, 0.0f});
    return object;
}

// The box is 16 higher than the font, so size 26 gets a height of 42. Labels built without a key
// are those whose text the views write later.
engine::Label* LayoutText(engine::GameObject* parent, const std::string& name, float x, float y, int width,
                          int fontSize, const std::string& key) {
    return ui::dialog::OutlinedLabel(
        parent, ui::dialog::LabelAt(name, x, y, width, fontSize + 16, fontSize, ui::dialog::kLabelDepth, key),
        ui::dialog::kButtonOutline);
}

namespace {

using ui::dialog::kAtlas;

constexpr int kScreenDepth = 20;
// Above the screen (20) and the effect layer (21), so the result covers both.
constexpr int kResultDepth = 30;
constexpr float kGaugeY = 310.0f;
constexpr float kGaugeX = 330.0f;
constexpr int kGaugeWidth = 480;
constexpr int kGaugeHeight = 28;
// Taken off the whole width and height, so the bar is 476 x 24 and leaves 2 of the frame free on
// each side.
constexpr int kGaugeInset = 4;
constexpr int kSkillSlotSize = 64;
// A bar narrower than a tenth of this is hidden.
constexpr int kGaugeMinimum = 40;
constexpr float kAreaY = -30.0f;
// The guides: the heroes' right edge and the enemies' left edge a little off the centre.
constexpr int kGuideWidth = 540;
constexpr int kGuideHeight = 420;
constexpr float kGuideTop = 220.0f;
constexpr float kHeroGuideX = -50.0f;
constexpr float kEnemyGuideX = 590.0f;
// The war tower's field is wider than the screen; the scroller moves it left.
constexpr const char* kWarTowerAtlas = "Art/WarTower";
// Twice the 1280 of the visible frame, so 1280 of the field lies outside it at a time.
constexpr int kWarFieldWidth = 2560;
constexpr int kWarFieldHeight = 560;
// The left edge of a 1280 wide screen centred on 0; frame and field are laid out from there to the
// right.
constexpr float kWarFieldLeft = -640.0f;
// Added to the heroes' x of 600 in the field, which puts the enemies' guide at 720.
constexpr float kZombieGuideX = 120.0f;
constexpr float kZombieGuideTop = 120.0f;
constexpr int kZombieGuideWidth = 1800;
constexpr int kZombieGuideHeight = 360;
// The result panel and the effect panel draw over the figures.
constexpr const char* kOverFigures = "OverVillageEffect";
constexpr int kPanelWidth = 640;
constexpr int kPanelHeight = 500;
// The battle's switches along the bottom left (each mark 110 left of its switch).
constexpr float kSwitchY = -310.0f;
constexpr float kRepeatSwitchX = -480.0f;
constexpr float kAutoSwitchX = -180.0f;
// The result's switches left of its take button, inside the panel.
constexpr float kResultSwitchX = -110.0f;
// The result's bottom part (take button and switches) clear of the panel's frame, and a take
// button wide enough for its caption on one line in every language.
constexpr float kResultBottomY = -150.0f;
// The caption is 24 narrower than the button, which leaves 12 on each side.
constexpr ui::dialog::FaceLook kTakeLook{
    .width = 240, .captionWidth = 216, .captionHeight = 48, .outline = ui::dialog::kButtonOutline};

TrainingTowerHPGuage* Gauge(engine::GameObject* parent, const std::string& name, float x, const char* bar) {
    return MakeHPGauge(parent, name, x, kGaugeY, bar);
}

// The widget is added and sized before T, so a T that looks at its guide as soon as it is added
// finds the final size.
template <typename T>
T* Guide(engine::GameObject* area, const std::string& name, float x, float top, int width, int height) {
    auto* guide = LayoutChild(area, name, x, top);
    auto* widget = guide->AddComponent<GuideWidget>();
    widget->SetDimensions(width, height);
    return guide->AddComponent<T>();
}

// Returned active; the screen builders switch it off once their parts are in place.
engine::GameObject* Screen(engine::GameObject* parent, const std::string& name) {
    auto* root = LayoutChild(parent, name);
    root->AddComponent<engine::Panel>()->SetDepth(kScreenDepth);
    return root;
}

// One depth above the screen and on the layer over the figures, so effects are not hidden behind
// the units they belong to.
void EffectLayer(engine::Transform& effects) {
    auto* panel = effects.gameObject()->AddComponent<engine::Panel>();
    panel->SetDepth(kScreenDepth + 1);
    panel->sortingLayerName = kOverFigures;
}

}  // namespace

// The outer object carries the position, and the check box sits at 0, 0 inside it under the plain
// name.
ui::ZrCheckBox* BattleSwitch(engine::GameObject* root, const std::string& name, float x, const char* key) {
    ui::ZrCheckBox* box =
        ui::dialog::CheckBox(LayoutChild(root, name + "Switch", x, kSwitchY), name, 0, 0, key);
    // These switches lie over the battlefield and not on a panel, so the caption is recoloured to
    // white with a dark outline to stay readable.
    box->Label->SetColor(engine::Color::White());
    box->Label->SetEffect(engine::LabelEffect::Outline, engine::Color(0, 0, 0, ui::dialog::kButtonOutline),
                          2);
    return box;
}

namespace {

engine::GameObject* ResultRoot(engine::GameObject* screen) {
    return ResultPanelRoot(screen, kResultDepth, kPanelWidth, kPanelHeight);
}

// Works for result types without a common base, as long as they have these two fields. Both titles
// lie on the same spot, so only one can be shown at a time.
template <typename R>
void Titles(R& result, engine::GameObject* root) {
    result.WinTitle = LayoutText(root, "WinTitle", 0, 200, 560, 44, "TowerBattleWin")->gameObject();
    result.LoseTitle = LayoutText(root, "LoseTitle", 0, 200, 560, 44, "TowerBattleLose")->gameObject();
}

// The panel's parts and their labels, shared by the challenge and the hard tower.
engine::GameObject* Parts(TowerBattleResult& result, engine::GameObject* root) {
    // Fills only the fields of the shared base. The top part is returned so that the caller can
    // hang its own reward icons beside the ClearReward label.
    Titles(result, root);
    auto* top = LayoutChild(root, "Top", 0, 110);
    result.Top = top;
    result.ClearRewardTitle = LayoutText(top, "ClearRewardTitle", 0, 30, 400, 28);
    result.ClearReward = LayoutText(top, "ClearReward", 40, -20, 260, 30);
    auto* bottom = LayoutChild(root, "Bottom", 0, kResultBottomY);
    result.Bottom = bottom;
    // The reference to result stays in the button's action, so result has to be the component on
    // this panel, which lives as long as the button below it, and never a local copy.
    auto* take = ui::dialog::Button(
        bottom, "TakeButton", "button_green", "TakeReward", 150, 0, [&result] { result.OnTouchTake(); },
        "OnTouchTake", kTakeLook);
    // Kept so that the result can rewrite the button's caption, which starts with the TakeReward
    // text.
    result.ButtonText = take->GetComponentInChildren<engine::Label>();
    // Their captions carry the countdown, written by the panel (a caption kept by key would put
    // the bare title back whenever the bottom part shows).
    result.RepeatMode = ui::dialog::CheckBox(bottom, "RepeatMode", kResultSwitchX, 28, {});
    result.AutoMode = ui::dialog::CheckBox(bottom, "AutoMode", kResultSwitchX, -28, {});
    result.AutoCount = LayoutChild(root, "AutoCount");
    result.AdsReward = LayoutChild(root, "AdsReward");
    return top;
}

// The icons of one panel share this place left of the amount, so the result has to show just the
// one that fits the reward.
engine::GameObject* RewardIconAt(engine::GameObject* parent, const std::string& name, const char* sprite) {
    return ui::dialog::Icon(parent, name, sprite, -110, -20, 48, 48, 6)->gameObject();
}

TrainingTowerBattleResult* ChallengeResult(engine::GameObject* screen) {
    auto* root = ResultRoot(screen);
    // The component comes before Parts, which writes into its fields.
    auto* result = root->AddComponent<TrainingTowerBattleResult>();
    engine::GameObject* top = Parts(*result, root);
    result->ClearRewardGem = RewardIconAt(top, "ClearRewardGem", "Gem");
    result->ClearRewardGold = RewardIconAt(top, "ClearRewardGold", "Gold");
    result->ClearRewardSoul = RewardIconAt(top, "ClearRewardSoul", "SoulStone");
    auto* middle = LayoutChild(root, "Middle", 0, -20);
    result->Middle = middle;
    // The title is fixed text from its key, so the result keeps no reference to it; only the
    // amount beside it changes.
    LayoutText(middle, "RunesTitle", -80, 0, 240, 28, "TowerRunes");
    result->ChallengeReward1 = LayoutText(middle, "ChallengeReward1", 120, 0, 160, 30);
    // Unlike WarResult, this panel and the hard tower's are returned active; TowerScreen hides
    // them.
    return result;
}

HardTowerBattleResult* HardResult(engine::GameObject* screen) {
    auto* root = ResultRoot(screen);
    auto* result = root->AddComponent<HardTowerBattleResult>();
    engine::GameObject* top = Parts(*result, root);
    result->ClearRewardGem = RewardIconAt(top, "ClearRewardGem", "Gem");
    result->ClearRewardBlackGold = RewardIconAt(top, "ClearRewardBlackGold", "BlackGold");
    // WinMiddle and LoseMiddle lie on the same spot as alternatives: the first holds the skill
    // slot and its amount, the second one fixed line.
    auto* win = LayoutChild(root, "WinMiddle", 0, -20);
    result->WinMiddle = win;
    result->PositionGuide = LayoutChild(win, "PositionGuide", -200, -60)->transform();
    result->SkillSlot = ui::HeroSkillSlotImage::Build(win, "SkillSlot", 0, 0, kSkillSlotSize, 6, false);
    result->ChallengeReward1 = LayoutText(win, "ChallengeReward1", 120, 0, 160, 30);
    auto* lose = LayoutChild(root, "LoseMiddle", 0, -20);
    result->LoseMiddle = lose;
    LayoutText(lose, "NoSkillBook", 0, 0, 480, 26, "TowerNoSkillBook");
    return result;
}

// Hands back two things through references, the area and its effect panel, and returns the
// formations. The area must belong to a view already added to the screen, since the references are
// that view's fields.
TowerScreenFormations TowerArea(engine::GameObject* screen, engine::Ref<engine::Transform>& area,
                                engine::Ref<engine::Transform>& effects) {
    auto* battle = LayoutChild(screen, "BattleArea", 0, kAreaY);
    area = battle->transform();
    effects = LayoutChild(battle, "EffectPanel")->transform();
    // Dereferences the field set in the line above, so the order of the two matters.
    EffectLayer(*effects);
    // A braced list is evaluated from left to right, so the heroes' guide is created first, and
    // the order has to match the fields of TowerScreenFormations: heroes, then enemies.
    return {Guide<TrainingTowerBattleCatPositions>(battle, "HeroGuide", kHeroGuideX, kGuideTop, kGuideWidth,
                                                   kGuideHeight),
            Guide<TrainingTowerBattleFishPositions>(battle, "EnemyGuide", kEnemyGuideX, kGuideTop,
                                                    kGuideWidth, kGuideHeight)};
}

// V must have the fields assigned below, and R is deduced from makeResult, so a new tower of this
// kind needs only its view, its result type and a function building that result. The formations
// are written to the caller's object.
template <typename V, typename R>
V* TowerScreen(engine::GameObject* parent, const std::string& name, R* (*makeResult)(engine::GameObject*),
               TowerScreenFormations& formations) {
    auto* root = Screen(parent, name);
    auto* view = root->AddComponent<V>();
    view->CatsHP = Gauge(root, "CatsHP", -kGaugeX, "ui_hp_blue");
    view->FishesHP = Gauge(root, "FishesHP", kGaugeX, "ui_hp_red");
    formations = TowerArea(root, view->BattleArea, view->EffectPanel);
    // Units stand directly in the battle area, so they take over its shift of -30.
    view->TowerUnitZone = view->BattleArea;
    // The action keeps a plain pointer to the view, which sits on the root above the button.
    view->ExitButton = ExitButton(root, [view] { view->ExitBattle(); });
    auto* phase = LayoutChild(root, "PhasePanel", 0, 250);
    ui::dialog::Icon(phase, "Frame", "frame_dark", 0, 0, 260, 52, 4);
    view->PhasePanel = phase;
    view->PhaseLabel = LayoutText(phase, "PhaseLabel", 0, 0, 240, 30);
    // Hidden by itself, so that showing the screen does not yet show a phase; the label is empty
    // until the view writes it.
    phase->SetActive(false);
    view->RepeatMode = BattleSwitch(root, "RepeatMode", kRepeatSwitchX, "RepeatModeTitle");
    view->AutoMode = BattleSwitch(root, "AutoMode", kAutoSwitchX, "AutoModeTitle");
    R* result = makeResult(root);
    // Switched off apart from the root, because activating the screen for a battle would otherwise
    // bring up the result as well.
    result->gameObject()->SetActive(false);
    // The view holds the base type that both results share, so the same field serves the challenge
    // and the hard tower.
    view->Result = static_cast<TowerBattleResult*>(result);
    root->SetActive(false);
    return view;
}

// Does not use Parts: this result has no repeat or auto switch, which is why the take button sits
// in the middle of the bottom part. The clear reward and the try reward get a row each, 100 apart.
WarTowerResultPanel* WarResult(engine::GameObject* screen) {
    auto* root = ResultRoot(screen);
    auto* result = root->AddComponent<WarTowerResultPanel>();
    Titles(*result, root);
    auto* top = LayoutChild(root, "Top", 0, 100);
    result->Top = top;
    LayoutText(top, "ClearRewardTitle", -80, 0, 260, 28, "TowerClearReward");
    result->ClearReward = LayoutText(top, "ClearReward", 150, 0, 200, 30);
    auto* middle = LayoutChild(root, "Middle", 0, 0);
    result->Middle = middle;
    LayoutText(middle, "TryRewardTitle", -80, 0, 260, 28, "TowerTryReward");
    result->TryReward = LayoutText(middle, "TryReward", 150, 0, 200, 30);
    auto* bottom = LayoutChild(root, "Bottom", 0, kResultBottomY);
    result->Bottom = bottom;
    auto* take = ui::dialog::Button(
        bottom, "TakeButton", "button_green", "TakeReward", 0, 0, [result] { result->OnTouchTake(); },
        "OnTouchTake", kTakeLook);
    // Found through the button's children, as the button helper does not hand out its label.
    result->ButtonText = take->GetComponentInChildren<engine::Label>();
    // Hides itself here, so WarTowerScreen only has to store the pointer.
    root->SetActive(false);
    return result;
}

// The field hangs under the scroller and the scroller under the frame. Moving the scroller shifts
// ground, units, guides and effects together, while the gauges and the exit button on the root
// stay put.
WarTowerBattleViewController* WarTowerScreen(engine::GameObject* parent, TowerScreenFormations& formations) {
    auto* root = Screen(parent, "WarTowerBattleView");
    auto* view = root->AddComponent<WarTowerBattleViewController>();
    view->HerosHP = Gauge(root, "HerosHP", -kGaugeX, "ui_hp_blue");
    view->EnemiesHP = Gauge(root, "EnemiesHP", kGaugeX, "ui_hp_red");
    // The visible frame over the screen; the scroller inside moves the wider field.
    auto* frame = LayoutChild(root, "Frame", kWarFieldLeft, kAreaY);
    auto* frameWidget = frame->AddComponent<GuideWidget>();
    // With the pivot at the left, the frame placed at -640 reaches to 640, the full width of the
    // screen.
    frameWidget->SetPivot(engine::Pivot::Left);
    frameWidget->SetDimensions(1280, kWarFieldHeight);
    auto* scroller = LayoutChild(frame, "Scroller");
    auto* field = LayoutChild(scroller, "BGArea");
    auto* fieldWidget = field->AddComponent<GuideWidget>();
    // The same pivot as the frame, so with the scroller at 0 both left edges meet and x in the
    // field counts from the screen's left side.
    fieldWidget->SetPivot(engine::Pivot::Left);
    fieldWidget->SetDimensions(kWarFieldWidth, kWarFieldHeight);
    // The battlefield's picture, wider than the frame, scrolls with the field.
    ui::dialog::Icon(field, "Ground", "war_tower_field", static_cast<float>(kWarFieldWidth) / 2.0f, 0,
                     kWarFieldWidth, kWarFieldHeight, 0, kWarTowerAtlas);
    // Gets both widgets to compare: the frame is what can be seen, the field what can be moved
    // through it.
    auto* camera = scroller->AddComponent<WarTowerBattleViewCameraWork>();
    camera->Frame = frameWidget;
    camera->BGArea = fieldWidget;
    auto* tween = scroller->AddComponent<engine::TweenPosition>();
    // Off from the start, so the scroller stays at 0 until something starts the movement.
    tween->SetEnabled(false);
    camera->Tween = tween;
    view->CameraWork = camera;
    // Area and unit zone are both the field and not the frame, so that units scroll with the
    // ground they stand on.
    view->BattleArea = field->transform();
    view->UnitZone = field->transform();
    // Inside the field as well; on the root, damage numbers would stay behind when the field
    // moves.
    view->EffectPanel = LayoutChild(field, "EffectPanel")->transform();
    EffectLayer(*view->EffectPanel);
    // x 600 in the field is -40 on the screen while the scroller rests at 0, since the field
    // begins at -640.
    formations.heroes = Guide<TrainingTowerBattleCatPositions>(field, "HeroGuide", 600, kGuideTop + 20,
                                                               kGuideWidth, kGuideHeight);
    formations.enemies = Guide<TrainingTowerBattleFishPositions>(
        field, "EnemyGuide", 600 + kZombieGuideX, kZombieGuideTop, kZombieGuideWidth, kZombieGuideHeight);
    view->ExitButton = ExitButton(root, [view] { view->ExitBattle(); });
    view->Result = WarResult(root);
    root->SetActive(false);
    return view;
}

}  // namespace

// Returned active and without content, so the caller adds its result component and hides the
// panel.
engine::GameObject* ResultPanelRoot(engine::GameObject* screen, int depth, int width, int height) {
    auto* root = LayoutChild(screen, "Result");
    auto* panel = root->AddComponent<engine::Panel>();
    panel->SetDepth(depth);
    // Set besides the depth, because the figures are drawn on a sorting layer of their own.
    panel->sortingLayerName = kOverFigures;
    auto* frame = root->AddComponent<engine::Sprite>();
    frame->SetSprite(kAtlas, "panel");
    // Its border kept at the picture's size however large the panel.
    frame->type = engine::SpriteType::Sliced;
    frame->SetDimensions(width, height);
    return root;
}

// Centred on 560 and 130 wide, the button ends at 625, just inside the right edge at 640.
engine::GameObject* ExitButton(engine::GameObject* screen, std::function<void()> exit) {
    return ui::dialog::Button(screen, "ExitButton", "button_red", "TowerGiveUp", 560, 240, std::move(exit),
                              "ExitBattle",
                              {.width = 130,
                               .height = 56,
                               .captionWidth = 110,
                               .captionHeight = 44,
                               .fontSize = 24,
                               .depth = 3,
                               .outline = ui::dialog::kButtonOutline})
        ->gameObject();
}

// Used for both sides and for the store-upgrade battle; only the place and the bar's picture
// differ. The gauge component gets frame and bar as plain widgets, as it deals with their sizes
// and not with the pictures.
TrainingTowerHPGuage* MakeHPGauge(engine::GameObject* parent, const std::string& name, float x, float y,
                                  const char* bar) {
    auto* root = LayoutChild(parent, name, x, y);
    auto* frame = root->AddComponent<engine::Sprite>();
    frame->SetSprite(kAtlas, "ui_hp_frame");
    frame->SetDimensions(kGaugeWidth, kGaugeHeight);
    frame->SetDepth(2);
    // The bar starts at -238 and is 476 wide, so it ends at 238 inside a frame running from -240
    // to 240.
    auto* progress = LayoutChild(root, "Progress", -static_cast<float>(kGaugeWidth - kGaugeInset) / 2.0f)
                         ->AddComponent<engine::Sprite>();
    progress->SetSprite(kAtlas, bar);
    // Pinned at its left end, so a change of width moves only the right end and the bar empties
    // towards the left.
    progress->SetPivot(engine::Pivot::Left);
    progress->SetDimensions(kGaugeWidth - kGaugeInset, kGaugeHeight - kGaugeInset);
    // One above the frame's depth of 2, or the frame could cover the bar.
    progress->SetDepth(3);
    auto* gauge = root->AddComponent<TrainingTowerHPGuage>();
    gauge->Frame = static_cast<engine::Widget*>(frame);
    gauge->Progress = static_cast<engine::Widget*>(progress);
    gauge->MinmumWidth = kGaugeMinimum;
    return gauge;
}

// Call it once per parent, as each call adds another port component and three more screens.
TowerBattleScreens BuildTowerBattleScreens(engine::GameObject* parent) {
    TowerBattleScreens screens;
    parent->AddComponent<TowerViewPorts>();
    // The builders write the formations straight into the struct that is returned, so views and
    // guides reach the caller as matching pairs.
    screens.challenge = TowerScreen<TrainingTowerBattleViewController>(
        parent, "TrainingTowerBattleView", ChallengeResult, screens.challengeFormations);
    screens.hard = TowerScreen<HardTowerBattleViewController>(parent, "HardTowerBattleView", HardResult,
                                                              screens.hardFormations);
    screens.warTower = WarTowerScreen(parent, screens.warTowerFormations);
    return screens;
}

}  // namespace battleview
