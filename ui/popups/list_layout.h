#pragma once
// A clipped scroll view with a recycling grid in it, as the popups' lists are built: the view
// of the given size centred at (x, y) under the parent, the grid at its top-left corner with
// cells of the given size made from a cell template.

#include <string>

#include "engine/ui/scroll_view.h"
#include "ui/list/reuse_grid.h"

namespace ui::layout {

struct ListSpec {
    std::string name;
    float x = 0;
    float y = 0;
    int width = 400;
    int height = 400;
    engine::ScrollView::Movement movement = engine::ScrollView::Movement::Vertical;
    int cellWidth = 100;
    int cellHeight = 100;
    std::string cellTemplate;
};

// The grid; its scroll view is the grid's m_ReuseScrollView, its object the grid's parent.
UIReuseGrid* MakeList(engine::GameObject* parent, const ListSpec& spec);

// A cell object's usual parts: a widget of the cell's size from the cell's top-left corner (the
// grid lays cells out from there; the widget is the cell's own touch area, which forwards drags
// to the list) and the drag forwarder. Gives the object at the cell's centre that holds the rest.
engine::GameObject* CellBody(engine::GameObject& cell, int width, int height, const std::string& sprite);

}  // namespace ui::layout
