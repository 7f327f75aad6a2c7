/*
 * Works out the per-user folders from environment variables and the account's home, and makes sure
 * each is there with owner-only access before handing it out. The data and settings lookups share
 * one helper that differs only in variable names and fallback, so both follow the same order of
 * choice. Nothing is cached: each call reads the environment again and may touch the disk.
 */
#include "engine/platform/paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kFolderName = "herotown";

std::filesystem::path HomeFolder() {
    // HOME set to an empty text counts as unset, here and for the variables below; otherwise the
    // result would be a path relative to the working directory.
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) {
        return entry->pw_dir;
    }
    return ".";
}

// ownVariable names the folder itself; else xdgVariable's folder or the home's fallback, each
// followed by the game's folder name.
std::filesystem::path UserFolder(const char* ownVariable, const char* xdgVariable,
                                 const std::filesystem::path& homeFallback) {
    std::filesystem::path folder;
    if (const char* own = std::getenv(ownVariable); own && *own) {
        folder = own;
    } else if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg) {
        // With XDG_DATA_HOME=/srv/data this gives /srv/data/herotown; the game's own variable
        // above is taken as it is, with no folder name added.
        folder = std::filesystem::path(xdg) / kFolderName;
    } else {
        folder = HomeFolder() / homeFallback / kFolderName;
    }
    // A failure is logged there and the path is returned all the same, so callers learn of it when
    // they use the folder.
    Paths::EnsurePrivateFolder(folder);
    return folder;
}

}  // namespace

std::filesystem::path Paths::PersistentDataPath() {
    return UserFolder("HEROTOWN_DATA_HOME", "XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path Paths::ConfigPath() {
    return UserFolder("HEROTOWN_CONFIG_HOME", "XDG_CONFIG_HOME", ".config");
}

std::filesystem::path Paths::ExecutableDirectory() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return self.parent_path();
}

bool Paths::EnsurePrivateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("cannot create the folder {}: {}", folder.string(), error.message());
        return false;
    }
    // The mode is needed below, and stat follows links, so a link to a folder passes as one.
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        Log::Error("{} is not a folder", folder.string());
        return false;
    }
    // Compares only the nine permission bits, so a folder already at 0700 needs no chmod call,
    // while one found at 0755 is tightened.
    if ((info.st_mode & 0777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) {
        Log::Error("cannot make the folder {} owner-only", folder.string());
        return false;
    }
    return true;
}

}  // namespace engine
