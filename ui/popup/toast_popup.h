#pragma once
// One transient message. A new toast closes the one showing (both may show for the 0.3 s of its
// disappearance); a toast closes by itself when its drift ends. Toasts are not stacked, never
// take the back key and never block touches.

#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "game/core/resource_types.h"
#include "ui/popup/popup_base.h"

namespace ui {

class ToastPopup : public PopupBase {
public:
    static constexpr int kRenderQueue = 3750;
    static constexpr float kDriftTime = 1.8f;

    // Set in the template: a frame some callers switch on, and the message label.
    engine::Ref<engine::GameObject> InPanel;
    engine::Ref<engine::Label> Message;

    // The text of the key; none when no toast could be made.
    static ToastPopup* Show(std::string_view key);
    static ToastPopup* ShowRaw(const std::string& text);
    // The shortage toast of gold, gems, soul stones or black gold; nothing for another type.
    static void ShowNotEnough(game::ZrResourceTypes type);
    static void ForceClose();

    static ToastPopup* LastToast() { return s_lastToast.Get(); }
    static const std::string& LastMessage() { return m_lastMsg; }

    void StartPopup() override;
    void ClosePopup() override;
    void PositionTweenFinished() { ClosePopup(); }

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);

private:
    static inline std::string m_lastMsg;
    static inline engine::Ref<ToastPopup> s_lastToast;
};

}  // namespace ui
