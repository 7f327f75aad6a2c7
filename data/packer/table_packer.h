#pragma once
// Turns a readable table source into the packaged form, checking every cell against the layout.
//
// Source: tab-separated text, UTF-8. The first line names the layout's columns in order (the
// row-position columns excepted); every further line is one row. Blank lines and lines whose
// first cell starts with # are skipped. In string cells \n, \t and \\ stand for a line break, a
// tab and a backslash.
//
// Packaged form: the row count (signed 32-bit), then each row's columns, little-endian.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/packer/layout.h"

namespace packer {

// Raises PackError with the source's file name, line and column at the first fault.
std::vector<uint8_t> PackTable(const Layout& layout, std::string_view source, const std::string& fileName);

}  // namespace packer
