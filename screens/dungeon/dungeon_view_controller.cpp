/*
 * Turns taps and the auto-touch buff into touch-gold payments and gives the dungeon fight its
 * positions, labels and effects. Awake installs the view as the dungeon port, and prepare
 * publishes it through m_inst, waits for the loaded data and binds the touch-gold label. From then
 * on Update feeds real taps through TapAt into doTouchGold, while LateUpdate feeds in the buff's
 * touches. The fight calls in through the port overrides, which work on scene references that may
 * be unset. OnDestroy takes back the hooks, the translator, the HP bar and the gold callback.
 */
#include "screens/dungeon/dungeon_view_controller.h"

#include <algorithm>
#include <string>

#include "battleview/drops/dungeon_drop_effects.h"
#include "battleview/drops/soul_drop.h"
#include "battleview/effects/drop_coin_animation.h"
#include "battleview/effects/effect_panel.h"
#include "battleview/units/unit_hp_bar.h"
#include "battleview/units/unit_view_makers.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/routines/waits.h"
#include "engine/text/format.h"
#include "engine/ui/input.h"
#include "framework/savepage/data_manager_core.h"
#include "framework/text/text_manager.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/dungeon/dungeon_battle_policy_repeat.h"
#include "game/battle/monster.h"
#include "game/core/common_status.h"
#include "game/core/macro_monitor.h"
#include "game/core/sound_manager.h"
#include "game/ports/battle_effect_port.h"
#include "game/ports/dialog_port.h"
#include "game/ports/popup_port.h"
#include "game/ports/screen_port.h"
#include "game/progression/achievement_status.h"
#include "game/progression/buff_model.h"
#include "game/progression/daily_mission_model.h"
#include "game/progression/guide_mission_model.h"
#include "game/progression/touch_gold_model.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/monster_data_row.h"
#include "screens/changer/screen_changer.h"
#include "screens/dungeon/dungeon_boss_book_button.h"
#include "screens/dungeon/dungeon_deco_view_controller.h"
#include "screens/dungeon/dungeon_hide_reward_view.h"
#include "ui/dungeon/dungeon_boss_reward_popup.h"

namespace screens {

namespace {

game::DungeonBattleModel& Battle() {
    return game::BattleModel::Dungeon();
}

bool IsDungeonShown() {
    return game::ScreenPort::Current().CurrentScreen() == game::ScreenStage::Dungeon;
}

// Above the monster's head, in the unit layer.
constexpr float kMonsterHPBarHeight = 150.0f;
// The monster's bar is the heroes' bar drawn larger.
constexpr float kMonsterHPBarScale = 2.5f;

// A missing data manager counts as not loaded, so prepare keeps waiting and LateUpdate pays
// nothing.
bool IsLoaded() {
    const framework::DataManagerCore* data = framework::DataManagerCore::Current();
    return data != nullptr && data->IsLoadCompleted();
}

}  // namespace

DungeonViewController::DungeonViewController()
    : m_unitViews(std::make_unique<battleview::SkeletonUnitViewMakers>()),
      m_effects(std::make_unique<battleview::DungeonDropEffects>()) {}

// Defined here because the header only forward-declares the types behind the unique_ptr members,
// and deleting them needs the complete types.
DungeonViewController::~DungeonViewController() = default;

void DungeonViewController::Awake() {
    StartupObject::Awake();
    // The port and both hooks collect in m_installed, so a single RemoveAll in OnDestroy undoes
    // them together. They are in place from Awake on, before prepare has finished, so port calls
    // can arrive while the data is still loading.
    m_installed += game::DungeonViewPort::Install(*this);
    ScreenChanger::DungeonViews& views = ScreenChanger::Views();
    m_installed += views.showHiddenReward.Install(&DungeonHideRewardView::Show);
    m_installed += views.takeAllSoulDrops.Install(&battleview::SoulDrop::TakeAll);
}

void DungeonViewController::OnDestroy() {
    m_installed.RemoveAll();
    // The id stays -1 until prepare has registered the translator, so a view destroyed while still
    // waiting for data has nothing to remove.
    if (m_translatorId >= 0) {
        framework::TextManager::Instance().RemoveTranslator(m_translatorId);
        m_translatorId = -1;
    }
    // Clears the shared pointer only while it still names this view; a newer view that has already
    // taken the place keeps it.
    if (m_inst.Get() == this) {
        m_inst = nullptr;
    }
    if (m_monsterHPBar) {
        m_monsterHPBar->Return();
        m_monsterHPBar.reset();
    }
    // The callback belongs to the model and would otherwise outlive the view.
    game::TouchGoldModel::SetTouchGoldChangedCallback(nullptr);
    StartupObject::OnDestroy();
}

engine::Routine DungeonViewController::prepare() {
    m_inst = this;
    if (BossBattleEffect) {
        BossBattleEffect->SetActive(false);
    }
    // Checks once per frame; everything below reads loaded data, so it must stay after this loop.
    while (!IsLoaded()) {
        co_await engine::NextFrame{};
    }
    Battle().InitializeDungeon();
    // The callback captures a Ref instead of a raw this, so a notification that comes after the
    // view is gone finds null and returns.
    engine::Ref<DungeonViewController> self(this);
    game::TouchGoldModel::SetTouchGoldChangedCallback([self](float gold) {
        DungeonViewController* view = self.Get();
        if (view == nullptr || !view->TouchGoldAmount) {
            return;
        }
        view->TouchGoldAmount->SetText(txtTouchGold.Get() + " : " +
                                       engine::Format("{0:#,##0.0}", static_cast<double>(gold)));
    });
    // Fills the label at once through the callback just set; without it the text would wait for
    // the next change of the amount.
    game::TouchGoldModel::NotifyTouchGoldIsChanged();
    UpdateFloor();
    m_translatorId = framework::TextManager::Instance().AddTranslator(this);
    // Comes last because checkTouchGold ignores taps until the view is prepared, by which time the
    // fight and the labels are bound.
    SetPrepared();
}

bool DungeonViewController::InTouchArea(const engine::Vector3& local) {
    return local.x >= kTouchLeft && local.x <= kTouchRight && local.y >= kTouchBottom && local.y <= kTouchTop;
}

void DungeonViewController::Update() {
    checkTouchGold();
}

void DungeonViewController::checkTouchGold() {
    // These conditions are read once per frame, before any touch is handled, and hold for the
    // whole batch.
    if (!IsPrepared() || !IsDungeonShown() || game::PopupPort::Current().OpenPopupCount() > 0 ||
        game::MacroMonitor::IsBlocked()) {
        return;
    }
    // Every touch in its first frame, a tap pressed and released within the frame too. A copy:
    // paying may open popups or change what the input holds.
    const std::vector<engine::Touch> touches = engine::Input::TouchesBegan();
    // The cap counts touches before the area test, so a touch outside the area still uses one of
    // the ten places.
    for (size_t i = 0; i < touches.size() && i < static_cast<size_t>(kMaxTouchesPerFrame); ++i) {
        TapAt(touches[i].position);
    }
}

// Takes one touch from screen to world to the view's own space, since the touch area is defined in
// the last. A tap outside it has no effect at all: no payment, no mission progress and no macro
// check.
void DungeonViewController::TapAt(engine::PointF screen) {
    engine::UICamera* camera = mCamera.Get();
    if (camera == nullptr) {
        return;
    }
    const engine::PointF world = camera->ScreenToWorld(screen);
    const engine::Vector3 worldPoint{world.x, world.y, 0.0f};
    const engine::Vector3 local = transform()->InverseTransformPoint(worldPoint);
    if (!InTouchArea(local)) {
        return;
    }
    // The effect is parented to the view, so it takes the local point; the macro monitor below
    // takes the world point.
    game::BattleEffectPort::Current().MakeEffect(game::EffectType::TouchGold, local, transform());
    doTouchGold(true);
    // Runs after the payment, so a block raised by this tap leaves the tap itself paid.
    game::MacroMonitor::CheckMacro(worldPoint);
}

// Shared by real taps and buff touches. Payment does not depend on the visible screen, but coins
// and sound do, so the buff goes on earning silently while another screen is open.
void DungeonViewController::doTouchGold(bool isTouch) {
    const bool paid = game::TouchGoldModel::DoTouchGold(isTouch);
    // Missions and the achievement count the tap itself, whether or not it was paid; buff touches
    // never count towards them.
    if (isTouch) {
        game::GuideMissionModel::IncreaseProgress(game::GuideMissionType::DungeonTouch, 1);
        game::DailyMissionModel::Increase(game::DailyMissionType::MonsterTouch);
        game::AchievementStatus::Instance().TouchGoldCount.Add(1);
    }
    const bool shown = IsDungeonShown();
    if (paid) {
        game::DungeonDecoModel::TouchGold();
        if (shown) {
            if (battleview::DropCoinAnimation* coins =
                    isTouch ? DropCoinEffectTouch.Get() : DropCoinEffectBuff.Get()) {
                coins->Animate();
            }
        }
    }
    if (!shown) {
        return;
    }
    if (isTouch) {
        game::SoundManager::Instance().PlaySound(game::SoundType::TouchGold);
        return;
    }
    // Auto touches arrive every frame, so their sound is throttled by summing frame time. With
    // frames of 0.05 seconds the sum reaches 0.20 on the fourth frame, the sound plays and the sum
    // restarts from zero, dropping the surplus. Time spent on another screen is not added.
    autoTouchSound += engine::Time::DeltaTime();
    if (autoTouchSound >= kAutoTouchSoundInterval) {
        game::SoundManager::Instance().PlaySound(game::SoundType::TouchGold);
        autoTouchSound = 0.0f;
    }
}

void DungeonViewController::LateUpdate() {
    // The load check comes first so that the buff model is not asked before the data is there. The
    // call is made each frame while the buff runs, and the result of DoTouchGold tells whether
    // that frame paid.
    if (IsLoaded() && game::BuffModel::IsActivated(game::BuffTypes::AutoTouch)) {
        doTouchGold(false);
    }
}

void DungeonViewController::UpdateFloor() {
    // Port calls may come before prepare has set m_inst, or reach a view that is no longer the
    // current one; both are ignored.
    if (Instance() != this) {
        return;
    }
    // The stored floor counts from zero and the texts from one, so a value of 11 is shown as 12.
    // In repeat mode the floor label shows the remaining chances instead, and the floor number
    // moves to the button's label.
    const int32_t floor = game::CommonStatus::Instance().DungeonFloor.Value();
    const bool repeat = Battle().IsRepeatMode;
    if (RepeatButton) {
        RepeatButton->SetActive(repeat);
    }
    if (repeat) {
        if (Floor) {
            Floor->SetText(framework::TextManager::Get(
                "DungeonRepeatMode", game::DungeonBattlePolicyRepeat::RemainChance.Value()));
        }
        if (RepeatButtonLabel) {
            RepeatButtonLabel->SetText(framework::TextManager::Get("ExitDungeonRepeatMode", floor + 1));
        }
    } else if (Floor) {
        Floor->SetText(framework::TextManager::Get("Floor", floor + 1));
    }
}

void DungeonViewController::ExitRepeatMode() {
    // This refusal is silent, while the one during a boss battle tells the player why with a
    // toast.
    if (!Battle().CanExitRepeatmode()) {
        return;
    }
    if (Battle().IsBossBattle()) {
        game::DialogPort::Current().Toast(framework::TextManager::Get("CantExitRepeatOnBoss"));
        return;
    }
    Battle().ExitRepeatMode();
    if (RepeatButton) {
        RepeatButton->SetActive(false);
    }
}

void DungeonViewController::ApplyTranslate() {
    UpdateFloor();
    // The gold label contains a translated word but is written only by the callback from prepare,
    // so a notification is what rewrites it in the new language.
    game::TouchGoldModel::NotifyTouchGoldIsChanged();
}

void DungeonViewController::EnterBossStage() {
    if (Instance() != this) {
        return;
    }
    if (BossBattleEffect) {
        BossBattleEffect->SetActive(true);
    }
    if (DungeonBossBookButton* book = BossBookButton.Get()) {
        book->EnterBossBattle();
    }
    // Entering and leaving share one tween: it plays forward here and ExitBossStage plays it back.
    if (engine::TweenAlpha* bg = BossBG.Get()) {
        bg->SetEnabled(true);
        bg->PlayForward();
    }
}

void DungeonViewController::ExitBossStage() {
    if (Instance() != this) {
        return;
    }
    if (BossBattleEffect) {
        BossBattleEffect->SetActive(false);
    }
    if (DungeonBossBookButton* book = BossBookButton.Get()) {
        book->ExitBossBattle();
    }
    if (engine::TweenAlpha* bg = BossBG.Get()) {
        bg->SetEnabled(true);
        bg->PlayReverse();
    }
}

void DungeonViewController::ShowBossRewards() {
    ui::DungeonBossRewardPopup::ShowPending();
}

void DungeonViewController::CheckDecos() {
    if (DungenDecoViewController* decos = DungeonDeco.Get()) {
        decos->CheckDecos();
    }
}

void DungeonViewController::ShowStunEffect(double seconds) {
    if (!StunEffect) {
        return;
    }
    StunEffect->SetActive(true);
    StartRoutine(HideStunAfter(seconds));
}

// Sums game frame time until the duration is reached. The first wait comes before the sum so that
// the frame that started the effect is not counted. For 0.1 seconds at 0.04 per frame the sum runs
// 0.04, 0.08, 0.12, and the effect goes off on the third frame. A duration of zero still shows it
// until the next frame.
engine::Routine DungeonViewController::HideStunAfter(double seconds) {
    double passed = 0.0;
    co_await engine::NextFrame{};
    while (passed < seconds) {
        passed += engine::Time::DeltaTime();
        if (passed >= seconds) {
            break;
        }
        co_await engine::NextFrame{};
    }
    if (StunEffect) {
        StunEffect->SetActive(false);
    }
}

void DungeonViewController::TakeAllSoulDrops() {
    battleview::SoulDrop::TakeAll();
}

// Picks a random spot in the hero zone, which is cut into ten vertical strips counted leftwards
// from its origin. With a zone 500 wide a strip is 50, so a dist of 3 gives an x between -150 and
// -100. Without a zone or a unit layer the port's own default answers and height is not used.
engine::Vector3 DungeonViewController::BattlePosition(int32_t dist, int32_t height) {
    engine::Widget* zone = HeroBattleZone.Get();
    engine::Transform* units = Units.Get();
    if (zone == nullptr || units == nullptr) {
        return game::DungeonViewPort::GetBattlePosition(dist);
    }
    const float step = static_cast<float>(zone->Width()) / 10.0f;
    const float x =
        -engine::Random::Range(step * static_cast<float>(dist - 1), step * static_cast<float>(dist));
    const float y = static_cast<float>(engine::Random::Range(0, std::max(height, 1)));
    // Goes through world space because the zone and the unit layer are separate transforms;
    // callers expect the result in the unit layer.
    const engine::Vector3 world = zone->transform()->TransformPoint({x, y, 0.0f});
    engine::Vector3 local = units->InverseTransformPoint(world);
    // Depth follows height, so units order themselves by how high they stand. PlaceHero keeps the
    // same rule.
    local.z = local.y;
    return local;
}

engine::Vector3 DungeonViewController::GetBattlePosition(int32_t dist) {
    const int32_t height = HeroBattleZone ? HeroBattleZone->Height() : HeroZoneHeight;
    return BattlePosition(dist, height);
}

engine::Vector3 DungeonViewController::GetBattlePositionForTutorial(int32_t dist) {
    const int32_t height = HeroBattleZone ? HeroBattleZone->Height() : HeroZoneHeight;
    // Half the height keeps tutorial heroes in the lower half of the zone: 300 high gives a y of
    // up to 150.
    return BattlePosition(dist, height / 2);
}

// Gives a random hit point as an offset in the chosen zone. With no monster, no monster data or no
// usable zone the offset is zero.
engine::Vector3 DungeonViewController::MonsterHitZoneRandomOffset(int32_t attackRange) {
    const std::shared_ptr<game::Monster>& monster = Battle().CurrentMonster();
    if (!monster || monster->Data == nullptr || Hitzones.empty()) {
        return {};
    }
    // Keeps the data's index inside the zones the scene has: with three zones, 5 becomes 2 and -1
    // becomes 0.
    const int32_t index =
        std::clamp(monster->Data->ChooseHitZoneIndex(), 0, static_cast<int32_t>(Hitzones.size()) - 1);
    engine::Widget* zone = Hitzones[static_cast<size_t>(index)].Get();
    if (zone == nullptr) {
        return {};
    }
    const int32_t width = std::max(zone->Width(), 1);
    const int32_t height = std::max(zone->Height(), 1);
    // Only the zone's y is taken over. The x spreads evenly around zero, so a width of 100 gives
    // about -50 to 50.
    engine::Vector3 offset{0.0f, zone->transform()->LocalPosition().y, 0.0f};
    offset.x += static_cast<float>(engine::Random::Range(0, width) - width / 2);
    offset.y += static_cast<float>(engine::Random::Range(0, height));
    // Attacks of range 1 land closer to the middle: for a width of 100 the x is drawn again
    // between -25 and 25, while y stays as drawn.
    if (attackRange == 1) {
        const float quarter = static_cast<float>(width) * 0.25f;
        offset.x = engine::Random::Range(-quarter, quarter);
    }
    return offset;
}

// Moves a hero into the unit layer without a visible jump: it keeps its world position and only
// its parent, scale and local coordinates change. The village position matters only for a figure
// that has no place yet. The returned point is in the unit layer.
engine::Vector3 DungeonViewController::PlaceHero(game::UnitViewPort* view,
                                                 const engine::Vector3& villagePosition) {
    engine::Transform* units = Units.Get();
    engine::Transform* figure = view != nullptr ? view->ViewTransform() : nullptr;
    if (units == nullptr || figure == nullptr || view->Parent() == nullptr) {
        // A figure that stands nowhere yet comes in at the dungeon's door.
        const engine::Vector3 door = game::DungeonViewPort::PlaceHero(view, villagePosition);
        // A null view also ends up in this branch, so it is tested again before use; the door
        // position is returned either way.
        if (view != nullptr && units != nullptr) {
            view->SetParent(units);
            view->SetLocalScale({1.0f, 1.0f, 1.0f});
            view->SetPosition(door);
        }
        return door;
    }
    // Read before the parent changes, since moving the figure to another parent can shift its
    // world position.
    const engine::Vector3 world = figure->Position();
    view->SetParent(units);
    engine::Vector3 local = units->InverseTransformPoint(world);
    local.z = local.y;
    view->SetPosition(local);
    view->SetLocalScale({1.0f, 1.0f, 1.0f});
    return local;
}

engine::Transform* DungeonViewController::HeroBattleZoneTransform() {
    engine::Widget* zone = HeroBattleZone.Get();
    return zone != nullptr ? zone->transform() : nullptr;
}

engine::Transform* DungeonViewController::EffectPanel() {
    battleview::EffectPanel* panel = EffectPanelView.Get();
    return panel != nullptr ? panel->Trans() : nullptr;
}

// Creates the bar on the first call and hands out the same one afterwards, until OnDestroy returns
// it. Before the monster's stand is set the result is null, and a later call tries again.
std::shared_ptr<game::UnitHPBarPort> DungeonViewController::MonsterHPBar() {
    if (!m_monsterHPBar && MonsterPositionTrans) {
        m_monsterHPBar = battleview::UnitHPBar::Get();
        if (m_monsterHPBar) {
            m_monsterHPBar->Setup(MonsterPositionTrans.Get(), {0.0f, kMonsterHPBarHeight, 0.0f}, true, true);
            if (engine::GameObject* bar = m_monsterHPBar->GetSceneObject()) {
                bar->transform()->SetLocalScale({kMonsterHPBarScale, kMonsterHPBarScale, 1.0f});
            }
        }
    }
    return m_monsterHPBar;
}

void DungeonViewController::SetRemainTimeVisible(bool visible) {
    if (RemainTime) {
        RemainTime->gameObject()->SetActive(visible);
    }
    if (RemainTimeProgress) {
        RemainTimeProgress->gameObject()->SetActive(visible);
    }
}

void DungeonViewController::SetRemainTime(const std::string& text, float share) {
    if (RemainTime) {
        RemainTime->SetText(text);
    }
    if (RemainTimeProgress) {
        // Shares outside 0 to 1 are cut off, and the bar never gets narrower than 1. At a full
        // width of 200, a share of 0.5 gives 100, 1.3 gives 200 and 0 gives 1.
        const float clamped = std::clamp(share, 0.0f, 1.0f);
        RemainTimeProgress->SetWidth(
            std::max(1, static_cast<int>(static_cast<float>(RemainTimeBarWidth) * clamped)));
    }
}

void DungeonViewController::SetRemainTimeColor(const std::string& hex) {
    // Accepts only a hash sign followed by six characters; other shapes leave the colour as it is,
    // without a warning.
    if (RemainTimeProgress && hex.size() == 7 && hex[0] == '#') {
        try {
            // Reads the digits as one number with red in the top byte: "#FF8000" becomes 1.0,
            // about 0.5 and 0. Text with no leading hex digit makes stoul throw, which ends in the
            // warning below.
            const unsigned long rgb = std::stoul(hex.substr(1), nullptr, 16);
            RemainTimeProgress->SetColor(engine::Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                                                       static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                                                       static_cast<float>(rgb & 0xFF) / 255.0f));
        } catch (const std::exception&) {
            engine::Log::Warning("Dungeon view: unreadable colour {}", hex);
        }
    }
}

}  // namespace screens
