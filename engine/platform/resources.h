#pragma once
// Packaged resources by resource path ("Data/Hero"): files under the build's resources folder.
// The folder is $HEROTOWN_RESOURCES when set, else "resources" next to the executable, else
// "./resources".

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    // The bytes of the resource; none when it does not exist or the path is not a plain relative
    // path inside the folder ("..", absolute paths and empty parts are refused and logged).
    // A path without an extension also finds a file of that name with one ("UI/Icon" ->
    // "UI/Icon.png").
    static std::optional<std::vector<uint8_t>> Load(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);

    // The file a resource path names, when it exists and is allowed.
    static std::optional<std::filesystem::path> Find(std::string_view path);

    static std::filesystem::path Folder();
    // Whether a resource path stays inside the folder.
    static bool IsSafePath(std::string_view path);
};

}  // namespace engine
