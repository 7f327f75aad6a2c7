#pragma once
// The packaged resources with one table left out, for as long as it lives: HEROTOWN_RESOURCES
// points at a temporary folder of links to every packaged file but that table.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace testing_support {

class ResourcesWithout {
public:
    explicit ResourcesWithout(const std::string& table) {
        const char* packaged = std::getenv("HEROTOWN_RESOURCES");
        m_packaged = packaged != nullptr ? packaged : "";
        const std::filesystem::path from(m_packaged);
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            if (entry.path().filename() != "Data") {
                std::filesystem::create_directory_symlink(entry.path(),
                                                          m_folder.Path() / entry.path().filename());
            }
        }
        std::filesystem::create_directory(m_folder.Path() / "Data");
        for (const auto& entry : std::filesystem::directory_iterator(from / "Data")) {
            if (entry.path().stem() != table) {
                std::filesystem::create_symlink(entry.path(),
                                                m_folder.Path() / "Data" / entry.path().filename());
            }
        }
        setenv("HEROTOWN_RESOURCES", m_folder.Path().c_str(), 1);
    }
    ~ResourcesWithout() { setenv("HEROTOWN_RESOURCES", m_packaged.c_str(), 1); }

private:
    std::string m_packaged;
    testing_support::TempFolder m_folder;
};

}  // namespace testing_support
