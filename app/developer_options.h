#pragma once
// The developer options of `herotown` (--gallery, --popup-shots, --preview, ...): the tools of
// devtools/. Only a developer build (cmake -DHEROTOWN_DEVELOPER=ON; bash scripts/play --dev)
// links them (developer_tools.cpp); the player's program links no developer tools
// (player_build.cpp) and answers each of these options with one line saying so.

#include <filesystem>
#include <optional>
#include <string>

namespace game {
class GameRoot;
}

namespace app {

struct DeveloperOption {
    enum class Tool {
        None,
        StartupShots,
        ModeShots,
        Measure,
        Gallery,
        Popups,
        PopupShots,
        UnitShots,
        Demo,
        Preview
    };
    // How the option takes its value.
    enum class Value { None, Required, Optional };

    const char* name;
    Tool tool;
    Value value;
    // For --help: the value's name and what the option does.
    const char* valueName;
    const char* help;
};

// What the developer options asked for (the last tool named wins).
struct DeveloperRequest {
    DeveloperOption::Tool tool = DeveloperOption::Tool::None;
    // The folder of the pictures, the showcase's language code, or what the measure adds.
    std::string value;
    // The gallery's first page, counted from 0.
    int galleryPage = 0;
    // The profile a tool plays the game on instead of the player's (none: the player's).
    std::filesystem::path profile;
};

// The developer option of that name; none for any other.
const DeveloperOption* FindDeveloperOption(const char* name);
// Reads the option at argv[i] and its value (i moves past it) into the request; false when a
// required value is missing.
bool ReadDeveloperOption(const DeveloperOption& option, int argc, char** argv, int& i,
                         DeveloperRequest& request);
// The developer options' lines for --help.
std::string DeveloperUsage();

// Whether this program carries the developer tools.
bool HasDeveloperTools();
// Runs a tool that needs no window; its exit code, none when the request names no such tool.
std::optional<int> RunToolWithoutWindow(const DeveloperRequest& request);
// Whether the request shows a tool's scene in the window in place of the game.
bool ShowsToolScene(const DeveloperRequest& request);
// With the window open: builds the tool's scene in place of the game; false when the request
// names no such tool.
bool BuildToolScene(const DeveloperRequest& request);
// Before the game is made: a tool that plays on a profile of its own points the game at it;
// false when it could not be made.
bool PrepareGame(DeveloperRequest& request);
// After the game has started in the window.
void AfterGameStarted(const DeveloperRequest& request, game::GameRoot& root);

}  // namespace app
