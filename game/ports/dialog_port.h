#pragma once
// The standard dialogs every part of the game asks through: the transient toast, the yes-or-no
// question, the notice that ends the app, the blocking loading notice, the save-overwrite
// question and the coupon result. Headless, nobody answers: questions count as declined.

#include <functional>
#include <string>

#include "framework/hooks/port.h"

namespace game {

class DialogPort : public framework::Port<DialogPort> {
public:
    // One transient message. Headless: nothing shows.
    virtual void Toast(const std::string& text);
    // A question; yes or no runs with the answer (either may be empty). Headless: no, at once.
    virtual void AskYesOrNo(const std::string& text, std::function<void()> yes, std::function<void()> no);
    // A notice whose closing quits the app. Headless: the text is logged as an error and the app
    // is asked to quit.
    virtual void ShowQuitNotice(const std::string& text);
    // Shows (true) or closes (false) the blocking loading notice. Headless: nothing.
    virtual void LoadingNotice(bool visible);
    // Whether the server's save replaces the local one. Headless: no, at once.
    virtual void AskOverwrite(const std::string& text, std::function<void(bool)> answer);
    // The message of a redeemed coupon (nothing for an empty one). Headless: nothing shows.
    virtual void ShowCouponResult(const std::string& message);

    // Ends the app through the native plug-in, or through the engine when there is none.
    static void QuitApp();
};

}  // namespace game
