#pragma once
// Where the game keeps its files: the per-user data and settings folders and the program's own
// folder.

#include <filesystem>

namespace engine {

class Paths {
public:
    // The per-user data folder, created owner-only (0700) when missing:
    // $HEROTOWN_DATA_HOME when set (tests, a second profile), else $XDG_DATA_HOME/herotown,
    // else ~/.local/share/herotown.
    static std::filesystem::path PersistentDataPath();

    // The per-user settings folder, created owner-only (0700) when missing:
    // $HEROTOWN_CONFIG_HOME when set (tests, a second profile), else $XDG_CONFIG_HOME/herotown,
    // else ~/.config/herotown.
    static std::filesystem::path ConfigPath();

    // The folder of the running executable (empty when it cannot be found).
    static std::filesystem::path ExecutableDirectory();

    // Creates a folder and its parents; the folder itself becomes owner-only. False on failure
    // (logged).
    static bool EnsurePrivateFolder(const std::filesystem::path& folder);
};

}  // namespace engine
