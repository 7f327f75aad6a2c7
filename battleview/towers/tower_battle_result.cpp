/*
 * Fills the panel shown after a tower battle and then either enters a floor again or leaves. A win
 * hides the parts and starts the reveal routine, whose last callback shows the switches and arms
 * the countdown; a loss shows its parts at once and leaves the countdown unarmed. The repeat and
 * auto flags live in the tower model, and FixedUpdate, the labels and the take button all read
 * them there. The derived panels supply the icons, the condition for the switches and the middle
 * part, and the hard one also borrows a hero figure that it has to return.
 */
#include "battleview/towers/tower_battle_result.h"

#include <utility>

#include "battleview/towers/tower_result_reveal.h"
#include "battleview/units/skeleton_view.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "framework/singleton/director_base.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/balance/common_header.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/battle/towers/challenge_tower_data.h"
#include "game/battle/towers/challenge_tower_model.h"
#include "game/battle/towers/hard_tower_battle_model.h"
#include "game/battle/towers/hard_tower_data.h"
#include "game/battle/towers/hard_tower_model.h"
#include "game/battle/unit_view_makers_port.h"
#include "game/core/sound_manager.h"
#include "game/core/zr_resource.h"
#include "game/items/rune_status.h"
#include "game/skills/hero_skill_book.h"
#include "game/units/hero_base.h"
#include "ui/popup/toast_popup.h"
#include "ui/root/screen_changes.h"

namespace battleview {

namespace {

using Types = game::ZrResourceTypes;

constexpr const char* kRepeatTitle = "RepeatModeTitle";
constexpr const char* kAutoTitle = "AutoModeTitle";
// The hero of a won skill book: parked out of sight until the reveal places it.
constexpr engine::Vector3 kParked{-100000.0f, -100000.0f, 0.0f};
constexpr engine::Vector3 kParkedScale{0.1f, 0.1f, 0.0f};
constexpr engine::Vector3 kShownScale{0.8f, 0.8f, 0.0f};
constexpr const char* kHeroLayer = "ScreenChanger";
constexpr int kHeroOrder = 2;

// A part the layout did not assign is skipped, so the panels can share code without having every
// part.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// Handed to the constructor as a plain function pointer, so the model is looked up at each use and
// the panel keeps no reference to it.
game::TowerBattleBase& ChallengeModel() {
    return game::BattleModel::Tower();
}
game::TowerBattleBase& HardModel() {
    return game::BattleModel::HardTower();
}

// Enough keys for the next battle, else the toast.
bool HoldsKeys(const game::ZrResource& cost) {
    if (cost.Clone().IsEnoughForConsume()) {
        return true;
    }
    ui::ToastPopup::Show("NotEnoughKey");
    return false;
}

}  // namespace

// The callbacks capture this, so the boxes must not call them once the panel is gone. Their result
// is the state that holds after the change: false for a switch turned off as well as for one
// refused.
void TowerBattleResult::Start() {
    if (RepeatMode) {
        RepeatMode->SetCallBack(std::function<bool(bool)>([this](bool on) { return OnRepeatChanged(on); }));
    }
    if (AutoMode) {
        AutoMode->SetCallBack(std::function<bool(bool)>([this](bool on) { return OnAutoChanged(on); }));
    }
}

void TowerBattleResult::SetSwitchesShown(bool shown) {
    for (const engine::Ref<ui::ZrCheckBox>& box : {RepeatMode, AutoMode}) {
        if (box) {
            box->gameObject()->SetActive(shown);
        }
    }
}

void TowerBattleResult::HideIcons() {
    for (const RewardIcon& icon : Icons()) {
        SetActive(icon.icon, false);
    }
}

// Switches every icon, not just the matching one, so the icon of an earlier result goes out. A
// type without an icon here leaves them all hidden.
void TowerBattleResult::ShowIcon(Types type) {
    for (const RewardIcon& icon : Icons()) {
        SetActive(icon.icon, icon.icon && icon.type == type);
    }
}

// The flag is cleared first, so that FixedUpdate cannot enter a floor while the new reveal is
// still running. The switches take the model's modes, which carries repeat or auto over from one
// battle to the next, but stay hidden until the reveal ends.
void TowerBattleResult::BeginWin() {
    m_bWillDoAutoMode = false;
    SetSwitchesShown(false);
    if (RepeatMode) {
        RepeatMode->SetValue(Model().RepeatMode);
    }
    if (AutoMode) {
        AutoMode->SetValue(Model().AutoMode);
    }
    SetActive(WinTitle, true);
    SetActive(LoseTitle, false);
    gameObject()->SetActive(true);
    HideIcons();
    SetText(ButtonText, framework::TextManager::Get("TakeReward"));
}

// There is no reveal after a loss, so the switches, top and bottom show here and the finishing
// sound is played directly. The middle part differs between the towers and is left to the derived
// Lose.
void TowerBattleResult::BeginLose(Types iconType) {
    m_bWillDoAutoMode = false;
    SetSwitchesShown(true);
    for (const engine::Ref<ui::ZrCheckBox>& box : {RepeatMode, AutoMode}) {
        if (box) {
            box->SetValue(false);
        }
    }
    UpdateRepeatText();
    SetActive(LoseTitle, true);
    SetActive(WinTitle, false);
    gameObject()->SetActive(true);
    ShowIcon(iconType);
    SetText(ButtonText, framework::TextManager::Get("Ok"));
    SetActive(Top, true);
    SetActive(Bottom, true);
    SetActive(AdsReward, false);
    game::SoundManager::Instance().StopTowerBGM();
    PlayResultFinished();
}

engine::Routine TowerBattleResult::Reveal(std::function<void()> beforeTop, engine::GameObject* middle) {
    // The callback restarts the count because FixedUpdate has been adding to it during the reveal
    // if a mode was on; without the reset part of the 5 seconds would already be gone. The
    // countdown is armed only if a mode is on at this moment; turning a switch on later counts on
    // the label but does not arm it.
    return RevealResult(Top, middle, Bottom, std::move(beforeTop), [this] {
        SetSwitchesShown(true);
        RepeatCounter = 0.0f;
        m_bWillDoAutoMode = Model().RepeatMode || Model().AutoMode;
        UpdateRepeatText();
    });
}

// Both values are cut to whole numbers before subtracting, so with 5 seconds the caption reads (5)
// up to 0.99 counted, (4) from 1.0 and (1) at 4.5. The check for time being up comes first, so (0)
// appears exactly when the count reaches the limit.
std::string CountdownCaption(const std::string& title, bool counting, float counted, float seconds) {
    if (!counting) {
        return title + " (-)";
    }
    if (counted >= seconds) {
        return title + " (0)";
    }
    const auto left = static_cast<int32_t>(seconds) - static_cast<int32_t>(counted);
    return title + " (" + std::to_string(left) + ")";
}

void TowerBattleResult::UpdateRepeatText() {
    const std::string repeatTitle = framework::TextManager::Get(kRepeatTitle);
    const std::string autoTitle = framework::TextManager::Get(kAutoTitle);
    const game::TowerBattleBase& model = Model();
    const bool repeatCounts = model.RepeatMode;
    // Repeat takes precedence, as in FixedUpdate and OnTouchTake, so just one label counts.
    const bool autoCounts = !model.RepeatMode && model.AutoMode;
    if (RepeatMode) {
        RepeatMode->SetLabel(CountdownCaption(repeatTitle, repeatCounts, RepeatCounter, kCountdownSeconds));
    }
    if (AutoMode) {
        AutoMode->SetLabel(CountdownCaption(autoTitle, autoCounts, RepeatCounter, kCountdownSeconds));
    }
}

void TowerBattleResult::FixedUpdate() {
    game::TowerBattleBase& model = Model();
    if (!model.RepeatMode && !model.AutoMode) {
        return;
    }
    RepeatCounter += engine::Time::FixedDeltaTime();
    UpdateRepeatText();
    // Unarmed, the label still runs down to (0) but nothing is entered. While a change is refused
    // the counter stays past the limit, so the next fixed step tries again.
    if (RepeatCounter < kCountdownSeconds || !m_bWillDoAutoMode) {
        return;
    }
    // Spent only once the changer took the change; a change refused now is tried again.
    if (Enter(model.RepeatMode ? model.CurrentFloor() : model.CurrentFloor() + 1)) {
        m_bWillDoAutoMode = false;
    }
}

// Both towers go through the same call; m_hard picks the screen change. The result tells whether
// the change was accepted.
bool TowerBattleResult::Enter(int32_t floor) {
    ui::ScreenChanges& changes = ui::ScreenChanges::Instance();
    return (m_hard ? changes.hardTowerBattleEnter : changes.enterTowerBattle)(floor);
}

// Reads the modes as they are at the press, whether or not the countdown is armed. On floor 7,
// repeat enters 7 and auto enters 8; with both off the tower is left. A refused entry changes
// nothing here, so the button can be pressed again.
void TowerBattleResult::OnTouchTake() {
    game::TowerBattleBase& model = Model();
    if (model.RepeatMode) {
        Enter(model.CurrentFloor());
    } else if (model.AutoMode) {
        Enter(model.CurrentFloor() + 1);
    } else {
        ui::ScreenChanges& changes = ui::ScreenChanges::Instance();
        (m_hard ? changes.hardTowerBattleExit : changes.exitTowerBattle)();
    }
}

bool TowerBattleResult::OnRepeatChanged(bool on) {
    game::TowerBattleBase& model = Model();
    if (!on) {
        model.RepeatMode = false;
    } else {
        // A refusal returns before anything is written, so the modes and the running count stay as
        // they were.
        if (!CheckCanUseAutoRepeatMode()) {
            return false;
        }
        model.RepeatMode = true;
        // The other flag is cleared in the model itself, so the modes exclude each other even if
        // the other box is not assigned.
        model.AutoMode = false;
        if (AutoMode) {
            AutoMode->SetValue(false);
        }
    }
    // Any accepted change, on or off, starts the count again from the full 5 seconds.
    RepeatCounter = 0.0f;
    UpdateRepeatText();
    return on;
}

bool TowerBattleResult::OnAutoChanged(bool on) {
    game::TowerBattleBase& model = Model();
    if (!on) {
        model.AutoMode = false;
    } else {
        // Auto needs a next floor: with a maximum of 100 it is refused when the current floor is
        // 99. The keys are checked first, so their toast comes before the floor is looked at.
        if (!CheckCanUseAutoRepeatMode() || model.CurrentFloor() + 1 == m_maxFloor()) {
            return false;
        }
        model.AutoMode = true;
        model.RepeatMode = false;
        if (RepeatMode) {
            RepeatMode->SetValue(false);
        }
    }
    RepeatCounter = 0.0f;
    UpdateRepeatText();
    return on;
}

TrainingTowerBattleResult::TrainingTowerBattleResult()
    : TowerBattleResult(ChallengeModel, game::ChallengeTowerModel::MaxFloor, false) {}

std::array<RewardIcon, 3> TrainingTowerBattleResult::Icons() const {
    return {RewardIcon{Types::Gem, ClearRewardGem}, RewardIcon{Types::Gold, ClearRewardGold},
            RewardIcon{Types::SoulStone, ClearRewardSoul}};
}

// Stops at the first obstacle, so at most one toast is shown.
bool TrainingTowerBattleResult::CheckCanUseAutoRepeatMode() {
    if (!HoldsKeys(game::CommonHeader::Tower().NeedKey)) {
        return false;
    }
    if (game::RuneStatus::InventoryIsFull()) {
        ui::ToastPopup::Show("RuneInventoryFull");
        return false;
    }
    return true;
}

// The reward and its title follow the isFirstClear passed in, so paying the reward below cannot
// change which of them is shown. The data is used only during this call; the reveal keeps nothing
// of it.
void TrainingTowerBattleResult::Win(const game::ChallengeTowerDataRow& data, bool isFirstClear,
                                    int32_t numberOfRunes, const std::function<void()>& earnReward) {
    BeginWin();
    const game::ZrResource& reward = isFirstClear ? data.ClearReward : data.BatleReward;
    ShowIcon(reward.Type());
    SetText(ClearRewardTitle,
            framework::TextManager::Get(isFirstClear ? "TowerClearReward" : "RepeatReward"));
    if (earnReward) {
        earnReward();
    }
    SetText(ClearReward, reward.AmountString());
    SetText(ChallengeReward1, std::to_string(numberOfRunes));
    // Everything the reveal brings in has to be off before the routine starts, or it would be
    // visible from the first frame.
    for (const engine::Ref<engine::GameObject>& part : {Top, Middle, Bottom, AutoCount, AdsReward}) {
        SetActive(part, false);
    }
    game::SoundManager::Instance().StopTowerBGM();
    StartRoutine(Reveal(nullptr, Middle.Get()));
}

// The icon and title show what a win would have paid, with both amounts at 0.
void TrainingTowerBattleResult::Lose(const game::ChallengeTowerDataRow& data, bool isFirstTime) {
    BeginLose(data.ClearReward.Type());
    SetText(ClearRewardTitle, framework::TextManager::Get(isFirstTime ? "TowerClearReward" : "RepeatReward"));
    SetText(ClearReward, "0");
    SetText(ChallengeReward1, "0");
    SetActive(Middle, true);
}

HardTowerBattleResult::HardTowerBattleResult()
    : TowerBattleResult(HardModel, game::HardTowerModel::MaxFloor, true) {}

std::array<RewardIcon, 3> HardTowerBattleResult::Icons() const {
    // The hard tower has two reward icons; the empty third entry fills the array and is skipped
    // because its icon is null.
    return {RewardIcon{Types::Gem, ClearRewardGem}, RewardIcon{Types::BlackGold, ClearRewardBlackGold},
            RewardIcon{}};
}

// A hero still on loan goes back with the panel.
void HardTowerBattleResult::OnDestroy() {
    ReturnHero();
}

bool HardTowerBattleResult::CheckCanUseAutoRepeatMode() {
    return HoldsKeys(game::CommonHeader::Tower().HardTowerNeedKey);
}

// Resetting the pointer makes a second call harmless, so each result can begin with this whether
// or not a hero is out.
void HardTowerBattleResult::ReturnHero() {
    if (m_unitView) {
        m_unitView->Return();
        m_unitView.reset();
    }
}

void HardTowerBattleResult::PlaceHero() {
    if (!m_unitView || !PositionGuide) {
        return;
    }
    m_unitView->SetParent(PositionGuide.Get());
    m_unitView->SetLocalScale(kShownScale);
    m_unitView->SetPosition({});
    m_unitView->SetDirection(game::UnitDirection::Right);
}

void HardTowerBattleResult::Win(const game::HardTowerDataRow& /*data*/, bool isFirstClear,
                                const game::HeroSkillBook& book, const game::ZrResource& reward) {
    // Must come before a new figure is made, since assigning m_unitView would drop the old one
    // without returning it.
    ReturnHero();
    BeginWin();
    // The icon follows the kind of clear, not the type of the reward passed in, so the two have to
    // agree.
    ShowIcon(isFirstClear ? Types::Gem : Types::BlackGold);
    SetText(ClearRewardTitle,
            framework::TextManager::Get(isFirstClear ? "TowerClearReward" : "RepeatReward"));
    SetText(ClearReward, reward.AmountString());
    for (const engine::Ref<engine::GameObject>& part :
         {Top, LoseMiddle, WinMiddle, Bottom, AutoCount, AdsReward}) {
        SetActive(part, false);
    }
    didTakeSkillBook = book.Amount() > 0;
    if (didTakeSkillBook) {
        // A book without a hero leaves the figure out, but its slot and amount are still filled
        // in.
        if (const std::shared_ptr<game::HeroBase> base = book.Hero()) {
            m_unitView = game::UnitViewMakers::Current().MakeHero(base->Skin());
        }
        if (m_unitView) {
            // Until the reveal places it, the figure hangs under the director, or under no parent
            // if there is no director.
            framework::DirectorBase* director =
                framework::DirectorBase::HasInstance() ? framework::DirectorBase::Instance() : nullptr;
            m_unitView->SetParent(director != nullptr ? director->transform() : nullptr);
            if (auto* skeleton = dynamic_cast<SkeletonView*>(m_unitView->SkeletonView())) {
                skeleton->SortingLayer(kHeroLayer);
                skeleton->SortingOrder(kHeroOrder);
            }
            m_unitView->WaitingMotion();
            m_unitView->SetLocalScale(kParkedScale);
            m_unitView->SetPosition(kParked);
        }
        if (SkillSlot) {
            SkillSlot->Set(&book);
        }
        SetText(ChallengeReward1, framework::Util::ToAmountString(book.Amount()));
    }
    game::SoundManager::Instance().StopTowerBGM();
    // An amount of 0 reveals the same middle part a loss shows; 1 or more reveals the one with the
    // book.
    StartRoutine(Reveal([this] { PlaceHero(); }, didTakeSkillBook ? WinMiddle.Get() : LoseMiddle.Get()));
}

// Returns the hero of an earlier win first, so it does not stay on the panel of a loss.
void HardTowerBattleResult::Lose(const game::HardTowerDataRow& /*data*/, bool isFirstTime) {
    ReturnHero();
    BeginLose(isFirstTime ? Types::Gem : Types::BlackGold);
    SetText(ClearRewardTitle, framework::TextManager::Get(isFirstTime ? "TowerClearReward" : "RepeatReward"));
    SetText(ClearReward, "0");
    SetActive(LoseMiddle, true);
    SetActive(WinMiddle, false);
}

}  // namespace battleview
