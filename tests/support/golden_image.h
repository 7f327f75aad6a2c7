#pragma once
// Compares a rendered picture with a PNG kept under tests/support/golden/. With
// HEROTOWN_UPDATE_GOLDEN=1 in the environment the PNG is (re)written instead. On a mismatch the
// picture drawn is saved next to the test's temporary files for a look.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/image.h"
#include "tests/support/source_path.h"

namespace golden {

inline std::filesystem::path Dir() {
    return testing_support::SourcePath("tests/support/golden");
}

inline ::testing::AssertionResult Matches(const engine::Image& actual, const std::string& name) {
    std::filesystem::path path = Dir() / (name + ".png");
    const char* update = std::getenv("HEROTOWN_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        std::filesystem::create_directories(Dir());
        if (!actual.SavePng(path.string())) {
            return ::testing::AssertionFailure() << "cannot write " << path;
        }
        return ::testing::AssertionSuccess();
    }
    auto expected = engine::Image::LoadPngFile(path.string());
    if (!expected) {
        return ::testing::AssertionFailure()
               << "no golden image " << path << " (run with HEROTOWN_UPDATE_GOLDEN=1)";
    }
    if (*expected == actual) {
        return ::testing::AssertionSuccess();
    }
    std::filesystem::path saved =
        std::filesystem::temp_directory_path() / ("herotown-" + name + "-actual.png");
    actual.SavePng(saved.string());
    int differing = 0;
    if (expected->Width() == actual.Width() && expected->Height() == actual.Height()) {
        for (size_t i = 0; i < actual.Bytes().size(); i += 4) {
            differing += std::memcmp(&actual.Bytes()[i], &expected->Bytes()[i], 4) != 0 ? 1 : 0;
        }
    }
    return ::testing::AssertionFailure()
           << name << ": " << differing << " pixels differ from " << path << " (size " << actual.Width()
           << "x" << actual.Height() << " vs " << expected->Width() << "x" << expected->Height()
           << "); drawn picture saved to " << saved;
}

// FNV-1a of the pixels, as 16 hexadecimal digits.
inline std::string Checksum(const engine::Image& image) {
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t byte : image.Bytes()) {
        hash = (hash ^ byte) * 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// For large pictures: compares a checksum kept in golden/<name>.fnv. The picture itself is
// saved to the temporary folder on a mismatch (and when updating), for a look.
inline ::testing::AssertionResult MatchesChecksum(const engine::Image& actual, const std::string& name) {
    std::filesystem::path path = Dir() / (name + ".fnv");
    std::filesystem::path saved =
        std::filesystem::temp_directory_path() / ("herotown-" + name + "-actual.png");
    std::string sum = Checksum(actual);
    const char* update = std::getenv("HEROTOWN_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream(path) << sum << "\n";
        actual.SavePng(saved.string());
        return ::testing::AssertionSuccess();
    }
    std::ifstream in(path);
    std::string expected;
    in >> expected;
    if (expected == sum) {
        return ::testing::AssertionSuccess();
    }
    actual.SavePng(saved.string());
    return ::testing::AssertionFailure() << name << ": checksum " << sum << " differs from " << path << " ("
                                         << expected << "); drawn picture saved to " << saved;
}

}  // namespace golden
