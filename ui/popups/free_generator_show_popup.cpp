#include "ui/popups/free_generator_show_popup.h"

#include "engine/routines/waits.h"
#include "engine/ui/sprite.h"
#include "framework/text/text_manager.h"
#include "game/core/common_status.h"
#include "game/ports/battle_effect_port.h"
#include "game/progression/ads/interstitial_manager.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/popups/free_generator_popup.h"
#include "ui/popups/live_ops_parts.h"

namespace ui {

namespace {

using game::ZrResourceTypes;
using live_ops::SetShown;

constexpr const char* kTxtGemReward = "FreeGemsAmounts";
constexpr const char* kTxtGoldReward = "FreeGoldAmounts";
constexpr const char* kTxtSoulReward = "FreeSoulAMounts";
constexpr const char* kTxtAutoTouchReward = "FreeAutoTouchTime";
constexpr float kBoxStartScale = 0.9f;
constexpr int64_t kSecondsPerMinute = 60;
// The automatic-touch generators carry their seconds in a resource of no type.
constexpr ZrResourceTypes kAutoTouchSeconds = ZrResourceTypes::NumberOfTypes;

}  // namespace

FreeGeneratorShowPopup* FreeGeneratorShowPopup::Show(const game::FreeGenerateModel& model) {
    if (!game::InterstitialManager::CanShowAds()) {
        ToastPopup::Show("TryABitLater");
        return nullptr;
    }
    game::InterstitialManager::ShowInterstitial(0);
    auto* popup = PopupManager::Create<FreeGeneratorShowPopup>(ZrPopupType::FreeGeneratorShowPopup);
    if (popup == nullptr) {
        return nullptr;
    }
    popup->m_model.emplace(model);
    popup->m_canClose = false;
    return popup;
}

std::optional<std::string> FreeGeneratorShowPopup::RewardText(const game::ZrResource& reward) {
    switch (reward.Type()) {
        case ZrResourceTypes::Gold:
            return framework::TextManager::Get(kTxtGoldReward, reward.Amount());
        case ZrResourceTypes::Gem:
            return framework::TextManager::Get(kTxtGemReward, reward.Amount());
        case ZrResourceTypes::SoulStone:
            return framework::TextManager::Get(kTxtSoulReward, reward.Amount());
        case kAutoTouchSeconds:
            return framework::TextManager::Get(kTxtAutoTouchReward, reward.Amount() / kSecondsPerMinute);
        default:
            return std::nullopt;
    }
}

void FreeGeneratorShowPopup::StartPopup() {
    PopupBase::StartPopup();
    if (!m_model) {
        // Made bare: nothing to show, and nothing keeps it open.
        m_canClose = true;
        return;
    }
    Redraw();
    if (m_model->CanReceive()) {
        SetShown(EnableButton.Get(), false);
        StartRoutine(BoxAnimation());
    } else {
        m_canClose = true;
        StartRoutine(Countdown());
    }
}

void FreeGeneratorShowPopup::Redraw() {
    if (!m_model) {
        return;
    }
    if (RemainTime) {
        RemainTime->SetText(m_model->RemainTimeString());
    }
    if (Amounts) {
        if (std::optional<std::string> text = RewardText(m_model->Reward())) {
            Amounts->SetText(*text);
        }
    }
    SetShown(EnableButton.Get(), false);
    SetShown(DisableButton.Get(), false);
    const bool ready = m_model->CanReceive();
    SetShown((ready ? EnableButton : DisableButton).Get(), true);
}

engine::Routine FreeGeneratorShowPopup::BoxAnimation() {
    engine::Ref<FreeGeneratorShowPopup> self = this;
    engine::TweenScale* box = BoxScale.Get();
    if (box != nullptr) {
        box->transform()->SetLocalScale({kBoxStartScale, kBoxStartScale, 0});
        box->ResetToBeginning();
        box->PlayForward();
    }
    co_await engine::WaitForSeconds{kBoxSeconds};
    if (!self) {
        co_return;
    }
    if (box != nullptr) {
        game::BattleEffectPort::Current().MakeEffect(game::EffectType::ConfettiBlast, {0, 0, 0},
                                                     box->transform());
        box->transform()->SetLocalScale({1, 1, 1});
        box->SetEnabled(false);
    }
    SetShown(EnableButton.Get(), true);
    m_canClose = true;
}

engine::Routine FreeGeneratorShowPopup::Countdown() {
    engine::Ref<FreeGeneratorShowPopup> self = this;
    while (self && m_model && !m_model->CanReceive()) {
        if (RemainTime) {
            RemainTime->SetText(m_model->RemainTimeString());
        }
        co_await engine::WaitForSeconds{kCountdownStep};
    }
}

void FreeGeneratorShowPopup::TakeReward() {
    if (!m_model) {
        return;
    }
    std::optional<game::ZrResource> reward = m_model->TakeReward();
    if (!reward) {
        return;
    }
    ToastPopup::ShowRaw(m_model->RewardTakenString());
    Redraw();
    FreeGeneratorPopup::AddToAdsTotals(*reward);
    game::CommonStatus::Instance().AdsShowCount.Add(1);
    StartRoutine(Countdown());
    FreeGeneratorPopup::UpdateViews();
}

void FreeGeneratorShowPopup::ClosePopup() {
    if (m_canClose) {
        PopupBase::ClosePopup();
    }
}

void FreeGeneratorShowPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<FreeGeneratorShowPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 620, 520);
    dialog::DarkLabel(window, "Title", 0, 210, 500, 50, 30, "FreeRewardBox");
    auto* box = engine::GameObject::Create("Box", window);
    box->transform()->SetLocalPosition({0, 60, 0});
    auto* picture = box->AddComponent<engine::Sprite>();
    picture->SetSprite(dialog::kAtlas, "button_yellow");
    picture->type = engine::SpriteType::Sliced;
    picture->SetDimensions(160, 140);
    picture->SetDepth(3);
    auto* tween = box->AddComponent<engine::TweenScale>();
    tween->from = {kBoxStartScale, kBoxStartScale, 1};
    tween->to = {1.05f, 1.05f, 1};
    tween->duration = 0.3f;
    tween->style = engine::Tweener::Style::PingPong;
    tween->SetEnabled(false);
    popup->BoxScale = tween;
    popup->Amounts = dialog::DarkLabel(window, "Amounts", 0, -50, 500, 40, 28);
    popup->RemainTime = dialog::DarkLabel(window, "RemainTime", 0, -100, 300, 34, 24);
    popup->EnableButton = dialog::Button(
                              window, "EnableButton", "button_green", "TakeReward", -120, -190,
                              [popup] { popup->TakeReward(); }, "TakeReward")
                              ->gameObject();
    popup->DisableButton = dialog::Face(window, "DisableButton", "button_gray", "TakeReward", -120, -190);
    popup->EnableButton->SetActive(false);
    popup->DisableButton->SetActive(false);
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 120, -190, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

const PopupRegistration kRegistration{
    {.kind = ZrPopupType::FreeGeneratorShowPopup, .build = &FreeGeneratorShowPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
