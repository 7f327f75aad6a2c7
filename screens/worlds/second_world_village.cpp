#include "screens/worlds/second_world_village.h"

#include "engine/scene/game_object.h"
#include "engine/text/format.h"
#include "engine/ui/panel.h"
#include "framework/text/text_manager.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/second_world_battle_status.h"
#include "game/battle/world_server_clock.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "screens/worlds/second_world_map_layout.h"
#include "screens/worlds/world_view_controller.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/world2_battle_ask_popup.h"
#include "ui/root/screen_changes.h"

namespace screens {

namespace {

constexpr const char* kAskKey = "AskWillChallengeWorldBattle";
constexpr const char* kQuestionLayer = "OverVillageEffect";
constexpr size_t kSuffixLength = 2;

game::SecondWorldBattleModel& Model() {
    return game::BattleModel::SecondWorld();
}

game::SecondWorldBattleStatus& Status() {
    return game::SecondWorldBattleStatus::Instance();
}

std::optional<int64_t> WaitUntilOf(int32_t stage) {
    const game::SecondWorldBattleStatus::ClearInfoElement* info = Status().Get(stage);
    return info != nullptr ? std::optional<int64_t>(info->WaitUntil()) : std::nullopt;
}

bool Rests(const std::optional<int64_t>& waitUntil, const std::optional<int64_t>& now) {
    return waitUntil && now && *now < *waitUntil;
}

bool IsDark(const std::string& sprite) {
    return sprite.find(SecondWorldVillage::kDarkSuffix) != std::string::npos;
}

engine::Ref<SecondWorldClearedStages>& Counter() {
    static engine::Ref<SecondWorldClearedStages> counter;
    return counter;
}

}  // namespace

void SecondWorldVillage::SetStage(int32_t stage, std::optional<int64_t> now) {
    if (FlagImage) {
        m_flagImageName = FlagImage->SpriteName();
    }
    m_stage = stage;
    m_waitUntil = WaitUntilOf(stage);
    const std::shared_ptr<const game::SecondWorldBattleStageData> row = Model().GetStageData(stage);
    if (RewardImage && row) {
        RewardImage->SetSpriteName(PetPieceSprite(row->RewardType.Value()));
    }
    if (Stage) {
        Stage->SetText(engine::Format("{0}", stage + 1));
    }
    m_needTimeUpdate = Rests(m_waitUntil, now);
    if (RewardAmount && row) {
        RewardAmount->SetText(std::to_string(row->RewardAmount.Value()));
    }
    if (VillageImage && row) {
        VillageImage->SetSpriteName(VillageSprite(row->VillageImage));
    }
    UpdateData();
    if (VillageImage) {
        VillageImage->MakePixelPerfect();
    }
}

void SecondWorldVillage::UpdateData() {
    if (!VillageImage) {
        return;
    }
    const std::string& sprite = VillageImage->SpriteName();
    if (!m_needTimeUpdate) {
        if (!IsDark(sprite)) {
            return;
        }
        VillageImage->SetSpriteName(sprite.substr(0, sprite.size() - kSuffixLength));
        VillageImage->MakePixelPerfect();
        if (Stage) {
            Stage->SetText(engine::Format("{0}", m_stage + 1));
        }
        if (FlagImage) {
            FlagImage->SetSpriteName(m_flagImageName);
        }
        SecondWorldClearedStages::UpdateInfos();
        return;
    }
    // Without a clock the rest is neither counted down nor ended.
    const std::optional<int64_t> now = game::WorldServerClock::CurrentSecond();
    if (!now || !m_waitUntil) {
        return;
    }
    int64_t remaining = *m_waitUntil - *now;
    if (remaining <= 0) {
        Status().WaitingTimeExpired(m_stage);
        m_waitUntil.reset();
        m_needTimeUpdate = false;
        remaining = 0;
    }
    if (!IsDark(sprite)) {
        VillageImage->SetSpriteName(sprite + kDarkSuffix);
        VillageImage->MakePixelPerfect();
        if (FlagImage) {
            FlagImage->SetSpriteName(kRestingFlag);
        }
        SecondWorldClearedStages::UpdateInfos();
    }
    if (Stage) {
        Stage->SetText(WorldViewController::WaitingText(remaining));
    }
}

void SecondWorldVillage::Cleared() {
    m_waitUntil = WaitUntilOf(m_stage);
    m_needTimeUpdate = Rests(m_waitUntil, game::WorldServerClock::CurrentSecond());
    if (m_needTimeUpdate) {
        UpdateData();
    }
}

void SecondWorldVillage::OnTouch() {
    if (*asking) {
        return;
    }
    if (!Model().CanEnter(m_stage)) {
        ui::ToastPopup::Show("TryABitLater");
        return;
    }
    const int32_t stage = m_stage;
    const std::shared_ptr<bool> open = asking;
    *open = true;
    ui::World2BattleAskPopup* popup = ui::World2BattleAskPopup::Show(
        framework::TextManager::Get(kAskKey, stage + 1),
        [open, stage] {
            *open = false;
            ui::ScreenChanges::Instance().secondWorldBattleEnter(stage);
        },
        [open] { *open = false; });
    if (popup == nullptr) {
        *open = false;
        return;
    }
    if (auto* panel = popup->GetComponent<engine::Panel>()) {
        panel->sortingLayerName = kQuestionLayer;
    }
}

void SecondWorldVillages::Build(int32_t count) {
    if (!Flags.empty() || count <= 0) {
        return;
    }
    for (int32_t stage = 0; stage < count; ++stage) {
        BuildSecondWorldVillage(gameObject(), stage, count);
    }
    Collect();
}

void SecondWorldVillages::Collect() {
    Flags.clear();
    const std::optional<int64_t> now = game::WorldServerClock::CurrentSecond();
    int32_t stage = 0;
    for (SecondWorldVillage* village : gameObject()->GetComponentsInChildren<SecondWorldVillage>(true)) {
        Flags.emplace_back(village);
        village->SetStage(stage++, now);
    }
    SecondWorldClearedStages::UpdateInfos();
}

SecondWorldVillage* SecondWorldVillages::Of(int32_t stage) const {
    return stage >= 0 && stage < static_cast<int32_t>(Flags.size()) ? Flags[static_cast<size_t>(stage)].Get()
                                                                    : nullptr;
}

SecondWorldClearedStages* SecondWorldClearedStages::Instance() {
    return Counter().Get();
}

void SecondWorldClearedStages::Awake() {
    Counter() = this;
    UpdateData();
}

void SecondWorldClearedStages::UpdateInfos() {
    if (SecondWorldClearedStages* counter = Instance()) {
        counter->UpdateData();
    }
}

void SecondWorldClearedStages::UpdateData() {
    if (!Stages) {
        return;
    }
    const std::optional<int64_t> now = game::WorldServerClock::CurrentSecond();
    const int32_t resting = now ? Status().NumberOfClearedStages(*now) : 0;
    const size_t villages = Villages ? Villages->Flags.size() : 0;
    Stages->SetText(engine::Format("{0}/{1}", resting, static_cast<int32_t>(villages)));
}

}  // namespace screens
