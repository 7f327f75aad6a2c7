#include "ui/popups/free_generator_popup.h"

#include <string>

#include "engine/ui/sprite.h"
#include "framework/text/text_manager.h"
#include "game/core/common_status.h"
#include "game/core/resource_types.h"
#include "game/progression/ads/ads_manager.h"
#include "game/progression/ads/interstitial_manager.h"
#include "game/progression/ads/zr_offerwall.h"
#include "game/progression/economy/purchase_flow.h"
#include "game/progression/package_status.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/popups/live_ops_parts.h"

namespace ui {

namespace {

using game::FreeGenerateModel;
using game::ZrResourceTypes;
using live_ops::SetShown;

constexpr int32_t kBannerScreen = 0;
constexpr game::ProductTypes kPremium = game::ProductTypes::IAPFreeChargePremium;
constexpr int kCellWidth = 240;
constexpr int kCellHeight = 230;
constexpr float kCellStep = 260;
constexpr float kPremiumRowY = 135;
constexpr float kVideoRowY = -150;
constexpr int kWindowWidth = 1100;
constexpr int kWindowHeight = 700;

bool IsAutoTouch(FreeGenerateModel::Types type) {
    return type == FreeGenerateModel::Types::AutoTouchPremium ||
           type == FreeGenerateModel::Types::AutoTouchVideo;
}

const char* IconOf(int32_t type) {
    static constexpr const char* kIcons[] = {live_ops::kGemIcon, live_ops::kGoldIcon, live_ops::kSoulIcon,
                                             live_ops::kAutoTouchIcon};
    return kIcons[static_cast<size_t>(type % FreeGenerateModel::VideoStart)];
}

void ShowPremiumGuide() {
    PopupManager::CreatePopup(ZrPopupType::FreeGeneratePremiumGuide, true, PopupAddType::Overlap);
}

// Pays a video kind once its video reports whether it was watched; the kind is kept, not the
// cell, so a video ending after the popup closed still pays.
void AskVideo(int32_t type) {
    game::AdsManager* ads = game::AdsManager::Instance();
    if (ads == nullptr) {
        return;
    }
    ads->ShowAd(game::ADProducts::DontCare, [type](bool watched) {
        if (watched) {
            FreeGeneratorPopup::TakeReward(type);
        }
        FreeGeneratorPopup::UpdateViews();
    });
}

FreeGeneratorCell* MakeCell(engine::GameObject* window, int32_t type, float x, float y) {
    const bool video = !FreeGenerateModel::IsPremium(type);
    auto* object = engine::GameObject::Create("Cell" + std::to_string(type), window);
    object->transform()->SetLocalPosition({x, y, 0});
    auto* frame = object->AddComponent<engine::Sprite>();
    frame->SetSprite(dialog::kAtlas, "frame_light");
    frame->type = engine::SpriteType::Sliced;
    frame->SetDimensions(kCellWidth, kCellHeight);
    frame->SetDepth(2);
    auto* cell = object->AddComponent<FreeGeneratorCell>();
    live_ops::IconObject(object, "Icon", IconOf(type), 0, 62, 64);
    cell->Amount = dialog::DarkLabel(object, "Amount", 0, 8, 220, 36, 26);
    cell->RemainChance = dialog::DarkLabel(object, "RemainChance", 0, -28, 220, 30, 20);
    constexpr dialog::FaceLook kLook{.width = 210,
                                     .height = 66,
                                     .captionWidth = 190,
                                     .captionHeight = 52,
                                     .fontSize = 24,
                                     .outline = dialog::kButtonOutline};
    ZrButton* take = dialog::Button(
        object, "EnabledButton", "button_green", video ? "WatchVideoReward" : "TakeFreeReward", 0, -77,
        [cell] { cell->OnTouchTake(); }, "OnTouchTake", kLook);
    cell->EnabledButton = take->gameObject();
    if (video) {
        if (engine::Label* caption = live_ops::Caption(take->gameObject())) {
            cell->ButtonLabel = caption->gameObject()->GetComponent<framework::Translator>();
        }
    }
    // The waiting face also takes taps: a premium cell leads to the guide while it waits.
    ZrButton* waiting = dialog::Button(
        object, "DIsabledButton", "button_gray", "", 0, -77, [cell] { cell->OnTouchTake(); }, "OnTouchTake",
        kLook);
    cell->DIsabledButton = waiting->gameObject();
    cell->RemainTime = live_ops::Caption(waiting->gameObject());
    cell->DIsabledButton->SetActive(false);
    return cell;
}

}  // namespace

std::string FreeGeneratorCell::AmountText(FreeGenerateModel::Types type, const game::ZrResource& reward) {
    if (IsAutoTouch(type)) {
        return live_ops::Minutes(reward.Amount());
    }
    return reward.AmountString();
}

void FreeGeneratorCell::Setup(int32_t type) {
    m_type = type;
    m_model.reset();
    if (std::optional<FreeGenerateModel> model = FreeGenerateModel::Get(type)) {
        m_model.emplace(*model);
    }
    ResetView();
}

void FreeGeneratorCell::ResetView() {
    if (!m_model) {
        return;
    }
    if (FreeGeneratorPopup::PremiumBought() && ButtonLabel) {
        ButtonLabel->ChangeKey("TakeFreeReward");
    }
    const bool ready = m_model->RemainChances() > 0 && m_model->CanReceive();
    SetShown(EnabledButton.Get(), ready);
    SetShown(DIsabledButton.Get(), !ready);
    m_bNeedUpdate = !ready;
    if (!ready && RemainTime) {
        RemainTime->SetText(m_model->RemainTimeString());
    }
    if (Amount) {
        Amount->SetText(AmountText(m_model->Type, m_model->Reward()));
    }
    if (RemainChance) {
        RemainChance->SetText(m_model->RemainChanceString());
    }
}

void FreeGeneratorCell::FixedUpdate() {
    if (!m_bNeedUpdate || !m_model) {
        return;
    }
    if (m_model->NeedTimeToSeeAds() == 0) {
        ResetView();
    } else if (RemainTime) {
        RemainTime->SetText(m_model->RemainTimeString());
    }
}

void FreeGeneratorCell::OnTouchTake() {
    if (!m_model) {
        return;
    }
    const bool premiumKind = FreeGenerateModel::IsPremium(m_type);
    const bool premiumBought = FreeGeneratorPopup::PremiumBought();
    if (premiumKind && !premiumBought) {
        ShowPremiumGuide();
        return;
    }
    if (!m_model->CanReceive() || !m_model->GetReward) {
        return;
    }
    if (premiumKind) {
        FreeGeneratorPopup::TakeReward(m_type);
        return;
    }
    game::AdsManager* ads = game::AdsManager::Instance();
    if (ads == nullptr || !ads->CanShowAd()) {
        ToastPopup::Show("TryABitLater");
        return;
    }
    if (premiumBought) {
        FreeGeneratorPopup::TakeReward(m_type);
        return;
    }
    const int32_t type = m_type;
    YesOrNoPopup::Show(
        framework::TextManager::Get("AskSeeAds"), [type] { AskVideo(type); }, nullptr);
}

FreeGeneratorPopup* FreeGeneratorPopup::Show() {
    return PopupManager::Create<FreeGeneratorPopup>(ZrPopupType::FreeGeneratePopup);
}

bool FreeGeneratorPopup::PremiumBought() {
    std::optional<framework::SecValueBitwise> bit = game::PackageStatus::Instance().ConsumeMarker(kPremium);
    return bit && bit->IsSet();
}

bool FreeGeneratorPopup::TakeReward(int32_t type) {
    std::optional<FreeGenerateModel> model = FreeGenerateModel::Get(type);
    std::optional<game::ZrResource> reward = model ? model->TakeReward() : std::nullopt;
    if (reward) {
        ToastPopup::ShowRaw(model->RewardTakenString());
        AddToAdsTotals(*reward);
    }
    UpdateViews();
    return reward.has_value();
}

void FreeGeneratorPopup::AddToAdsTotals(const game::ZrResource& reward) {
    game::CommonStatus& status = game::CommonStatus::Instance();
    switch (reward.Type()) {
        case ZrResourceTypes::Gold:
            status.AdsGold.Add(reward.Amount());
            break;
        case ZrResourceTypes::Gem:
            status.AdsGem.Add(reward.Amount());
            break;
        case ZrResourceTypes::SoulStone:
            status.AdsSoul.Add(reward.Amount());
            break;
        default:
            break;
    }
}

void FreeGeneratorPopup::UpdateViews() {
    FreeGeneratorPopup* popup = Instance();
    if (popup == nullptr) {
        return;
    }
    if (PremiumBought()) {
        SetShown(popup->PurchaseButton.Get(), false);
        if (auto* background =
                popup->BackgroundSprite ? popup->BackgroundSprite->GetComponent<engine::Sprite>() : nullptr) {
            background->SetDimensions(background->Width(), kBoughtHeight);
        }
    }
    for (int32_t i = 0; i < kCellsPerRow; ++i) {
        if (FreeGeneratorCell* video = popup->VideoCells[static_cast<size_t>(i)].Get()) {
            video->Setup(i + FreeGenerateModel::VideoStart);
        }
        if (FreeGeneratorCell* premium = popup->PremiumCells[static_cast<size_t>(i)].Get()) {
            premium->Setup(i + FreeGenerateModel::PremiumStart);
        }
    }
}

void FreeGeneratorPopup::InitializePopup() {
    PopupBase::InitializePopup();
    live_ops::FitNarrowScreen(*this);
}

void FreeGeneratorPopup::StartPopup() {
    SingletonPopupBase::StartPopup();
    UpdateViews();
    game::BannerManager::Show(kBannerScreen);
}

void FreeGeneratorPopup::ClosePopup() {
    if (IsClosing()) {
        return;
    }
    SingletonPopupBase::ClosePopup();
    game::BannerManager::Hide(kBannerScreen);
}

void FreeGeneratorPopup::OnTouchOfferwall() {
    game::ZrOfferwall::ShowOfferwallContent();
}

void FreeGeneratorPopup::OnTouchPurchasePremium() {
    if (!PremiumBought()) {
        ShowPremiumGuide();
    }
}

void FreeGeneratorPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<FreeGeneratorPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, kWindowWidth, kWindowHeight);
    popup->BackgroundSprite = window;
    dialog::DarkLabel(window, "Title", 0, 315, 500, 50, 32, "MenuFreeCharge");
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 440, 315, [popup] { popup->ClosePopup(); },
        "ClosePopup");
    constexpr dialog::FaceLook kWide{.width = 240, .captionWidth = 216, .outline = dialog::kButtonOutline};
    dialog::Button(
        window, "OfferwallButton", "button_blue", "FreeGenerateOfferwall", -400, 315,
        [popup] { popup->OnTouchOfferwall(); }, "OnTouchOfferwall", kWide);
    dialog::DarkLabel(window, "PremiumHeader", 0, kPremiumRowY + 135, 400, 34, 24, "RewardRowPremium");
    dialog::DarkLabel(window, "VideoHeader", 0, kVideoRowY + 135, 400, 34, 24, "WatchVideoReward");
    const float first = -kCellStep * static_cast<float>(kCellsPerRow - 1) / 2;
    for (int32_t i = 0; i < kCellsPerRow; ++i) {
        const float x = first + kCellStep * static_cast<float>(i);
        popup->PremiumCells[static_cast<size_t>(i)] =
            MakeCell(window, i + FreeGenerateModel::PremiumStart, x, kPremiumRowY);
        popup->VideoCells[static_cast<size_t>(i)] =
            MakeCell(window, i + FreeGenerateModel::VideoStart, x, kVideoRowY);
    }
    popup->PurchaseButton = dialog::Button(
                                window, "PurchaseButton", "button_yellow", "PremiumBuy", 0, -312,
                                [popup] { popup->OnTouchPurchasePremium(); }, "OnTouchPurchasePremium", kWide)
                                ->gameObject();
}

void FreeGeneratorPremiumGuide::Purchased() {
    if (FreeGeneratorPremiumGuide* guide = Instance(); guide != nullptr && !guide->IsClosing()) {
        guide->ClosePopup();
    }
}

void FreeGeneratorPremiumGuide::StartPopup() {
    SingletonPopupBase::StartPopup();
    if (Price) {
        Price->SetText(framework::TextManager::Get("PurchaseWithStore"));
    }
}

void FreeGeneratorPremiumGuide::BuyProduct() {
    if (!FreeGeneratorPopup::PremiumBought()) {
        game::PurchaseFlow::Buy(kPremium);
    }
}

void FreeGeneratorPremiumGuide::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<FreeGeneratorPremiumGuide>();
    engine::GameObject* window = dialog::Frame(root, *popup, 700, 440);
    dialog::DarkLabel(window, "Title", 0, 170, 600, 50, 30, "RewardRowPremium");
    dialog::DarkLabel(window, "Description", 0, 50, 620, 150, 26, "FreeGeneratePremiumDesc");
    popup->Price = dialog::DarkLabel(window, "Price", 0, -80, 400, 34, 24);
    dialog::Button(
        window, "BuyButton", "button_green", "Buy", -120, -160, [popup] { popup->BuyProduct(); },
        "BuyProduct");
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 120, -160, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

void ShowFreeGeneratorSample() {
    FreeGeneratorPopup::Show();
}

void ShowPremiumGuideSample() {
    ShowPremiumGuide();
}

const PopupRegistration kPopup{{.kind = ZrPopupType::FreeGeneratePopup,
                                .samples = {{"free-generator", &ShowFreeGeneratorSample}},
                                .build = &FreeGeneratorPopup::BuildTemplate}};
const PopupRegistration kGuide{{.kind = ZrPopupType::FreeGeneratePremiumGuide,
                                .samples = {{"free-generator-premium", &ShowPremiumGuideSample}},
                                .build = &FreeGeneratorPremiumGuide::BuildTemplate}};

}  // namespace

}  // namespace ui
