#pragma once
// The main scene's loading screen. It shows "Loading...{0}%" after the model loader, waits until
// the data manager has loaded every table and the save page and the device has its id, signs in
// to the session server and answers the outcome (a notice that lets loading go on, stops it or
// quits the app), starts the main music, waits until every start-up view is prepared and then
// hands the screen to the main menu (with the timed hero offer and, once, the server's notice
// board) or to the tutorial; at last it removes itself and the loading screen with it.
//
// A model that cannot load stops it: the label shows why, and the data manager's notice quits.
// Without the UI (headless) a notice that lets loading go on is only logged, and one that quits
// goes through the dialog port's quit notice.

#include <functional>
#include <optional>
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "framework/session/sub_server.h"

namespace screens {

class MainSceneLoading : public engine::Behaviour {
public:
    using ActionResult = framework::SubServer::ActionResult;

    // Set in the scene: the progress label and the loading screen's pictures.
    engine::Ref<engine::Label> Progress;
    engine::Ref<engine::GameObject> Stuffs;

    // "Loading...{0}%" for the model loader's progress: one less, never below 0.
    static std::string ProgressText(int32_t progress);

    // The session sign-in's outcome.
    void SubServerSignIn(ActionResult result);

    bool IsFinished() const { return m_bFinished; }
    bool IsSignFinished() const { return m_signFinished; }
    // The sign-in's outcome once it came; none before.
    const std::optional<ActionResult>& SignInResult() const { return m_result; }
    // Why loading stopped when a model could not load.
    const std::optional<std::string>& Failure() const { return m_failure; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine SignIn();
    engine::Routine Entrance();
    void Notice(const char* key, bool closeApp, std::function<void()> callback);
    // The network failure's notice, with the session server's address; closing it quits.
    void NetworkNotice();
    void SetLabel(const std::string& text);

    bool m_bFinished = false;
    bool m_signFinished = false;
    std::optional<ActionResult> m_result;
    std::optional<std::string> m_failure;
};

}  // namespace screens
