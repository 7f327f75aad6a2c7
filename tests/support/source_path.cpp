/*
 * Joins a relative path onto HEROTOWN_SOURCE_DIR; an absolute one would replace it.
 */
#include "tests/support/source_path.h"

namespace testing_support {

std::filesystem::path SourcePath(const std::filesystem::path& fromTop) {
    return std::filesystem::path(HEROTOWN_SOURCE_DIR) / fromTop;
}

}  // namespace testing_support
