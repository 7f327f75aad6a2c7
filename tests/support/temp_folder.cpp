/*
 * Makes the folder with mkdtemp and deletes it on destruction.
 */
#include "tests/support/temp_folder.h"

#include <stdlib.h>

#include <stdexcept>

namespace testing_support {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "herotown-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temp folder");
    }
    // mkdtemp has replaced the X's in place, so pattern now holds the real name.
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // Takes the error, so a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace testing_support
