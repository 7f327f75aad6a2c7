/*
 * Turns a list of JSON notices into popups. Show checks the entries in list order and creates a
 * popup for each that passes, and setupNotice then writes the text and optional font size into the
 * label that BuildTemplate made.
 */
#include "ui/popup/notice_popup.h"

#include <algorithm>
#include <memory>

#include "engine/scene/templates.h"
#include "framework/text/text_manager.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"

namespace ui {

// An entry that fails a check ends the whole pass instead of being skipped: with ids 7, 8 and 9
// where 8 has no text, only 7 opens. A popup that could not be created does not end it; the loop
// goes on to the next notice.
void NoticePopup::Show(const framework::ZrJson::List& notices) {
    for (const framework::ZrJson::Value& value : notices) {
        // Two checks are needed: the value may hold something other than an object, or an object
        // pointer that is null.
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
    // Without a size the label keeps the template's font size of 26.
    if (notice.HasKey("size")) {
        label->SetFontSize(notice.GetInt32("size"));
    }
    label->SetText(notice.GetString("text"));
}

void NoticePopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<NoticePopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 700, 520);
    dialog::DarkLabel(window, "Title", 0, 215, 600, 50, 32, "NoticeTitle");
    popup->Message = dialog::DarkLabel(window, "Message", 0, 20, 620, 320, 26);
    dialog::Button(
        window, "CloseButton", "button_blue", "Confirm", 0, -195, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

void ShowNoticeSample() {
    framework::ZrJson::Map fields;
    fields.emplace_back("msgId", framework::ZrJson::Value{int32_t{7}});
    fields.emplace_back("text", framework::ZrJson::Value{framework::TextManager::Get("RaidOpened")});
    auto notice = std::make_shared<const framework::ZrJson>(std::move(fields));
    NoticePopup::Show({framework::ZrJson::Value{notice}});
}

const PopupRegistration kRegistration{{.kind = ZrPopupType::NoticePopup,
                                       .samples = {{"notice", &ShowNoticeSample}},
                                       .build = &NoticePopup::BuildTemplate}};

}  // namespace

}  // namespace ui
