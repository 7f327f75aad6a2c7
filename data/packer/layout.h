#pragma once
// The row layout of a packaged table: its columns in order, each with its encoding and the checks
// its values must pass. Written one column a line:
//
//   <name> <type> [check ...]
//
// types: int32, int64, int16, byte, float, double, string, int32[N] (N ints, written "1,2,3")
// checks: min=V, max=V (numbers, each element of an array), unique, nonempty (strings),
//         anypositive (int32[N]: at least one element above 0),
//         format (a text pattern with {0}-style placeholders; all format columns of a row must
//         use the same placeholders), row (the row's position 0, 1, 2, ...; not in the source)
// Blank lines and lines starting with # are ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

enum class ColumnType { Int32, Int64, Int16, Byte, Float, Double, String, Int32Array };

struct Column {
    std::string name;
    ColumnType type = ColumnType::Int32;
    int arrayLength = 0;  // for Int32Array
    std::optional<double> min;
    std::optional<double> max;
    bool unique = false;
    bool nonempty = false;
    bool anyPositive = false;
    bool format = false;
    bool rowPosition = false;
};

struct Layout {
    std::vector<Column> columns;
    // The columns a source names in its header, in order (all but the row-position ones).
    std::vector<const Column*> SourceColumns() const;
};

// Raises PackError naming fileName, the line and the word at fault.
Layout ParseLayout(std::string_view text, const std::string& fileName);

}  // namespace packer
