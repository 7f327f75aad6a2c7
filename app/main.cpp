#include <cstring>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/demo_scene.h"
#include "engine/ui/display.h"

// Until the game's own scenes exist, the program shows the UI demo screen.
// Options: --software (the software renderer), --screenshot PATH (saved after a second, then
// the program ends).
int main(int argc, char** argv) {
    engine::DisplaySettings settings;
    settings.window.title = "herotown";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--software") == 0) {
            settings.window.software = true;
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            settings.screenshotPath = std::string(argv[++i]);
        }
    }
    engine::Runtime runtime;
    auto display = engine::Display::Open(runtime, settings);
    if (!display) {
        engine::Log::Error("herotown: no window could be opened");
        return 1;
    }
    engine::demo::BuildDemoScene(1000);
    return runtime.Run();
}
