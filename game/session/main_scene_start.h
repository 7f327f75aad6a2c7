#pragma once
// The start-up entry the main scene's loading calls once every start-up view is prepared: after
// the tutorial the character offers and the first world's idle rewards for a player who may
// enter the world map; while it runs, the tutorial's play takes over the main screen (so its
// first message shows only once the loading cover has gone).

#include <memory>

#include "framework/hooks/hook_handle.h"
#include "game/ports/startup_port.h"

namespace game {

class TutorialPlay;

class MainSceneStart : public StartupPort {
public:
    explicit MainSceneStart(std::weak_ptr<TutorialPlay> tutorial);
    MainSceneStart(const MainSceneStart&) = delete;
    MainSceneStart& operator=(const MainSceneStart&) = delete;

    void InitCharacterOffer() override;
    void TutorialLoadFinished() override;
    void TestAndStartFirstWorldRewarding() override;

private:
    std::weak_ptr<TutorialPlay> m_tutorial;
    framework::HookHandle m_installed;
};

}  // namespace game
