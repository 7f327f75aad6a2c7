#pragma once
// Compares bytes with a fixture file kept beside the tests. With HEROTOWN_UPDATE_GOLDEN=1 in the
// environment the file is (re)written instead, as the golden pictures are: the one way to bring
// every fixture up to date after a deliberate change.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace golden {

inline bool Updating() {
    const char* update = std::getenv("HEROTOWN_UPDATE_GOLDEN");
    return update != nullptr && std::string(update) == "1";
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline ::testing::AssertionResult MatchesBytes(const std::vector<uint8_t>& actual,
                                               const std::filesystem::path& path) {
    if (Updating()) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(actual.data()), static_cast<std::streamsize>(actual.size()));
        return out ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "cannot write " << path;
    }
    if (!std::filesystem::exists(path)) {
        return ::testing::AssertionFailure()
               << "no fixture " << path << " (run with HEROTOWN_UPDATE_GOLDEN=1)";
    }
    const std::vector<uint8_t> expected = ReadBytes(path);
    size_t first = 0;
    while (first < actual.size() && first < expected.size() && actual[first] == expected[first]) {
        ++first;
    }
    if (first == actual.size() && first == expected.size()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual.size() << " bytes written, " << expected.size() << " in "
                                         << path << "; the first difference is at byte " << first
                                         << " (run with HEROTOWN_UPDATE_GOLDEN=1 after a deliberate change)";
}

}  // namespace golden
