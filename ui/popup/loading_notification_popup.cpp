/*
 * Shows a one-button notice and decides what follows when it is closed. Show looks the key up and
 * passes the text to ShowText, which creates the popup and stores the follow-up in its fields;
 * ClosePopup reads those fields later. A static flag, set in StartPopup and cleared in ClosePopup,
 * lets other code ask whether a notice is up.
 */
#include "ui/popup/loading_notification_popup.h"

#include "engine/scene/templates.h"
#include "framework/text/text_manager.h"
#include "game/ports/dialog_port.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/voc_popup.h"

namespace ui {

LoadingNotificationPopup* LoadingNotificationPopup::Show(std::string_view key, bool closeApp,
                                                         std::function<void()> callback) {
    return ShowText(framework::TextManager::Get(key), closeApp, std::move(callback));
}

// Returns null when the manager makes no popup, and the callback is then dropped without running.
// An empty callback is allowed, as ClosePopup tests it first.
LoadingNotificationPopup* LoadingNotificationPopup::ShowText(const std::string& text, bool closeApp,
                                                             std::function<void()> callback) {
    auto* popup = PopupManager::Create<LoadingNotificationPopup>(ZrPopupType::LoadingNotificationPopup);
    if (popup == nullptr) {
        return nullptr;
    }
    if (popup->Message) {
        popup->Message->SetText(text);
    }
    popup->m_bNeedVOC = false;
    popup->m_bNeedClose = closeApp;
    popup->m_callback = std::move(callback);
    return popup;
}

LoadingNotificationPopup* LoadingNotificationPopup::ShowBlocked() {
    LoadingNotificationPopup* popup = Show("BlockedUser", false, nullptr);
    if (popup != nullptr) {
        // Set after Show returns, because ShowText resets the flag to false.
        popup->m_bNeedVOC = true;
    }
    return popup;
}

void LoadingNotificationPopup::StartPopup() {
    PopupBase::StartPopup();
    dialog::RaisePanel(*this, kDepth, kRenderQueue);
    s_isShowing = true;
}

// The IsClosing guard lets the follow-up run once, however often the button is tapped. Quitting
// takes precedence over the callback, so a notice with closeApp set never runs it. The follow-up
// starts right after the closing animation is started and does not wait for its end.
void LoadingNotificationPopup::ClosePopup() {
    if (IsClosing()) {
        return;
    }
    s_isShowing = false;
    PopupBase::ClosePopup();
    if (m_bNeedClose) {
        game::DialogPort::QuitApp();
    } else if (m_callback) {
        m_callback();
    }
    if (m_bNeedVOC) {
        VOCPopup::Show(true);
    }
}

void LoadingNotificationPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<LoadingNotificationPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 640, 380);
    // Its text comes without colour markup: the label itself is dark.
    popup->Message = dialog::DarkLabel(window, "Message", 0, 40, 560, 220, dialog::kMessageFontSize);
    dialog::Button(
        window, "OkButton", "button_blue", "Confirm", 0, -125, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

void ShowLoadingNotificationSample() {
    LoadingNotificationPopup::Show("NetworkError", false, nullptr);
}

void ShowBlockedSample() {
    LoadingNotificationPopup::ShowBlocked();
}

const PopupRegistration kRegistration{
    {.kind = ZrPopupType::LoadingNotificationPopup,
     .samples = {{"loading_notification", &ShowLoadingNotificationSample}, {"blocked", &ShowBlockedSample}},
     .build = &LoadingNotificationPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
