/*
 * Runs the first world's map page. Show restores the scroll offset, has the flags laid out and
 * refreshes the flags, slots, counter and waiting panel. A tap on a flag passes a chain of
 * refusals and ends in a question whose yes hands the stage to the screen changer. Cleared stages
 * and the scroll offset are kept in FirstWorldBattleStatus, outside the page, while the battle
 * model gives the stage count and the time to the next challenge.
 */
#include "screens/worlds/world_view_controller.h"

#include <algorithm>
#include <cmath>

#include "battleview/effects/reward_throw.h"
#include "engine/scene/game_object.h"
#include "engine/text/format.h"
#include "engine/ui/panel.h"
#include "framework/text/text_manager.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/first_world_battle_status.h"
#include "game/battle/worlds/world_battle_model.h"
#include "game/core/resource_types.h"
#include "screens/worlds/menu_fold.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/root/screen_changes.h"
#include "ui/widgets/zr_ui_drag_scroll_view.h"

namespace screens {

namespace {

constexpr const char* kAskKey = "AskWillChallengeWorldBattle";
constexpr const char* kQuestionLayer = "OverVillageEffect";
constexpr const char* kInterfaceAtlas = "Art/UI";
constexpr float kClearedFlagY = 25.0f;
constexpr int64_t kSecondsPerMinute = 60;
// The flags follow a trail that winds out from the middle of the map (the first stage there) in
// a spiral whose turns lie kTurnGap apart, the flags kFlagGap apart along it, the last at most
// kTrailRadius from the middle.
constexpr float kTurnGap = 400.0f;
// At this gap the trail, about 25447 units long, holds 51 flags; with 52 or more Build narrows the
// gap so that the last one still lands within kTrailRadius.
constexpr float kFlagGap = 500.0f;
constexpr float kTrailRadius = 1800.0f;
constexpr float kPi = 3.14159265f;
constexpr int kFlagSize = 96;
constexpr float kFlagLabelY = -64.0f;
// How far from the flag's number the thrown rewards start.
constexpr float kThrowApart = 50.0f;

// Close only deactivates the page and leaves this reference set, so Instance does not tell whether
// the map is open.
engine::Ref<WorldViewController>& Shown() {
    static engine::Ref<WorldViewController> shown;
    return shown;
}

game::WorldBattleModel& Model() {
    return game::BattleModel::World();
}

}  // namespace

// The stage is an index from 0 and the label shows it plus one: stage 0 reads "1".
void WorldFlag::SetStage(int32_t stage) {
    m_stage = stage;
    if (Label) {
        Label->SetText(std::to_string(stage + 1));
    }
    UpdateData();
}

// Works in one direction: for an uncleared stage it returns early and the flag keeps the picture
// it has.
void WorldFlag::UpdateData() {
    if (!FlagImage || !game::FirstWorldBattleStatus::Instance().IsCleared(m_stage)) {
        return;
    }
    FlagImage->SetSprite(kInterfaceAtlas, kClearedSprite);
    FlagImage->transform()->SetLocalScale({kClearedScale, kClearedScale, 1.0f});
    FlagImage->transform()->SetLocalPosition({0.0f, kClearedFlagY, 0.0f});
}

// The order of the checks decides the answer: a running battle or an open question swallows the
// tap silently, a cleared stage says so even during the waiting time, and only then is an open
// stage told to try later.
void WorldFlag::OnTouch() {
    game::WorldBattleModel& model = Model();
    // One question at a time: another flag's stays the only one.
    if (model.IsPlaying || ui::YesOrNoPopup::Instance() != nullptr) {
        return;
    }
    if (game::FirstWorldBattleStatus::Instance().IsCleared(m_stage)) {
        ui::ToastPopup::Show("AlreadyClearedStage");
        return;
    }
    if (!model.CanChallengeBattle()) {
        ui::ToastPopup::Show("TryABitLater");
        return;
    }
    // Copied so that the callback, which runs after the player answers, does not need the flag.
    const int32_t stage = m_stage;
    ui::YesOrNoPopup* popup = ui::YesOrNoPopup::Show(
        framework::TextManager::Get(kAskKey, stage + 1),
        [stage] { ui::ScreenChanges::Instance().enterWorldBattle(stage); }, [] {});
    if (popup != nullptr) {
        if (auto* panel = popup->GetComponent<engine::Panel>()) {
            panel->sortingLayerName = kQuestionLayer;
        }
    }
}

// Runs once: with flags present it returns, so a later, different count changes nothing. Stage n
// sits at trail length n * gap, and solving b * angle^2 / 2 = n * gap gives its angle. For stage 1
// at gap 500, b is about 63.7, the angle about 3.96 rad and the radius about 252, which puts it
// near (-172, -185).
void WorldBattleFlags::Build(int32_t count) {
    if (!Flags.empty() || count <= 0) {
        return;
    }
    // r = b * angle; the trail's length to an angle is b * angle^2 / 2.
    const float b = kTurnGap / (2.0f * kPi);
    const float longest = b * (kTrailRadius / b) * (kTrailRadius / b) / 2.0f;
    // A single flag has no neighbour, and the test keeps count - 1 from being a zero divisor.
    const float gap = count > 1 ? std::min(kFlagGap, longest / static_cast<float>(count - 1)) : 0.0f;
    for (int32_t stage = 0; stage < count; ++stage) {
        const float angle = std::sqrt(2.0f * gap * static_cast<float>(stage) / b);
        const float x = b * angle * std::cos(angle);
        const float y = b * angle * std::sin(angle);
        auto* holder = engine::GameObject::Create("WorldFlag" + std::to_string(stage), gameObject());
        holder->transform()->SetLocalPosition({x, y, 0.0f});
        auto* flag = holder->AddComponent<WorldFlag>();
        ui::ZrButton* button = ui::dialog::Button(
            holder, "Flag", WorldFlag::kOpenSprite, {}, 0, 0, [flag] { flag->OnTouch(); }, "OnTouch",
            {.width = kFlagSize, .height = kFlagSize, .captionWidth = 0, .captionHeight = 0});
        // The handler looks up OnDragFlag when a drag happens, so it may be set after Build; with
        // none set, the drag goes unreported.
        engine::Ref<WorldBattleFlags> self(this);
        button->gameObject()->AddComponent<ui::ZrUIDragScrollView>()->DragEventDelegate = [self] {
            if (WorldBattleFlags* flags = self.Get(); flags != nullptr && flags->OnDragFlag) {
                flags->OnDragFlag();
            }
        };
        flag->FlagImage = button->GetComponent<engine::Sprite>();
        if (flag->FlagImage) {
            flag->FlagImage->SetSprite(WorldFlag::kOpenAtlas, WorldFlag::kOpenSprite);
        }
        flag->Label =
            ui::dialog::OutlinedLabel(holder, ui::dialog::LabelAt("Label", 0, kFlagLabelY, 80, 32, 28), 0.8f);
    }
    Collect();
}

// The order in which the children are found becomes the stage numbering, so the holders must stay
// in stage order under this object.
void WorldBattleFlags::Collect() {
    Flags.clear();
    int32_t stage = 0;
    for (WorldFlag* flag : gameObject()->GetComponentsInChildren<WorldFlag>(true)) {
        Flags.emplace_back(flag);
        flag->SetStage(stage++);
    }
}

WorldFlag* WorldBattleFlags::Of(int32_t stage) const {
    return stage >= 0 && stage < static_cast<int32_t>(Flags.size()) ? Flags[static_cast<size_t>(stage)].Get()
                                                                    : nullptr;
}

WorldViewController* WorldViewController::Instance() {
    return Shown().Get();
}

void WorldViewController::Show() {
    Shown() = this;
    gameObject()->SetActive(true);
    for (const engine::Ref<engine::GameObject>& part : {UI, WorldMap}) {
        if (part) {
            part->SetActive(true);
        }
    }
    // Has to happen before the page's next LateUpdate, which would overwrite the saved offset with
    // wherever the map stands now.
    RestoreMapPosition();
    if (Flags) {
        Flags->Build(Model().LastStage());
        // Build does nothing on later openings, so this pass brings in the stages cleared since.
        for (const engine::Ref<WorldFlag>& flag : Flags->Flags) {
            if (flag) {
                flag->UpdateData();
            }
        }
    }
    for (size_t kind = 0; kind < RewardViews.size(); ++kind) {
        if (RewardViews[kind]) {
            RewardViews[kind]->SetRewardMarker(static_cast<int32_t>(kind));
        }
    }
    if (ClearedStages) {
        ClearedStages->SetText(engine::Format(
            "{0}/{1}", game::FirstWorldBattleStatus::Instance().ClearCount.Value(), Model().LastStage()));
    }
    UpdateWaitingTime();
}

void WorldViewController::RestoreMapPosition() {
    engine::ScrollView* scroll = WorldMapScrollView.Get();
    if (scroll == nullptr) {
        return;
    }
    const std::array<float, 2>& saved = game::FirstWorldBattleStatus::Instance().MapPosition;
    // The move below is the difference to this position: a saved x of -300 with the map at 50
    // gives -350, and -at.z brings z back to 0.
    const engine::Vector3 at = scroll->transform()->LocalPosition();
    // A spring or momentum left from the last drag would carry the map off the saved offset.
    scroll->DisableSpring();
    scroll->SetCurrentMomentum({});
    // Moving the content moves the clip window back, so the panel shows the same screen area.
    scroll->MoveRelative({saved[0] - at.x, saved[1] - at.y, -at.z});
}

// Copies the offset whatever moved the map, so neither dragging nor coasting has to report it; z
// is not kept.
void WorldViewController::LateUpdate() {
    if (const engine::ScrollView* scroll = WorldMapScrollView.Get()) {
        const engine::Vector3 at = scroll->transform()->LocalPosition();
        game::FirstWorldBattleStatus::Instance().MapPosition = {at.x, at.y};
    }
}

void WorldViewController::OnTouchMenuFlip() {
    FlipMenu(MenuFlipTweens, FlipButton, m_bMenuShowing);
}

// The table's order must follow the slots of RewardViews; a slot outside 0..3 gives -1.
int32_t WorldViewController::ThrowTypeOf(int32_t kind) {
    using Types = game::ZrResourceTypes;
    constexpr std::array<Types, 4> kTypes = {Types::HeroPieceStart, Types::FameCoin, Types::TowerKey,
                                             Types::RaidTicket};
    return kind >= 0 && kind < static_cast<int32_t>(kTypes.size())
               ? static_cast<int32_t>(kTypes[static_cast<size_t>(kind)])
               : -1;
}

void WorldViewController::ThrowStageRewards(int32_t stage, const std::vector<int32_t>& kinds) {
    WorldFlag* flag = Flags ? Flags->Of(stage) : nullptr;
    engine::Transform* layer = UI ? UI->transform() : nullptr;
    if (flag == nullptr || !flag->Label || layer == nullptr) {
        return;
    }
    // The label belongs to the map while the rewards fly in the interface's layer, so its world
    // position is turned into that layer's coordinates.
    const engine::Vector3 from = layer->InverseTransformPoint(flag->Label->transform()->Position());
    bool first = true;
    for (const int32_t kind : kinds) {
        // The range test comes first because the other two index RewardViews with kind. A skipped
        // kind does not use up the first place: kinds {9, 2, 1} throw slot 2 from the left of the
        // number and slot 1 from above it.
        if (kind < 0 || kind >= static_cast<int32_t>(RewardViews.size()) ||
            !RewardViews[static_cast<size_t>(kind)] || !RewardViews[static_cast<size_t>(kind)]->AmountADay) {
            continue;
        }
        const engine::Vector3 start = from + (first ? engine::Vector3{-kThrowApart, 0.0f, 0.0f}
                                                    : engine::Vector3{0.0f, kThrowApart, 0.0f});
        first = false;
        battleview::GemThrow::Throw(ThrowTypeOf(kind), layer, start,
                                    RewardViews[static_cast<size_t>(kind)]->AmountADay->gameObject());
    }
}

void WorldViewController::Close() {
    gameObject()->SetActive(false);
}

void WorldViewController::OnTouchExit() {
    ui::ScreenChanges::Instance().exitWorldSubjugationLobby();
}

void WorldViewController::OnTouchWorld2() {
    ui::ScreenChanges::Instance().firstToSecondWorld();
}

// Minutes are not carried into hours: 75 gives "01:15" and 3661 gives "61:01".
std::string WorldViewController::WaitingText(int64_t seconds) {
    return engine::Format("{0:D2}:{1:D2}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

// Show calls this too, so the panel is right at once and not only after the next FixedUpdate. An
// unknown remaining time hides the panel just as zero does.
void WorldViewController::UpdateWaitingTime() {
    if (!NeedMoreTimePanel) {
        return;
    }
    const std::optional<int64_t> remain = Model().GetRemainTimeForChallenge();
    const bool waiting = remain && *remain > 0;
    NeedMoreTimePanel->SetActive(waiting);
    if (waiting && NeedTime) {
        NeedTime->SetText(WaitingText(*remain));
    }
}

}  // namespace screens
