/*
 * Start restores normal time before the virtual initialisation step, so an override of that step
 * already runs at time scale 1.
 */
#include "framework/singleton/director_base.h"

#include "engine/core/time.h"
#include "engine/runtime/application.h"

namespace framework {

void DirectorBase::InitializeDirector() {
    gameObject()->DontDestroyOnLoad();
    engine::Application::SetRunInBackground(false);
    engine::Application::SetSleepTimeout(engine::Application::kNeverSleep);
}

void DirectorBase::Start() {
    engine::Time::SetTimeScale(1.0f);
    InitializeDirector();
}

}  // namespace framework
