/*
 * Shows the hero whose pieces a draw gave, with the amount, and offers another draw or a way to
 * the hero's upgrade popup. Show replaces the popup and stores the draw's type, piece, hero and
 * figure; StartPopup turns these into widgets. A popup opened without Show, or for a piece that
 * has no hero, gets a reduced look with only the retry and OK buttons. Retry repeats the purchase
 * with the stored type.
 */
#include "ui/units/shard_draw_result_popup.h"

#include <string>

#include "framework/text/text_manager.h"
#include "game/battle/hero.h"
#include "game/battle/unit_view_makers_port.h"
#include "game/battle/unit_view_port.h"
#include "game/town/gotcha_purchase.h"
#include "game/units/unit_model.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/units/gotcha_popup.h"
#include "ui/units/hero_popup_samples.h"
#include "ui/units/hero_store_upgrade_popup.h"
#include "ui/units/result_figure.h"
#include "ui/units/unit_popup_layout.h"

namespace ui {

namespace {

constexpr const char* kAmountKey = "GotchaResultAmount";
constexpr const char* kRemainTicketKey = "GotchatTicketRemain";
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 560;
// Shared by the three buttons, which stand at x = -200, 0 and 200. A width of 180 leaves gaps of
// 20 and keeps the outer edges at 290, inside the window's half width of 320.
constexpr dialog::FaceLook kButtonLook{.width = 180,
                                       .height = 64,
                                       .captionWidth = 164,
                                       .captionHeight = 48,
                                       .fontSize = 24,
                                       .outline = dialog::kButtonOutline};

}  // namespace

void PieceGotchaResultPopup::Show(game::PieceGotchaType type, const game::ZrResource& piece) {
    // Null when the piece resolves to no hero; the popup is still shown and StartPopup falls back
    // to the reduced look.
    std::shared_ptr<game::Hero> hero = piece.ToHero();
    PieceGotchaResultPopup* popup = Replace(ZrPopupType::HeroPieceGotchaResultPopup);
    if (popup == nullptr) {
        return;
    }
    // StartPopup reads all the fields set here, so they have to be in place before it runs.
    popup->m_type = type;
    // The piece arrives as a reference to the caller's object, while the popup needs it for as
    // long as it is open, so it keeps its own clone.
    popup->m_heroPiece = piece.Clone();
    popup->m_hero = hero;
    if (hero) {
        popup->m_view = result_figure::Make(*hero);
    }
}

void PieceGotchaResultPopup::StartPopup() {
    PopupBase::StartPopup();
    // Both are needed below: the hero for name, tier and figure, the piece for the amount.
    if (!m_hero || !m_heroPiece) {
        // Made without a draw: no hero to show.
        RewardAmount->SetText("");
        UpgradePopupButton->SetActive(false);
        NeedPrice->SetActive(false);
        ForFreeLabel->gameObject()->SetActive(false);
        return;
    }
    // The view may be null when no view makers are set; Place then does nothing and the rest of
    // the popup still fills in.
    result_figure::Place(m_view.get(), PositionGuide.Get());
    Tier->SetSpriteName(game::UnitModel::TierSprite(m_hero->Tier()));
    RewardAmount->SetText("[000000]" +
                          framework::TextManager::Get(kAmountKey, {m_hero->Name(), m_heroPiece->Amount()}));
    const auto kind = static_cast<int32_t>(m_type);
    const int64_t tickets = game::GotchaPurchase::TicketsHeld(game::GotchaFamily::Piece, kind);
    // Tickets decide what the next draw costs. With 0 held the price group shows; with 3 held it
    // is hidden and the label tells the 3 that remain.
    NeedPrice->SetActive(tickets == 0);
    ForFreeLabel->gameObject()->SetActive(tickets > 0);
    if (tickets > 0) {
        ForFreeLabel->SetText(framework::TextManager::Get(kRemainTicketKey, tickets));
    } else {
        // Filled only when the price is visible, and asked for by the same family and kind that
        // OnTouchRetry buys.
        GemPrice->SetText(
            game::GotchaPurchase::CurrencyPrice({game::GotchaFamily::Piece, kind}).AmountString());
    }
}

// Without a stored piece there was no draw to repeat, and m_type would not stand for one, so the
// touch is ignored.
void PieceGotchaResultPopup::OnTouchRetry() {
    if (m_heroPiece) {
        GotchaCell::DoPurchase({game::GotchaFamily::Piece, static_cast<int32_t>(m_type)});
    }
}

void PieceGotchaResultPopup::OnTouchUpgradePopup() {
    if (!m_hero) {
        return;
    }
    // Everything needed from the hero is copied before ClosePopup, so that nothing reads the
    // popup's members once it is closing.
    const int32_t type = m_hero->Type();
    const int32_t tier = m_hero->Tier();
    const bool captain = m_hero->IsCaptain();
    ClosePopup();
    // The store popup shows the five tiers of one hero type: the captain has its own popup.
    if (captain) {
        PopupManager::CreatePopup(ZrPopupType::CaptainUpgradePopup, true, PopupAddType::Overlap);
    } else {
        HeroStoreUpgradePopup::Show(type, tier);
    }
}

void PieceGotchaResultPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<PieceGotchaResultPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, kWindowWidth, kWindowHeight);
    dialog::DarkLabel(window, "Title", 0, 235, 500, 50, 30, "GotchaResultTitle");
    popup->Tier = dialog::Icon(window, "Tier", "ui_hero_tier_0", -200, 150, 64, 64, dialog::kLabelDepth);
    // An empty object that only marks where the figure stands; StartPopup passes it to Place as
    // the parent.
    popup->PositionGuide = unit_layout::Group(window, "PositionGuide", 0, -40);
    popup->RewardAmount = dialog::DarkLabel(window, "RewardAmount", 0, -80, 560, 44, 26);
    dialog::Button(
        window, "RetryButton", "button_green", "GotchaRetry", -200, -200, [popup] { popup->OnTouchRetry(); },
        "OnTouchRetry", kButtonLook);
    // Shares its spot above the retry button with ForFreeLabel. They do not collide because
    // StartPopup shows one according to the tickets held.
    popup->NeedPrice = unit_layout::Group(window, "NeedPrice", -200, -145);
    popup->GemPrice = unit_layout::Price(popup->NeedPrice.Get(), "GemPrice", "Gem", -40, 0, 100);
    popup->ForFreeLabel = unit_layout::Outlined(window, "ForFreeLabel", -200, -145, 220, 36, 20);
    dialog::Button(
        window, "OkButton", "button_blue", "Ok", 0, -200, [popup] { popup->OnTouchOk(); }, "OnTouchOk",
        kButtonLook);
    // Keeps the button's game object instead of the button, since StartPopup only needs to hide
    // it.
    popup->UpgradePopupButton =
        dialog::Button(
            window, "UpgradePopupButton", "button_yellow", "Upgrade", 200, -200,
            [popup] { popup->OnTouchUpgradePopup(); }, "OnTouchUpgradePopup", kButtonLook)
            ->gameObject();
}

namespace {

void ShowPieceSample() {
    // The sample heroes must exist before Show asks the piece for its hero.
    PrepareSampleHeroes();
    PieceGotchaResultPopup::Show(game::PieceGotchaType::Gold,
                                 game::ZrResource(game::ZrResource::PieceType(1, 0), 30));
}

// The kind must match the one Show passes to Replace, or that call would not find this template.
const PopupRegistration kRegistration{{.kind = ZrPopupType::HeroPieceGotchaResultPopup,
                                       .samples = {{"piece-result", &ShowPieceSample}},
                                       .build = &PieceGotchaResultPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
