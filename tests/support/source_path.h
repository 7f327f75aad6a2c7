#pragma once
// A file of the source tree by its path from the top, for fixtures and golden pictures kept
// beside the tests. The build names the top: __FILE__ may be relative once the compiler cache
// rewrites the paths it is given.

#include <filesystem>

namespace testing_support {

std::filesystem::path SourcePath(const std::filesystem::path& fromTop);

}  // namespace testing_support
