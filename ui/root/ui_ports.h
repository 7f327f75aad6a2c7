#pragma once
// What the models ask of the popups and dialogs, answered by the UI for as long as the UI root
// lives: the dialog port (toast, yes/no question, the quit notice as a confirmation whose closing
// ends the app, the session's loading notice and overwrite question, the coupon result popup) and
// the popup port (the back key's topmost popup, the open popup count, the start-up views'
// preparation). A dialog the popup manager refuses answers as headless: the question is
// declined, the quit notice still quits.
// The refreshes of popups not built yet keep their headless answers; the live-ops popups refresh
// as a purchase grant asks.

#include "engine/scene/behaviour.h"
#include "framework/hooks/hook_handle.h"
#include "framework/native/ad_stand_in_card.h"
#include "game/ports/dialog_port.h"
#include "game/ports/popup_port.h"
#include "game/ports/shop_port.h"

namespace ui {

class UiDialogs : public game::DialogPort {
public:
    void Toast(const std::string& text) override;
    void AskYesOrNo(const std::string& text, std::function<void()> yes, std::function<void()> no) override;
    void ShowQuitNotice(const std::string& text) override;
    void LoadingNotice(bool visible) override;
    void AskOverwrite(const std::string& text, std::function<void(bool)> answer) override;
    void ShowCouponResult(const std::string& message) override;
};

class UiPopups : public game::PopupPort {
public:
    bool CloseTopmostOnBackKey() override;
    int32_t OpenPopupCount() override;
    void PrepareStartupViews() override;
    void RefreshDecorationShop() override;
    void UpdateLaboratoryNoti() override;
    void UpdateStoreUpgradeCells() override;
    void UpdateAttendancePremium() override;
    void FreeGeneratorPremiumPurchased() override;
    void UpdateFreeGenerator() override;
    void CloseBattlePassGuide() override;
    void RefreshBattlePass() override;
};

// The shop's popups: the purchase result, the character offer and the open shop's refresh.
class UiShop : public game::ShopPort {
public:
    void ShowPurchaseResult(const std::string& title) override;
    void ShowCharacterOffer(int32_t heroType, int32_t heroTier) override;
    void UpdateCurrentTab() override;
};

class ConfirmPopup;

// The desktop ad stand-ins' card: a message popup with the ad's title and, for a timed card, the
// seconds left; the offerwall's card stays until the player closes it.
class UiAdCards : public framework::AdStandInCardView {
public:
    explicit UiAdCards(engine::Behaviour& host) : m_host(host) {}
    bool ShowCard(const std::string& title, double seconds, std::function<void()> closed) override;
    void CloseCard() override;

private:
    engine::Behaviour& m_host;
    engine::Ref<ConfirmPopup> m_card;
};

// Installs them on the UI root while it lives.
class UiPorts : public engine::Behaviour {
protected:
    void Awake() override;
    void OnDestroy() override { m_installed.RemoveAll(); }

private:
    UiDialogs m_dialogs;
    UiPopups m_popups;
    UiShop m_shop;
    UiAdCards m_adCards{*this};
    framework::HookHandles m_installed;
};

}  // namespace ui
