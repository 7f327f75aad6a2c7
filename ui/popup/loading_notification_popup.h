#pragma once
// The blocking notice: a text of the text table and one button. Closing it quits the game when
// asked to, else runs its callback; the blocked-player notice opens the feedback form in blocked
// mode instead. Drawn over everything else (depth 55, render queue 3850).

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "ui/popup/popup_base.h"

namespace ui {

class LoadingNotificationPopup : public PopupBase {
public:
    static constexpr int kDepth = 55;
    static constexpr int kRenderQueue = 3850;

    engine::Ref<engine::Label> Message;

    static LoadingNotificationPopup* Show(std::string_view key, bool closeApp,
                                          std::function<void()> callback);
    // The same with a text already looked up.
    static LoadingNotificationPopup* ShowText(const std::string& text, bool closeApp,
                                              std::function<void()> callback);
    static LoadingNotificationPopup* ShowBlocked();
    // A notice is open (the main-scene loader shows a network failure only while none is).
    static bool IsShowing() { return s_isShowing; }

    void StartPopup() override;
    void ClosePopup() override;

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);

private:
    bool m_bNeedClose = false;
    bool m_bNeedVOC = false;
    std::function<void()> m_callback;
    static inline bool s_isShowing = false;
};

}  // namespace ui
