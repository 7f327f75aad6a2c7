// The player's program: no developer tools. Every developer option is refused before it is read
// (app/main.cpp), so none of these is ever asked for a tool.
#include "app/developer_options.h"

namespace app {

bool HasDeveloperTools() {
    return false;
}

std::optional<int> RunToolWithoutWindow(const DeveloperRequest& /*request*/) {
    return std::nullopt;
}

bool BuildToolScene(const DeveloperRequest& /*request*/) {
    return false;
}

bool PrepareGame(DeveloperRequest& /*request*/) {
    return true;
}

void AfterGameStarted(const DeveloperRequest& /*request*/, game::GameRoot& /*root*/) {}

}  // namespace app
