/*
 * Answers what the models ask by opening, closing or refreshing popups. UiPorts owns the port
 * objects and keeps them installed while it lives, and most methods pass the call straight to one
 * popup's static function. The yes/no question and the quit notice still have an outcome when
 * their popup is refused. A timed ad card is counted down by a routine on the host behaviour,
 * which watches the card it was started for.
 */
#include "ui/root/ui_ports.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/routines/task.h"
#include "engine/routines/waits.h"
#include "ui/popup/confirm_popup.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/overwrite_ask_popup.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/popups/attendance_popup.h"
#include "ui/popups/battle_pass_guide_popup.h"
#include "ui/popups/battle_pass_popup.h"
#include "ui/popups/character_offer_popup.h"
#include "ui/popups/coupon_result_popup.h"
#include "ui/popups/decoration_purchase_popup.h"
#include "ui/popups/free_generator_popup.h"
#include "ui/popups/purchase_result_popup.h"
#include "ui/popups/shop_popup.h"
#include "ui/units/hero_store_upgrade_popup.h"
#include "ui/units/laboratory_popup.h"
#include "ui/widgets/loading_notification.h"
#include "ui/widgets/startup_object.h"

namespace ui {

namespace {

// Runs on by itself once started: the answer goes to the callback when the player has chosen.
engine::Task<void> Answer(engine::Task<bool> question, std::function<void(bool)> answer) {
    // The question and the callback are by-value parameters, so they live in the coroutine and
    // outlast the caller, which has returned by the time the player answers.
    const bool confirmed = co_await std::move(question);
    if (answer) {
        answer(confirmed);
    }
}

// Rounds up, so a started second counts whole: 4.2 seconds left shows 5, and 0 shows only when the
// time is up. The lower bound keeps a late frame from showing a negative number.
std::string CardText(const std::string& title, double secondsLeft) {
    return title + "\n" + std::to_string(static_cast<int>(std::ceil(std::max(0.0, secondsLeft))));
}

// Counts a timed card down once a frame until it goes.
engine::Routine CountDown(engine::Ref<ConfirmPopup> card, std::string title, double seconds) {
    // The end is fixed once and the time left is read from the clock each frame, so slow frames
    // add no drift. Reaching zero does not close the card: the text stays at 0 until the card is
    // closing or gone, which ends the loop.
    const double end = engine::Time::RealtimeSinceStartup() + seconds;
    while (card && !card->IsClosing()) {
        if (card->Message) {
            card->Message->SetText(
                dialog::DarkText(CardText(title, end - engine::Time::RealtimeSinceStartup())));
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace

bool UiAdCards::ShowCard(const std::string& title, double seconds, std::function<void()> closed) {
    // One card at a time: m_card is emptied first, so a refused new card leaves nothing held.
    CloseCard();
    ConfirmPopup* card =
        ConfirmPopup::ShowRaw(seconds > 0.0 ? CardText(title, seconds) : title, std::move(closed));
    if (card == nullptr) {
        return false;
    }
    m_card = engine::Ref<ConfirmPopup>(card);
    // Zero or negative seconds mean an untimed card: the title alone, with no countdown.
    if (seconds > 0.0) {
        m_host.StartRoutine(CountDown(m_card, title, seconds));
    }
    return true;
}

void UiAdCards::CloseCard() {
    // A card that is already closing is not closed a second time. The countdown has its own
    // reference and stops by itself.
    if (ConfirmPopup* card = m_card.Get(); card != nullptr && !card->IsClosing()) {
        card->ClosePopup();
    }
    m_card = {};
}

void UiDialogs::Toast(const std::string& text) {
    ToastPopup::ShowRaw(text);
}

void UiDialogs::AskYesOrNo(const std::string& text, std::function<void()> yes, std::function<void()> no) {
    // This copy is taken before no is moved into the popup, so a refused question can still be
    // declined with it.
    std::function<void()> declined = no;
    if (YesOrNoPopup::Show(text, std::move(yes), std::move(no)) == nullptr && declined) {
        declined();
    }
}

void UiDialogs::ShowQuitNotice(const std::string& text) {
    if (ConfirmPopup::ShowRaw(text, [] { QuitApp(); }) == nullptr) {
        DialogPort::ShowQuitNotice(text);
    }
}

void UiDialogs::LoadingNotice(bool visible) {
    if (visible) {
        LoadingNotification::Show();
    } else {
        LoadingNotification::Close();
    }
}

void UiDialogs::AskOverwrite(const std::string& text, std::function<void(bool)> answer) {
    Answer(OverwriteAskPopup::Show(text), std::move(answer));
}

void UiDialogs::ShowCouponResult(const std::string& message) {
    CouponResultPopup::Show(message, 0);
}

bool UiPopups::CloseTopmostOnBackKey() {
    PopupManager* manager = PopupManager::Instance();
    return manager != nullptr && manager->AndroidBackKeyPopupCheck();
}

int32_t UiPopups::OpenPopupCount() {
    PopupManager* manager = PopupManager::Instance();
    return manager != nullptr ? manager->PopupOpenCount() : 0;
}

void UiPopups::PrepareStartupViews() {
    StartupObject::PrepareAll();
}

void UiPorts::Awake() {
    // The handles are collected so that OnDestroy can take all four ports out together.
    m_installed += game::DialogPort::Install(m_dialogs);
    m_installed += game::PopupPort::Install(m_popups);
    m_installed += game::ShopPort::Install(m_shop);
    m_installed += framework::AdStandInCardView::Install(m_adCards);
}

void UiShop::ShowPurchaseResult(const std::string& title) {
    PurchaseResultPopup::Show(title);
}

void UiShop::ShowCharacterOffer(int32_t heroType, int32_t heroTier) {
    CharacterOfferPopup::Show(heroType, heroTier);
}

void UiShop::UpdateCurrentTab() {
    ShopPopup::UpdateCurrentTab();
}

void UiPopups::RefreshDecorationShop() {
    DecorationPurchasePopup::RefreshDungeonCells();
}

void UiPopups::UpdateLaboratoryNoti() {
    LaboratoryPopup::UpdateNoti();
}

void UiPopups::UpdateStoreUpgradeCells() {
    HeroStoreUpgradePopup::UpdateAllCellData();
}

void UiPopups::UpdateAttendancePremium() {
    AttendancePopup::UpdatePremiumRewards();
}

void UiPopups::FreeGeneratorPremiumPurchased() {
    FreeGeneratorPremiumGuide::Purchased();
}

void UiPopups::UpdateFreeGenerator() {
    FreeGeneratorPopup::UpdateViews();
}

void UiPopups::CloseBattlePassGuide() {
    BattlePassGuidePopup::Purchased();
}

void UiPopups::RefreshBattlePass() {
    BattlePassPopup::Refresh();
}

}  // namespace ui
