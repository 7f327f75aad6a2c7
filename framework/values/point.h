#pragma once
// Point: a cell position of a grid, a row and a column.

#include <cstdint>

namespace framework {

struct Point {
    int32_t Row = 0;
    int32_t Col = 0;

    constexpr Point() = default;
    constexpr Point(int32_t r, int32_t c) : Row(r), Col(c) {}
    constexpr bool operator==(const Point&) const = default;
};

}  // namespace framework
