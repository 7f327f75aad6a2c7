#include "ui/popup/notice_popup.h"

#include <algorithm>
#include <memory>

#include "engine/scene/templates.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"

namespace ui {

void NoticePopup::Show(const framework::ZrJson::List& notices) {
    for (const framework::ZrJson::Value& value : notices) {
        const auto* object = std::get_if<std::shared_ptr<const framework::ZrJson>>(&value.data);
        if (object == nullptr || *object == nullptr) {
            return;
        }
        const framework::ZrJson& notice = **object;
        const int32_t id = notice.GetInt32("msgId");
        if (std::find(s_uuids.begin(), s_uuids.end(), id) != s_uuids.end() || !notice.HasKey("text")) {
            return;
        }
        if (auto* popup = PopupManager::Create<NoticePopup>(ZrPopupType::NoticePopup)) {
            popup->setupNotice(notice);
        }
    }
}

void NoticePopup::setupNotice(const framework::ZrJson& notice) {
    engine::Label* label = Message.Get();
    if (label == nullptr) {
        return;
    }
    if (notice.HasKey("size")) {
        label->SetFontSize(notice.GetInt32("size"));
    }
    label->SetText(notice.GetString("text"));
}

void NoticePopup::RegisterTemplate() {
    engine::Templates::Register(PopupPath(ZrPopupType::NoticePopup), [](engine::GameObject& root) {
        auto* popup = root.AddComponent<NoticePopup>();
        dialog::PopupRoot(root);
        dialog::Background(root, *popup);
        engine::GameObject* window = dialog::Window(root, 700, 520);
        dialog::DarkLabel(window, "Title", 0, 215, 600, 50, 32, "NoticeTitle");
        popup->Message = dialog::DarkLabel(window, "Message", 0, 20, 620, 320, 26);
        dialog::Button(
            window, "CloseButton", "button_blue", "Confirm", 0, -195, [popup] { popup->ClosePopup(); },
            "ClosePopup");
    });
}

}  // namespace ui
