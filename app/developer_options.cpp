/*
 * Parses and lists the developer options from one table. main looks up each argument by name, then
 * ReadDeveloperOption fills the DeveloperRequest and moves the argument index over any value it
 * takes. The help text is built from the same table, so one row serves both.
 */
#include "app/developer_options.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace app {
namespace {

using Tool = DeveloperOption::Tool;
using Value = DeveloperOption::Value;

// Two rows share Tool::Gallery, and ReadDeveloperOption tells the page number apart by its
// Required value. A help text with a line break must bring its own indent, since DeveloperUsage
// pads only the first line.
constexpr std::array kOptions{
    DeveloperOption{"--startup-shots", Tool::StartupShots, Value::Required, "FOLDER",
                    "plays the start to the main screen, saves a picture of each screen, ends"},
    DeveloperOption{"--measure", Tool::Measure, Value::Optional, "[popups]",
                    "plays the start, logs the main screen's first frame and the heap (with popups:\n"
                    "                          opens every popup once) for bench/window/window_bench.py"},
    DeveloperOption{"--mode-shots", Tool::ModeShots, Value::Required, "FOLDER",
                    "taps into the towers on a prepared profile, saves their pictures, ends"},
    DeveloperOption{"--gallery", Tool::Gallery, Value::None, "",
                    "the skeleton gallery (every stand-in figure in turn, with sound)"},
    DeveloperOption{"--gallery-page", Tool::Gallery, Value::Required, "N",
                    "the gallery from its page N (counted from 1)"},
    DeveloperOption{"--popups", Tool::Popups, Value::Optional, "[ko|ja|en]",
                    "the popup showcase in that language (English without one)"},
    DeveloperOption{"--popup-shots", Tool::PopupShots, Value::Required, "FOLDER",
                    "saves a picture of every dialog there, headless, and ends"},
    DeveloperOption{"--unit-shots", Tool::UnitShots, Value::Required, "FOLDER",
                    "saves pictures of every battle figure in each motion there, and ends"},
    DeveloperOption{"--demo", Tool::Demo, Value::None, "", "the widget toolkit's demo screen"},
    DeveloperOption{"--preview", Tool::Preview, Value::None, "",
                    "the skin and attack preview: every skin in rows, a hero attacking a monster"},
};

}  // namespace

const DeveloperOption* FindDeveloperOption(const char* name) {
    const auto* found = std::find_if(kOptions.begin(), kOptions.end(), [name](const DeveloperOption& option) {
        return std::strcmp(option.name, name) == 0;
    });
    // Points into the constant table, so it stays valid for the whole run.
    return found != kOptions.end() ? &*found : nullptr;
}

bool ReadDeveloperOption(const DeveloperOption& option, int argc, char** argv, int& i,
                         DeveloperRequest& request) {
    const bool hasValue = i + 1 < argc;
    request.tool = option.tool;
    switch (option.value) {
        case Value::None:
            return true;
        case Value::Optional:
            // An argument starting with a dash is left for the caller's loop: "--popups ko" takes
            // ko, "--popups --software" takes nothing. A required value is taken whatever it
            // starts with.
            if (hasValue && argv[i + 1][0] != '-') {
                request.value = argv[++i];
            }
            return true;
        case Value::Required:
            if (!hasValue) {
                return false;
            }
            request.value = argv[++i];
            if (option.tool == Tool::Gallery) {
                // Typed pages count from 1: 3 gives 2, while 0 or text without a number gives -1
                // and is raised to 0.
                request.galleryPage = std::max(0, std::atoi(request.value.c_str()) - 1);
            }
            return true;
    }
    return false;
}

// main asks this before the window opens, to skip preparing the game's start, so the cases must
// match those of BuildToolScene.
bool ShowsToolScene(const DeveloperRequest& request) {
    switch (request.tool) {
        case Tool::Gallery:
        case Tool::Popups:
        case Tool::Demo:
        case Tool::Preview:
            return true;
        default:
            return false;
    }
}

std::string DeveloperUsage() {
    std::string usage = HasDeveloperTools()
                            ? "Developer tools:\n"
                            : "Developer tools (a developer build only: bash scripts/play --dev OPTION):\n";
    for (const DeveloperOption& option : kOptions) {
        // Name and value are joined first so they are padded as one: "--startup-shots FOLDER" has
        // 22 characters and gets 2 spaces.
        usage +=
            fmt::format("  {:<24}{}\n", fmt::format("{} {}", option.name, option.valueName), option.help);
    }
    return usage;
}

}  // namespace app
