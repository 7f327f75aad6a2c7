/*
 * Shows what a skill-book draw gave and offers the same draw again. Show makes the popup through
 * Replace, then stores the kind, a copy of the reward and its hero, and makes the figure.
 * StartPopup turns these fields into texts and pictures, so they have to be set before it runs;
 * without a hero or a reward it falls back to an empty window. The two buttons build a purchase
 * key from the stored kind and hand it to GotchaCell::DoPurchase. BuildTemplate fills the widget
 * references that StartPopup uses without checking them.
 */
#include "ui/units/hero_skill_gotcha_result_popup.h"

#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/battle/unit_view_port.h"
#include "game/skills/hero_skill.h"
#include "game/town/gotcha_purchase.h"
#include "game/units/hero_base.h"
#include "game/units/hero_data_row.h"
#include "game/units/unit_model.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/units/gotcha_popup.h"
#include "ui/units/hero_popup_samples.h"
#include "ui/units/result_figure.h"
#include "ui/units/unit_popup_layout.h"

namespace ui {

namespace {

using game::GotchaFamily;
using game::GotchaPurchase;
using game::SKillBookGenType;

constexpr const char* kRemainTicketKey = "GotchatTicketRemain";
constexpr int kWindowWidth = 760;
constexpr int kWindowHeight = 580;
constexpr dialog::FaceLook kButtonLook{.width = 200,
                                       .height = 64,
                                       .captionWidth = 184,
                                       .captionHeight = 48,
                                       .fontSize = 24,
                                       .outline = dialog::kButtonOutline};

}  // namespace

void HeroSkillGotchaResultPopup::Show(game::SkillBookGotchaType kind, const game::HeroSkillBook& reward) {
    HeroSkillGotchaResultPopup* popup = Replace(ZrPopupType::HeroSkillGotchaResultPopup);
    // Replace has already closed an open result by now, so a refused creation leaves no result
    // popup behind.
    if (popup == nullptr) {
        return;
    }
    popup->m_type = kind;
    popup->m_reward = reward;
    popup->m_hero = reward.Hero();
    // A book without a hero gets no figure, and StartPopup then takes its empty branch although
    // the reward is set.
    if (popup->m_hero) {
        popup->m_view = result_figure::Make(*popup->m_hero);
    }
}

void HeroSkillGotchaResultPopup::StartPopup() {
    PopupBase::StartPopup();
    if (!m_hero || !m_reward) {
        // Made without a draw: no hero and nothing to buy again.
        HeroName->SetText("");
        RewardAmount->SetText("");
        SkillDesc->SetText("");
        ByGem->gameObject()->SetActive(false);
        ByBlackGold->gameObject()->SetActive(false);
        NeedPrice->SetActive(false);
        ForFreeLabel->gameObject()->SetActive(false);
        BlackGoldPrice->SetText("");
        return;
    }
    result_figure::Place(m_view.get(), PositionGuide.Get());
    HeroName->SetText(m_hero->Data().Name());
    Tier->SetSpriteName(game::UnitModel::TierSprite(m_hero->Tier()));
    RewardAmount->SetText(framework::Util::ToAmountString(m_reward->Amount()));
    // Points into the popup's own copy of the reward, not at the object passed to Show, which may
    // be gone by now.
    SkillSlot->Set(&*m_reward);
    SkillDesc->SetText(m_reward->GetTargetSkill().GetSkillDesc());
    const auto kind = static_cast<int32_t>(m_type);
    const bool daily = kind == GotchaPurchase::kPremiumDaily;
    // The daily kind leaves both buttons visible but disabled. Nothing here enables them again, so
    // this relies on each popup showing one draw.
    if (daily) {
        ByGem->SetEnable(false);
        ByBlackGold->SetEnable(false);
    }
    const int64_t tickets = GotchaPurchase::TicketsHeld(GotchaFamily::SkillBook, kind);
    // The gem price and the ticket label share one place, so one hides the other: with 0 tickets
    // the price shows, with 3 the label shows and GemPrice keeps its old text inside the hidden
    // group.
    NeedPrice->SetActive(tickets == 0);
    ForFreeLabel->gameObject()->SetActive(tickets > 0);
    if (tickets > 0) {
        ForFreeLabel->SetText(framework::TextManager::Get(kRemainTicketKey, tickets));
    } else {
        GemPrice->SetText(
            GotchaPurchase::CurrencyPrice({GotchaFamily::SkillBook, kind, SKillBookGenType::GemGacha})
                .AmountString());
    }
    BlackGoldPrice->SetText(daily ? "-"
                                  : GotchaPurchase::CurrencyPrice(
                                        {GotchaFamily::SkillBook, kind, SKillBookGenType::BlackGoldGacha})
                                        .AmountString());
}

// Asks for GemGacha whether or not a ticket is held; the choice between ticket and gems is not
// made here. Without a reward there is no kind to repeat, so the touch does nothing.
void HeroSkillGotchaResultPopup::OnTouchPurhaseByGem() {
    if (m_reward) {
        GotchaCell::DoPurchase(
            {GotchaFamily::SkillBook, static_cast<int32_t>(m_type), SKillBookGenType::GemGacha});
    }
}

void HeroSkillGotchaResultPopup::OnTouchPurhaseByBlackGold() {
    if (m_reward) {
        GotchaCell::DoPurchase(
            {GotchaFamily::SkillBook, static_cast<int32_t>(m_type), SKillBookGenType::BlackGoldGacha});
    }
}

// The button callbacks hold a plain pointer to the popup, which is a component on the same root as
// the buttons.
void HeroSkillGotchaResultPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<HeroSkillGotchaResultPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, kWindowWidth, kWindowHeight);
    dialog::DarkLabel(window, "Title", 0, 245, 560, 50, 30, "GotchaResultTitle");
    popup->Tier = dialog::Icon(window, "Tier", "ui_hero_tier_0", -320, 170, 56, 56, dialog::kLabelDepth);
    popup->HeroName = dialog::DarkLabel(window, "HeroName", -160, 170, 240, 40, 24);
    popup->PositionGuide = unit_layout::Group(window, "PositionGuide", -200, -60);
    popup->SkillSlot =
        HeroSkillSlotImage::Build(window, "SkillSlot", 60, 110, 96, dialog::kLabelDepth, false);
    popup->RewardAmount = unit_layout::Outlined(window, "RewardAmount", 200, 110, 160, 44, 30);
    popup->SkillDesc = dialog::DarkLabel(window, "SkillDesc", 140, 0, 400, 110, 20);
    popup->ByGem = dialog::Button(
        window, "ByGem", "button_green", "GotchaDraw", -130, -215, [popup] { popup->OnTouchPurhaseByGem(); },
        "OnTouchPurhaseByGem", kButtonLook);
    popup->NeedPrice = unit_layout::Group(window, "NeedPrice", -130, -160);
    // A child of NeedPrice, so that hiding the group for a held ticket takes the price away with
    // it.
    popup->GemPrice = unit_layout::Price(popup->NeedPrice.Get(), "GemPrice", "Gem", -40, 0, 100);
    popup->ForFreeLabel = unit_layout::Outlined(window, "ForFreeLabel", -130, -160, 220, 36, 20);
    popup->ByBlackGold = dialog::Button(
        window, "ByBlackGold", "button_blue", "GotchaDraw", 130, -215,
        [popup] { popup->OnTouchPurhaseByBlackGold(); }, "OnTouchPurhaseByBlackGold", kButtonLook);
    popup->BlackGoldPrice = unit_layout::Price(window, "BlackGoldPrice", "BlackGold", 90, -160, 100);
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 320, 245, [popup] { popup->ClosePopup(); },
        "ClosePopup", unit_layout::kSmallLook);
}

namespace {

void ShowBookSample() {
    // Has to come before Show, which asks the book for its hero straight away.
    PrepareSampleHeroes();
    HeroSkillGotchaResultPopup::Show(game::SkillBookGotchaType::Premium, game::HeroSkillBook(0, 0, 1, 0, 30));
}

// An object at namespace scope, so it is constructed during static initialisation and needs no
// call from this file.
const PopupRegistration kRegistration{{.kind = ZrPopupType::HeroSkillGotchaResultPopup,
                                       .samples = {{"book-result", &ShowBookSample}},
                                       .build = &HeroSkillGotchaResultPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
