#pragma once
// How a popup appears and disappears, and how a new popup treats the one below it.

#include <cstdint>

namespace ui {

enum class PopupAnimationType : int32_t {
    UpDown = 0,
    Scale1 = 1,
    Scale2 = 2,
    Left = 3,
    Right = 4,
    DownUp = 5,
    None = 6,
    MAX = 7,
};

enum class PopupAddType : int32_t {
    Overlap = 0,
    Push = 1,
    PrevDelete = 2,
    MAX = 3,
};

enum class PopupStyle : int32_t {
    Ok = 0,
    OKCancle = 1,
};

}  // namespace ui
