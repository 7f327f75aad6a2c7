/*
 * Builds the settings window and carries out its button presses. BuildTemplate lays out the window
 * and binds each button to a method; StartPopup then fills the two switches from CommonStatus and
 * attaches their handlers. Save and Load pass the sign-in gate and hand DataManagerCore a static
 * callback, and SaveAnswered or LoadAnswered later replaces the progress toast with the outcome.
 * SubServer::SaveDataWarning links the save steps: while it is set, Save asks before uploading,
 * and a successful save clears it.
 */
#include "ui/popups/option_popup.h"

#include "framework/native/zr_util.h"
#include "framework/savepage/data_manager_core.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/text/text_manager.h"
#include "game/core/common_status.h"
#include "game/core/sound_manager.h"
#include "game/ports/eco_mode_port.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/voc_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/popups/change_language_popup.h"
#include "ui/popups/coupon_input_popup.h"

namespace ui {

namespace {

using framework::CloudSaveResult;

// Signs in to the game services when signed out; true when already signed in.
bool SignedIn() {
    if (framework::SocialManager::SignedIn.load()) {
        return true;
    }
    // The result is false whatever this call achieves, so the caller drops the current press. No
    // callback is passed to carry on with it; the player has to press again.
    framework::SocialManager::SignIn();
    return false;
}

// A plain function, so that its address can serve as both answers of the dialog in LoadAnswered
// and it can also be called directly when there is no dialog.
void QuitAfterLoad() {
    framework::ZrUtil::Quit();
}

}  // namespace

OptionPopup* OptionPopup::Show() {
    return PopupManager::Create<OptionPopup>(ZrPopupType::OptionPopup);
}

void OptionPopup::StartPopup() {
    PopupBase::StartPopup();
    // The six action buttons hang under AOSArea, so hiding this area would take all of them away.
    // The close button and the switches hang on the window itself.
    if (AOSArea) {
        AOSArea->SetActive(true);
    }
    if (IOSArea) {
        IOSArea->SetActive(false);
    }
    if (ZrCheckBox* music = BGM.Get()) {
        // The stored value goes in before the handler is attached, so filling a fresh check box
        // cannot run the handler and start or stop the music.
        music->SetValue(game::CommonStatus::BGM());
        music->SetCallBack(std::function<void(bool)>([](bool on) {
            game::CommonStatus::SetBGM(on);
            if (on) {
                game::SoundManager::Instance().PlayMainBGM();
            } else {
                game::SoundManager::Instance().StopMainBGM();
            }
        }));
    }
    if (ZrCheckBox* effects = SFX.Get()) {
        effects->SetValue(game::CommonStatus::SFX());
        // A lambda returning bool would also convert to std::function<void(bool)>, so the type is
        // spelled out to keep the form that returns a value.
        effects->SetCallBack(std::function<bool(bool)>([](bool on) {
            game::CommonStatus::SetSFX(on);
            return on;
        }));
    }
}

void OptionPopup::Languege() {
    // A press that arrives while this popup is closing is dropped, so no new popup opens from one
    // on its way out.
    if (!IsClosing()) {
        ChangeLanguagePopup::Show();
    }
}

void OptionPopup::Coupon() {
    if (!IsClosing()) {
        CouponInputPopup::Show();
    }
}

void OptionPopup::Eco() {
    game::EcoModePort::Current().Show();
}

void OptionPopup::VOC() {
    if (!IsClosing()) {
        VOCPopup::Show(false);
    }
}

void OptionPopup::Save() {
    // IsClosing is tested first, so a press on a closing popup does not even start a sign-in.
    if (IsClosing() || !SignedIn()) {
        return;
    }
    if (!framework::SubServer::SaveDataWarning) {
        Upload();
        return;
    }
    // The three values must keep the order the text expects: the date from the warning, the play
    // time held by CommonStatus, then the play time from the warning.
    const std::string question = framework::TextManager::Get(
        "AskServerDataOverwrite",
        {framework::SubServer::SaveDataWarningDate, game::CommonStatus::TotalPlayTimeInSecond(),
         framework::SubServer::SaveDataWarningPlayTime});
    // The second answer has no handler: declining leaves SaveDataWarning set, so the next press
    // asks again. Upload is static and the lambda captures nothing, so the answer does not need
    // this popup to be alive.
    YesOrNoPopup::Show(
        question, [] { Upload(); }, nullptr);
}

void OptionPopup::Upload() {
    framework::DataManagerCore* data = framework::DataManagerCore::Current();
    // The starting toast depends on CloudSave returning true; with no data manager or a refused
    // request nothing is shown here.
    if (data != nullptr && data->CloudSave(&OptionPopup::SaveAnswered)) {
        ToastPopup::Show("CloudSavingStart");
    }
}

void OptionPopup::Load() {
    if (IsClosing() || !SignedIn()) {
        return;
    }
    framework::DataManagerCore* data = framework::DataManagerCore::Current();
    if (data != nullptr && data->CloudLoad(&OptionPopup::LoadAnswered)) {
        ToastPopup::Show("CloudLoadingStart");
    }
}

void OptionPopup::SaveAnswered(CloudSaveResult result) {
    // Done before the switch, so the progress toast goes away even for a result that has no case
    // of its own.
    ToastPopup::ForceClose();
    switch (result) {
        case CloudSaveResult::SaveSuccess:
            // Cleared on success alone; after any other result the next Save still asks about
            // overwriting.
            framework::SubServer::SaveDataWarning = false;
            ToastPopup::Show("CloudSaveSuccess");
            break;
        case CloudSaveResult::SaveFailed:
            ToastPopup::Show("CloudSaveFailed");
            break;
        case CloudSaveResult::StillWorking:
            ToastPopup::Show("CloudWorking");
            break;
        case CloudSaveResult::ACMissMatch:
        case CloudSaveResult::TokenMissMatch:
            ToastPopup::Show("CloudSaveMissMatchFailed");
            break;
        default:
            break;
    }
}

void OptionPopup::LoadAnswered(CloudSaveResult result) {
    ToastPopup::ForceClose();
    switch (result) {
        case CloudSaveResult::StillWorking:
            ToastPopup::Show("CloudWorking");
            break;
        case CloudSaveResult::ACMissMatch:
        case CloudSaveResult::TokenMissMatch:
            ToastPopup::Show("CloudLoadeMissMatchFailed");
            break;
        case CloudSaveResult::LoadSuccess:
            // Either answer quits: the next start reads the downloaded page.
            if (YesOrNoPopup::Show(framework::TextManager::Get("CloudLoadSuccess"), &QuitAfterLoad,
                                   &QuitAfterLoad) == nullptr) {
                // Without a dialog no answer will ever come, so the quit happens here instead of
                // letting the game run on after the load.
                QuitAfterLoad();
            }
            break;
        case CloudSaveResult::LoadFailed:
            ToastPopup::Show("CloudLoadFailed");
            break;
        case CloudSaveResult::LessPlayTime:
            ToastPopup::Show("CloudLessPlaytime");
            break;
        case CloudSaveResult::NotCompatible:
            ToastPopup::Show("CloudNotCompatible");
            break;
        default:
            break;
    }
}

void OptionPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<OptionPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 700, 620);
    dialog::DarkLabel(window, "Title", 0, 260, 600, 50, 30, "MenuOption");
    popup->BGM = dialog::CheckBox(window, "BGM", -170, 180, "OptionBGM");
    popup->SFX = dialog::CheckBox(window, "SFX", 170, 180, "OptionSFX");

    auto* area = engine::GameObject::Create("AOSArea", window);
    popup->AOSArea = area;
    popup->IOSArea = engine::GameObject::Create("IOSArea", window);
    struct Action {
        const char* name;
        const char* captionKey;
        // A pointer to member keeps the table constant and free of any instance; the button
        // handler below supplies the popup.
        void (OptionPopup::*run)();
        float x, y;
    };
    static constexpr float kLeft = -150, kRight = 150;
    static constexpr Action kActions[] = {
        {"LanguageButton", "OptionLanguage", &OptionPopup::Languege, kLeft, 80},
        {"CouponButton", "OptionCoupon", &OptionPopup::Coupon, kRight, 80},
        {"SaveButton", "OptionSave", &OptionPopup::Save, kLeft, -10},
        {"LoadButton", "OptionLoad", &OptionPopup::Load, kRight, -10},
        {"VOCButton", "OptionVOC", &OptionPopup::VOC, kLeft, -100},
        {"EcoButton", "OptionEco", &OptionPopup::Eco, kRight, -100},
    };
    // The columns lie 300 apart (-150 and 150), so a width of 260 leaves 40 between the two
    // buttons of a row.
    constexpr dialog::FaceLook kActionLook{
        .width = 260, .captionWidth = 236, .outline = dialog::kButtonOutline};
    for (const Action& action : kActions) {
        // The handler copies the member pointer and keeps the popup as a raw pointer; the popup
        // component and the button both belong to the tree under root.
        dialog::Button(
            area, action.name, "button_blue", action.captionKey, action.x, action.y,
            [popup, run = action.run] { (popup->*run)(); }, action.name, kActionLook);
    }
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 0, -230, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

void ShowOptionSample() {
    OptionPopup::Show();
}

// Being a namespace-scope object, this registers the popup while the program's statics are
// initialised; no other function here has to call it.
const PopupRegistration kRegistration{{.kind = ZrPopupType::OptionPopup,
                                       .samples = {{"option", &ShowOptionSample}},
                                       .build = &OptionPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
