#pragma once
// Checks a text pattern of the game's formatter: {n}, {n,alignment}, {n:format} or
// {n,alignment:format} placeholders, {{ and }} for literal braces.

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace packer {

struct PlaceholderScan {
    std::set<int> indices;  // the argument numbers the pattern uses
    std::string fault;      // empty when the pattern is well formed
    size_t faultOffset = 0;
};

PlaceholderScan ScanPlaceholders(std::string_view pattern);

}  // namespace packer
