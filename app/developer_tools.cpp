// The developer build's tools behind the developer options (app/developer_options.h).
#include <cstring>

#include "app/developer_options.h"
#include "devtools/demo/demo_scene.h"
#include "devtools/gallery/skeleton_gallery.h"
#include "devtools/measure/window_measure.h"
#include "devtools/modeshots/mode_shots.h"
#include "devtools/popups/popup_showcase.h"
#include "devtools/preview/preview_scene.h"
#include "devtools/startup/startup_shots.h"
#include "devtools/unitshots/unit_shots.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"

namespace app {
namespace {

using Tool = DeveloperOption::Tool;

// Any code other than ko or ja, including the empty value of a bare --popups, gives English.
framework::SupportedLanguages LanguageOf(const std::string& code) {
    if (code == "ko") {
        return framework::SupportedLanguages::Korean;
    }
    if (code == "ja") {
        return framework::SupportedLanguages::Japanese;
    }
    return framework::SupportedLanguages::English;
}

// No display is opened on this path, so the screen size is set by hand. The shots are requested
// before the loop starts, and the loop's result becomes the exit code.
int SavePopupShots(const std::string& folder) {
    engine::Runtime runtime;
    engine::Time::SetTargetFrameRate(60);
    engine::Screen::SetSize(1280, 720);
    devtools::PopupShowcase::Build(framework::SupportedLanguages::English)->SaveShots(folder);
    return runtime.Run();
}

}  // namespace

bool HasDeveloperTools() {
    return true;
}

// main calls this before it looks at --headless or opens a window. An exit code of 0 still counts
// as done, because main tests whether the optional holds a value, not the value itself.
std::optional<int> RunToolWithoutWindow(const DeveloperRequest& request) {
    switch (request.tool) {
        case Tool::UnitShots:
            return devtools::SaveUnitShots(request.value) > 0 ? 0 : 1;
        case Tool::PopupShots:
            return SavePopupShots(request.value);
        default:
            return std::nullopt;
    }
}

// True makes main run the loop at once, without ever constructing the Game.
bool BuildToolScene(const DeveloperRequest& request) {
    switch (request.tool) {
        case Tool::Gallery:
            devtools::SkeletonGallery::Build()->SetFirstPage(request.galleryPage);
            return true;
        case Tool::Popups:
            devtools::PopupShowcase::Build(LanguageOf(request.value))->OpenStackSoon();
            return true;
        case Tool::Demo:
            devtools::demo::BuildDemoScene(1000);
            return true;
        case Tool::Preview:
            devtools::BuildPreviewScene();
            return true;
        default:
            return false;
    }
}

// Must run before the Game is constructed. True also means there was nothing to prepare; an empty
// profile path is the failure, and main then ends with 1.
bool PrepareGame(DeveloperRequest& request) {
    if (request.tool != Tool::ModeShots) {
        return true;
    }
    request.profile = devtools::ModeShots::UseFreshProfile();
    return !request.profile.empty();
}

// Serves the tools that play the real game; for any other request it does nothing.
void AfterGameStarted(const DeveloperRequest& request, game::GameRoot& root) {
    if (request.tool == Tool::StartupShots) {
        devtools::StartupShots::Start(request.value);
    } else if (request.tool == Tool::ModeShots) {
        devtools::ModeShots::Start(request.value, root, request.profile);
    } else if (request.tool == Tool::Measure) {
        devtools::WindowMeasure::Start(request.value == "popups");
    }
}

}  // namespace app
