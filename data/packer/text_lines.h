#pragma once
// Splitting a text file into lines (\n or \r\n) and a line into tab-separated cells or words.

#include <string_view>
#include <vector>

namespace packer {

std::vector<std::string_view> SplitLines(std::string_view text);
std::vector<std::string_view> SplitTabs(std::string_view line);
// Words separated by spaces or tabs.
std::vector<std::string_view> SplitWords(std::string_view line);

}  // namespace packer
