#pragma once
// The server's notices, one popup each, all opened at once: the last notice of the list ends up
// on top. A notice is {"msgId": id, "text": text, "size": font size (optional)}; a pass stops at
// a notice without "text" or whose id is in UUIDs (a list nothing fills yet).

#include <cstdint>
#include <vector>

#include "engine/ui/label.h"
#include "framework/json/zr_json.h"
#include "ui/popup/popup_base.h"

namespace ui {

class NoticePopup : public PopupBase {
public:
    engine::Ref<engine::Label> Message;

    static void Show(const framework::ZrJson::List& notices);
    void setupNotice(const framework::ZrJson& notice);

    static std::vector<int32_t>& UUIDs() { return s_uuids; }

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);

private:
    static inline std::vector<int32_t> s_uuids;
};

}  // namespace ui
