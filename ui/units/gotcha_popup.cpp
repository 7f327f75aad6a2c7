/*
 * Builds the shop's tabs and carries a purchase from touch to result. BuildTemplate lays out a
 * panel of cells per family, StartPopup opens the first tab, and showTab and updatePanel fill its
 * cells from GotchaPurchase. A touched cell packs family, kind and currency into a GotchaDraw;
 * DoPurchase prices it and asks, and a yes leads to RunDraw, which buys, shows the result and
 * refreshes the open tab. Cells store only their family and kind, so counts and prices are read
 * anew on each refresh.
 */
#include "ui/units/gotcha_popup.h"

#include <optional>
#include <string>

#include "engine/ui/sprite.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/core/zr_resource.h"
#include "game/ports/resource_panel_port.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/units/gotcha_result_popup.h"
#include "ui/units/hero_popup_samples.h"
#include "ui/units/hero_skill_gotcha_result_popup.h"
#include "ui/units/hub_popup.h"
#include "ui/units/shard_draw_result_popup.h"
#include "ui/units/unit_popup_layout.h"
#include "ui/widgets/zr_toggle.h"

namespace ui {

namespace {

using framework::TextManager;
using game::GotchaFamily;
using game::GotchaPurchase;

constexpr const char* kAskKey = "AskDoGotcha";
constexpr const char* kRemainTicketKey = "GotchatTicketRemain";
constexpr int kCellWidth = 270;
constexpr int kCellHeight = 470;
constexpr float kCellStep = 290;
constexpr float kCellsY = -60;
constexpr float kTabsY = 220;
constexpr float kTabStep = 160;
constexpr int kIconSize = 110;
constexpr int kPriceIcon = 34;

constexpr dialog::FaceLook kTabLook{.width = 150,
                                    .height = 60,
                                    .captionWidth = 136,
                                    .captionHeight = 46,
                                    .fontSize = 24,
                                    .outline = dialog::kButtonOutline};
constexpr dialog::FaceLook kBuyLook{.width = 200,
                                    .height = 60,
                                    .captionWidth = 180,
                                    .captionHeight = 46,
                                    .fontSize = 24,
                                    .outline = dialog::kButtonOutline};
constexpr dialog::FaceLook kExchangeLook{.width = 190,
                                         .height = 56,
                                         .captionWidth = 174,
                                         .captionHeight = 44,
                                         .fontSize = 22,
                                         .outline = dialog::kButtonOutline};

// The keys, handlers and icons are indexed by tab number, which BuildTemplate also casts to
// GotchaFamily, so their order must match both enums. The keys name the panels too: cutting the 9
// letters of GotchaTab turns GotchaTabRune into RunePanel.
constexpr const char* kTabKeys[] = {"GotchaTabPiece", "GotchaTabRune", "GotchaTabEquip", "GotchaTabPet",
                                    "GotchaTabSkillBook"};
constexpr const char* kTabHandlers[] = {"OnTouchPiece", "OnTouchRune", "OnTouchEquip", "OnTouchPet",
                                        "OnTouchSKill"};
// The picture of each family's cells.
constexpr const char* kFamilyIcons[] = {"shop_ui_piece_package", "ui_rune", "hero_weapon1", "pet_captain_01",
                                        "ui_skill_book"};

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Piece is left out because its kinds have their own numbering (PieceGotchaType), so a piece kind
// equal to kPremiumDaily keeps its plain buy button.
bool IsDaily(GotchaFamily family, int32_t type) {
    return family != GotchaFamily::Piece && type == GotchaPurchase::kPremiumDaily;
}

// The buy step after a yes: the draw, the counters, the result.
void RunDraw(const game::GotchaDraw& draw) {
    // Buy can still refuse after the yes; then no result is shown and the panel stays as it was.
    std::optional<game::GotchaReward> reward = GotchaPurchase::Buy(draw);
    if (!reward) {
        return;
    }
    game::ResourcePanelPort::Current().UpdateResource();
    switch (draw.family) {
        case GotchaFamily::Piece:
            // The pieces are dereferenced for Show, so a reward without them opens no popup, yet
            // the panel below is still refreshed.
            if (reward->pieces) {
                PieceGotchaResultPopup::Show(static_cast<game::PieceGotchaType>(draw.kind), *reward->pieces);
            }
            break;
        case GotchaFamily::Rune:
            GotchaResultPopup::Show(reward->runes);
            break;
        case GotchaFamily::Equip:
            GotchaResultPopup::Show(reward->equipments);
            break;
        case GotchaFamily::Pet:
            GotchaResultPopup::Show(reward->pets);
            break;
        case GotchaFamily::SkillBook:
            if (reward->books) {
                HeroSkillGotchaResultPopup::Show(static_cast<game::SkillBookGotchaType>(draw.kind),
                                                 *reward->books);
            }
            break;
        case GotchaFamily::NumberOfFamilies:
            break;
    }
    // The draw may have used up a ticket or the daily gem draw, so the cells are read again. This
    // does nothing when the shop is not open.
    GotchaPopup::UpdatePanel();
}

}  // namespace

// --- GotchaCell ---

void GotchaCell::Setup(int32_t type) {
    // The kind is stored first because SetupButton reads m_type; the family stays as Build set it.
    m_type = type;
    if (Title) {
        Title->SetText(GotchaPurchase::Name(m_family, type));
    }
    RewardAmount->SetText("x" + std::to_string(GotchaPurchase::RewardAmount(m_family, type)));
    SetupButton();
}

void GotchaCell::SetupButton() {
    // Build makes this label for skill books only. It is filled whether or not tickets are held.
    if (BlackGoldPrice) {
        BlackGoldPrice->SetText(
            GotchaPurchase::CurrencyPrice({m_family, m_type, game::SKillBookGenType::BlackGoldGacha})
                .AmountString());
    }
    const int64_t tickets = GotchaPurchase::TicketsHeld(m_family, m_type);
    const bool daily = IsDaily(m_family, m_type);
    // Gem price and ticket count share one row, so they alternate: 0 tickets show the icon and
    // price, 3 tickets show the count.
    SetShown(GemIcon, tickets == 0);
    GemPrice->gameObject()->SetActive(tickets == 0);
    TicketAmounts->gameObject()->SetActive(tickets > 0);
    if (tickets > 0) {
        TicketAmounts->SetText(TextManager::Get(kRemainTicketKey, tickets));
    } else {
        GemPrice->SetText(GotchaPurchase::CurrencyPrice({m_family, m_type}).AmountString());
    }
    if (daily) {
        // A held ticket keeps the daily kind buyable even when its gem draw is closed. Other kinds
        // skip this block and keep the state from Build: buy button on, bought face off.
        const bool open = tickets > 0 || GotchaPurchase::DailyGemDrawOpen(m_family);
        SetShown(PurchaseButton, open);
        SetShown(PurchasedButton, !open);
    }
}

void GotchaCell::DoPurchase(const game::GotchaDraw& draw) {
    std::optional<game::ZrResource> price = GotchaPurchase::PriceOf(draw);
    if (!price) {
        return;
    }
    const std::string message = TextManager::Get(kAskKey, GotchaPurchase::Name(draw.family, draw.kind));
    // The type of the returned price tells a ticket draw from a currency one. Tickets get a plain
    // yes/no question; gems and black gold are checked first, so a player who is short sees the
    // toast instead of a question.
    if (price->Type() == GotchaPurchase::Ticket(draw.family, draw.kind)) {
        // The lambda copies draw, since the answer can come after this call has returned and the
        // caller's temporary GotchaDraw is gone.
        YesOrNoPopup::Show(
            dialog::DarkText(message), [draw] { RunDraw(draw); }, nullptr);
        return;
    }
    if (!price->IsEnoughForConsume()) {
        ToastPopup::ShowNotEnough(price->Type());
        return;
    }
    AskWithPricePopup::Show(
        dialog::DarkText(message), *price, [draw] { RunDraw(draw); }, false);
}

// --- GotchaPopup ---

void GotchaPopup::Show() {
    PopupManager::CreatePopup(ZrPopupType::GotchaPopup, true, PopupAddType::Overlap);
}

void GotchaPopup::UpdatePanel() {
    if (GotchaPopup* popup = Instance()) {
        popup->updatePanel();
    }
}

// Null for Tab::None, for a type outside 0 to 3, and for a slot whose family has fewer kinds. A
// negative tab becomes a huge size_t and fails the same range test.
GotchaCell* GotchaPopup::Cell(Tab tab, int32_t type) const {
    const auto index = static_cast<size_t>(tab);
    if (index >= TabCells.size() || type < 0 || type >= kMostCells) {
        return nullptr;
    }
    return TabCells[index][static_cast<size_t>(type)].Get();
}

void GotchaPopup::InitializePopup() {
    PopupBase::InitializePopup();
    // An unknown ratio keeps the built size. A ratio of 1.5 lies under kNarrowRatio (1.6) and gets
    // scale 0.75; from 1.6 up to kWideRatio the middle scale applies.
    const std::optional<float> ratio = HubPopup::ScreenRatio();
    if (ratio && *ratio < kNarrowRatio) {
        HubPopup::Widen(*this, kNarrowScale, true);
    } else if (ratio && *ratio < HubPopup::kWideRatio) {
        HubPopup::Widen(*this, HubPopup::kMiddleScale, true);
    }
}

void GotchaPopup::StartPopup() {
    PopupBase::StartPopup();
    m_instance = this;
    HubPopup::Opened();
    // Resetting to None makes showTab see a change; otherwise a popup closed on Piece and started
    // again would return early with old prices.
    m_curTab = Tab::None;
    showTab(Tab::Piece);
}

void GotchaPopup::ClosePopup() {
    PopupBase::ClosePopup();
    // Cleared only while it still points here, so closing an older popup does not cut UpdatePanel
    // off from a newer one.
    if (m_instance.Get() == this) {
        m_instance = nullptr;
    }
    HubPopup::Closed();
}

void GotchaPopup::OnTouchExchange() {
    PopupManager::CreatePopup(ZrPopupType::HeroPieceExchangePopup, true, PopupAddType::Overlap);
}

void GotchaPopup::showTab(Tab tab) {
    if (tab == m_curTab) {
        return;
    }
    m_curTab = tab;
    for (int t = 0; t < kTabs; ++t) {
        SetShown(Panels[static_cast<size_t>(t)], t == static_cast<int>(tab));
        // Only the chosen tab's toggle is set here; the loop does not switch the others off
        // itself.
        if (ZrToggle* toggle = Tabs[static_cast<size_t>(t)].Get();
            toggle != nullptr && t == static_cast<int>(tab)) {
            toggle->Set(true);
        }
    }
    updatePanel();
}

void GotchaPopup::updatePanel() {
    const auto tab = static_cast<size_t>(m_curTab);
    // Tab::None is 5, the size of TabCells, so a refresh before the first showTab returns here
    // instead of indexing past the end.
    if (tab >= TabCells.size()) {
        return;
    }
    for (int32_t type = 0; type < kMostCells; ++type) {
        if (GotchaCell* cell = TabCells[tab][static_cast<size_t>(type)].Get()) {
            cell->Setup(type);
        }
    }
    if (m_curTab == Tab::SkillBook && BlackGoldAmount) {
        BlackGoldAmount->SetText(
            framework::Util::ToAmountString(game::ZrResource::Value(game::ZrResourceTypes::BlackGold)));
    }
}

// --- templates ---

GotchaCell* GotchaCell::Build(engine::GameObject* parent, GotchaFamily family, int32_t type, float x) {
    engine::GameObject* holder = unit_layout::Group(parent, "Cell" + std::to_string(type), x, kCellsY);
    auto* cell = holder->AddComponent<GotchaCell>();
    // The family must be set before the first Setup, which passes it to its GotchaPurchase
    // queries.
    cell->m_family = family;
    cell->m_type = type;
    engine::Sprite* body =
        dialog::Icon(holder, "Body", "frame_light", 0, 0, kCellWidth, kCellHeight, dialog::kLabelDepth - 2);
    body->type = engine::SpriteType::Sliced;
    cell->Title = dialog::DarkLabel(holder, "Title", 0, 195, kCellWidth - 30, 60, 22);
    dialog::Icon(holder, "Icon", kFamilyIcons[static_cast<size_t>(family)], 0, 100, kIconSize, kIconSize,
                 dialog::kLabelDepth - 1);
    cell->RewardAmount = unit_layout::Outlined(holder, "RewardAmount", 0, 20, 200, 44, 30);

    const bool books = family == GotchaFamily::SkillBook;
    // Skill book cells hold two buy choices, so the gem row moves up from -70 to -40 and its
    // button from -160 to -95, leaving -150 and -200 for the black gold price and button.
    const float priceY = books ? -40 : -70;
    cell->GemIcon =
        dialog::Icon(holder, "GemIcon", "Gem", -50, priceY, kPriceIcon, kPriceIcon, dialog::kLabelDepth)
            ->gameObject();
    cell->GemPrice = unit_layout::Outlined(holder, "GemPrice", 30, priceY, 130, 40, 24);
    cell->TicketAmounts = unit_layout::Outlined(holder, "TicketAmounts", 0, priceY, kCellWidth - 30, 40, 22);
    const float buyY = books ? -95 : -160;
    cell->PurchaseButton =
        dialog::Button(
            holder, "PurchaseButton", "button_green", "GotchaDraw", 0, buyY,
            [cell] { cell->OnTouchPurchase(); }, books ? "OnTouchPurchaseByGem" : "OnTouchPurchase", kBuyLook)
            ->gameObject();
    // Shares the buy button's place and starts hidden, so kinds that SetupButton does not switch
    // look buyable.
    cell->PurchasedButton =
        dialog::Face(holder, "PurchasedButton", "button_gray", "GotchaBought", 0, buyY, kBuyLook);
    cell->PurchasedButton->SetActive(false);
    if (books) {
        dialog::Icon(holder, "BlackGoldIcon", "BlackGold", -50, -150, kPriceIcon, kPriceIcon,
                     dialog::kLabelDepth);
        cell->BlackGoldPrice = unit_layout::Outlined(holder, "BlackGoldPrice", 30, -150, 130, 40, 24);
        dialog::Button(
            holder, "Purchase2Button", "button_blue", "GotchaDraw", 0, -200,
            [cell] { cell->OnTouchPurchaseByBlackGold(); }, "OnTouchPurchaseByBlackGold", kBuyLook);
    }
    return cell;
}

void GotchaPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<GotchaPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, HubPopup::kWindowWidth, HubPopup::kWindowHeight);
    dialog::DarkLabel(window, "Title", 0, HubPopup::kTitleY, 400, 50, 32, "MenuGotcha");
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 535, HubPopup::kTitleY,
        [popup] { popup->ClosePopup(); }, "ClosePopup", unit_layout::kSmallLook);

    void (GotchaPopup::*touches[])() = {&GotchaPopup::OnTouchPiece, &GotchaPopup::OnTouchRune,
                                        &GotchaPopup::OnTouchEquip, &GotchaPopup::OnTouchPet,
                                        &GotchaPopup::OnTouchSKill};
    // Centres five tabs 160 apart, then shifts them 120 left: the first is at -160 * 4 / 2 - 120 =
    // -440, the last at 200. The right end of the row is left for the black gold amount and the
    // exchange button.
    const float firstTab = -kTabStep * (kTabs - 1) / 2.0f - 120;
    for (int t = 0; t < kTabs; ++t) {
        const auto index = static_cast<size_t>(t);
        // The member pointer is copied into the lambda because the touches array ends with this
        // function.
        ZrButton* button = dialog::Button(
            window, std::string("Tab") + std::to_string(t + 1), "button_blue", kTabKeys[index],
            firstTab + kTabStep * static_cast<float>(t), kTabsY,
            [popup, touch = touches[index]] { (popup->*touch)(); }, kTabHandlers[index], kTabLook);
        engine::Sprite* on = dialog::Icon(button->gameObject(), "On", "button_yellow", 0, 0, kTabLook.width,
                                          kTabLook.height, kTabLook.depth + 1);
        on->type = engine::SpriteType::Sliced;
        if (engine::Label* caption = unit_layout::CaptionOf(button->gameObject())) {
            // The highlight lies one depth above the button, so the caption goes one higher still;
            // otherwise a lit tab would cover its text.
            caption->SetDepth(kTabLook.depth + 2);
        }
        auto* toggle = button->gameObject()->AddComponent<ZrToggle>();
        toggle->activeSprite = on;
        toggle->groupType = ZrToggleGroup::GotchaPopup;
        toggle->group = static_cast<int>(ZrToggleGroup::GotchaPopup);
        popup->Tabs[index] = toggle;

        const auto family = static_cast<GotchaFamily>(t);
        engine::GameObject* panel =
            unit_layout::Group(window, std::string(kTabKeys[index]).substr(9) + "Panel");
        popup->Panels[index] = panel;
        // The count must not exceed kMostCells (4), the number of slots each tab has for the
        // writes below.
        const int32_t kinds = GotchaPurchase::KindCount(family);
        for (int32_t type = 0; type < kinds; ++type) {
            // Centres the row: 4 kinds give -435, -145, 145 and 435, while 3 give -290, 0 and 290.
            const float x = kCellStep * (static_cast<float>(type) - static_cast<float>(kinds - 1) / 2.0f);
            popup->TabCells[index][static_cast<size_t>(type)] = GotchaCell::Build(panel, family, type, x);
        }
        // Panels start hidden; showTab reveals one when the popup starts.
        panel->SetActive(false);
    }
    // The black gold amount and the exchange button are children of their tab's panel, not of the
    // window, so they hide along with it.
    engine::GameObject* books = popup->Panels[static_cast<size_t>(Tab::SkillBook)].Get();
    dialog::Icon(books, "BlackGoldIcon", "BlackGold", 400, kTabsY, kPriceIcon, kPriceIcon,
                 dialog::kLabelDepth);
    popup->BlackGoldAmount = unit_layout::Outlined(books, "BlackGoldAmount", 490, kTabsY, 140, 40, 24);
    dialog::Button(
        popup->Panels[static_cast<size_t>(Tab::Piece)].Get(), "ExchangeButton", "button_yellow",
        "GotchaExchange", 470, kTabsY, [popup] { popup->OnTouchExchange(); }, "OnTouchExchange",
        kExchangeLook);
}

namespace {

void ShowGotchaSample() {
    PrepareSampleHeroes();
    GotchaPopup::Show();
}

// Being a namespace-scope constant, this is constructed during static initialisation, without a
// call from other code in the file.
const PopupRegistration kRegistration{{.kind = ZrPopupType::GotchaPopup,
                                       .samples = {{"gotcha", &ShowGotchaSample}},
                                       .build = &GotchaPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
