/*
 * Turns resource paths into files below one folder and reads them whole. Load builds on LoadText,
 * which builds on Find, so the path check comes before any file access for both. The folder is
 * worked out anew on each lookup, so a changed environment variable takes effect at once.
 */
#include "engine/platform/resources.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/paths.h"

namespace engine {
namespace fs = std::filesystem;

fs::path Resources::Folder() {
    if (const char* own = std::getenv("HEROTOWN_RESOURCES"); own && *own) {
        return own;
    }
    std::error_code error;
    const fs::path beside = Paths::ExecutableDirectory() / "resources";
    // With an unknown executable folder, the joined path would be just "resources" in the working
    // directory, so that case is left to the last fallback.
    if (!Paths::ExecutableDirectory().empty() && fs::is_directory(beside, error)) {
        return beside;
    }
    return "resources";
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // The bound includes path.size() so that a trailing slash is caught: for "a/" the second round
    // starts at 2, finds an empty part and refuses the path.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Resources::Find(std::string_view path) {
    if (!IsSafePath(path)) {
        Log::Error("refused resource path \"{}\": it must be a relative path inside the resources folder",
                   path);
        return std::nullopt;
    }
    std::error_code error;
    const fs::path file = Folder() / fs::path(path);
    if (fs::is_regular_file(file, error)) {
        return file;
    }
    // A name that already has an extension must match exactly; only bare names go on to the search
    // by stem.
    if (file.has_extension() || !fs::is_directory(file.parent_path(), error)) {
        return std::nullopt;
    }
    std::vector<fs::path> matches;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        // The stem drops the last extension only, so "Icon" matches Icon.png but not Icon.big.png,
        // whose stem is "Icon.big".
        if (entry.is_regular_file(error) && entry.path().stem() == file.filename()) {
            matches.push_back(entry.path());
        }
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    // Directory listing order is unspecified; sorting makes the choice repeatable, so Icon.jpg is
    // picked over Icon.png.
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::optional<fs::path> file = Find(path);
    if (!file) {
        return std::nullopt;
    }
    std::string error;
    std::optional<std::string> bytes = AtomicFile::Read(*file, &error);
    if (!bytes) {
        Log::Error("cannot read resource {}: {}", file->string(), error);
    }
    return bytes;
}

std::optional<std::vector<uint8_t>> Resources::Load(std::string_view path) {
    const std::optional<std::string> text = LoadText(path);
    if (!text) {
        return std::nullopt;
    }
    return std::vector<uint8_t>(text->begin(), text->end());
}

}  // namespace engine
