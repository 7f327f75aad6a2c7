#include "screens/worlds/world_view_controller.h"

#include "engine/scene/game_object.h"
#include "engine/text/format.h"
#include "engine/ui/panel.h"
#include "framework/text/text_manager.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/first_world_battle_status.h"
#include "game/battle/worlds/world_battle_model.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/root/screen_changes.h"

namespace screens {

namespace {

constexpr const char* kAskKey = "AskWillChallengeWorldBattle";
constexpr const char* kQuestionLayer = "OverVillageEffect";
constexpr float kClearedFlagY = 25.0f;
constexpr int64_t kSecondsPerMinute = 60;
// The flags stand in rows of ten across the map, the first at the top left.
constexpr int32_t kFlagsPerRow = 10;
constexpr float kFlagStepX = 112.0f;
constexpr float kFlagStepY = 104.0f;
constexpr float kFirstFlagX = -504.0f;
constexpr float kFirstFlagY = 200.0f;
constexpr int kFlagSize = 64;
// An open flag is the cleared one, greyed.
constexpr float kOpenShade = 0.55f;

engine::Ref<WorldViewController>& Shown() {
    static engine::Ref<WorldViewController> shown;
    return shown;
}

game::WorldBattleModel& Model() {
    return game::BattleModel::World();
}

}  // namespace

void WorldFlag::SetStage(int32_t stage) {
    m_stage = stage;
    if (Label) {
        Label->SetText(std::to_string(stage + 1));
    }
    UpdateData();
}

void WorldFlag::UpdateData() {
    if (!FlagImage || !game::FirstWorldBattleStatus::Instance().IsCleared(m_stage)) {
        return;
    }
    FlagImage->SetSpriteName(kClearedSprite);
    FlagImage->SetColor(engine::Color::White());
    FlagImage->transform()->SetLocalScale({kClearedScale, kClearedScale, 1.0f});
    FlagImage->transform()->SetLocalPosition({0.0f, kClearedFlagY, 0.0f});
}

void WorldFlag::OnTouch() {
    game::WorldBattleModel& model = Model();
    if (model.IsPlaying) {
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

void WorldBattleFlags::Build(int32_t count) {
    if (!Flags.empty() || count <= 0) {
        return;
    }
    for (int32_t stage = 0; stage < count; ++stage) {
        const float x = kFirstFlagX + kFlagStepX * static_cast<float>(stage % kFlagsPerRow);
        const float y = kFirstFlagY - kFlagStepY * static_cast<float>(stage / kFlagsPerRow);
        auto* holder = engine::GameObject::Create("WorldFlag" + std::to_string(stage), gameObject());
        holder->transform()->SetLocalPosition({x, y, 0.0f});
        auto* flag = holder->AddComponent<WorldFlag>();
        ui::ZrButton* button = ui::dialog::Button(
            holder, "Flag", WorldFlag::kClearedSprite, {}, 0, 0, [flag] { flag->OnTouch(); }, "OnTouch",
            {.width = kFlagSize, .height = kFlagSize, .captionWidth = 0, .captionHeight = 0});
        flag->FlagImage = button->GetComponent<engine::Sprite>();
        if (flag->FlagImage) {
            flag->FlagImage->SetColor(engine::Color(kOpenShade, kOpenShade, kOpenShade, 1.0f));
        }
        flag->Label =
            ui::dialog::OutlinedLabel(holder, ui::dialog::LabelAt("Label", 0, -44, 80, 28, 24), 0.8f);
    }
    Collect();
}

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
    if (Flags) {
        Flags->Build(Model().LastStage());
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

void WorldViewController::Close() {
    gameObject()->SetActive(false);
}

void WorldViewController::OnTouchExit() {
    ui::ScreenChanges::Instance().exitWorldSubjugationLobby();
}

void WorldViewController::OnTouchWorld2() {
    ui::ScreenChanges::Instance().firstToSecondWorld();
}

std::string WorldViewController::WaitingText(int64_t seconds) {
    return engine::Format("{0:D2}:{1:D2}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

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
