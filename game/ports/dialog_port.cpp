/*
 * Answers the dialogs when no screen does: messages vanish, questions are declined before the
 * asking call returns, and a quit notice ends the app.
 */
#include "game/ports/dialog_port.h"

#include "engine/core/log.h"
#include "engine/runtime/application.h"
#include "framework/native/zr_util.h"

namespace game {

void DialogPort::Toast(const std::string&) {}

void DialogPort::AskYesOrNo(const std::string&, std::function<void()>, std::function<void()> no) {
    // Calling an empty std::function throws std::bad_function_call, and a caller may leave this
    // answer out.
    if (no) {
        no();
    }
}

void DialogPort::ShowQuitNotice(const std::string& text) {
    engine::Log::Error("{}", text);
    QuitApp();
}

void DialogPort::QuitApp() {
    try {
        framework::ZrUtil::Quit();
    } catch (const std::exception& error) {
        // No native plug-in to end the app through: the engine ends the run itself.
        engine::Log::Warning("{}", error.what());
        engine::Application::Quit();
    }
}

void DialogPort::LoadingNotice(bool) {}

void DialogPort::AskOverwrite(const std::string&, std::function<void(bool)> answer) {
    if (answer) {
        answer(false);
    }
}

void DialogPort::ShowCouponResult(const std::string&) {}

}  // namespace game
