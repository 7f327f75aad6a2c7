#pragma once
// The render grids of decorations: ground decorations stand on the bottom of their cell in a
// 5 x 4 grid; sky decorations hang from the top of theirs in a 9 x 2 grid, and a texture shows
// the upper half of such a row.

#include "ui/render/render_grid.h"

namespace ui {

class FrontDecoRenderTexture
    : public RenderGridOf<FrontDecoRenderTexture, 5, 4, RenderGrid::Standing::OnCellBottom> {
public:
    static constexpr const char* kName = "FrontDecoRenderTexture";
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 1024;
};

class SkyDecoRenderTexture
    : public RenderGridOf<SkyDecoRenderTexture, 9, 2, RenderGrid::Standing::FromCellTop> {
public:
    static constexpr const char* kName = "SkyDecoRenderTexture";
    static constexpr int kWidth = 1152;
    static constexpr int kHeight = 1024;
};

}  // namespace ui
