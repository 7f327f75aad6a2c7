#pragma once
// The player's settings and account actions: the music and sound effect switches (on the player
// record, taking effect at once), the language and coupon popups, cloud save and cloud load of
// the save page, the feedback form and the eco screen. Cloud save and load first need the game-services
// sign-in: signed out, a press only starts it. The cloud's answers are told by toasts whether or
// not the popup is still open; a cloud load that arrived leaves only quitting, so the next start
// reads it.

#include "engine/ui/label.h"
#include "framework/savepage/cloud_save_result.h"
#include "ui/popup/popup_base.h"
#include "ui/widgets/zr_check_box.h"

namespace ui {

class OptionPopup : public PopupBase {
public:
    engine::Ref<ZrCheckBox> BGM;
    engine::Ref<ZrCheckBox> SFX;
    engine::Ref<engine::GameObject> AOSArea;
    engine::Ref<engine::GameObject> IOSArea;

    static OptionPopup* Show();

    void StartPopup() override;

    void Languege();
    void Coupon();
    void Save();
    void Load();
    void VOC();
    // The eco screen, over this popup.
    void Eco();

    // The cloud's answers; they hold no popup.
    static void SaveAnswered(framework::CloudSaveResult result);
    static void LoadAnswered(framework::CloudSaveResult result);

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);

private:
    static void Upload();
};

}  // namespace ui
