#pragma once
// Base of every component that draws in the UI pass: widgets, particle systems and whatever
// else a game adds (skeletons). Drawables belong to the nearest panel above them and draw in its
// order; one that names its own sorting layer is sorted on that layer by its sorting order
// instead, apart from the panels.

#include <optional>
#include <string>

#include "engine/render/geometry.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/draw_context.h"

namespace engine {

class Drawable : public Behaviour {
public:
    // The area it draws, in its own local space (x, y the bottom-left corner, y up); none when it
    // draws nothing this frame. Used to skip drawables outside the screen or their clip.
    virtual std::optional<RectF> LocalBounds() = 0;
    virtual void Draw(DrawContext& context) = 0;
    // Order among the drawables of the same panel, lowest first.
    virtual int DrawDepth() const { return 0; }

    const std::string& SortingLayerName() const { return m_sortingLayer; }
    void SetSortingLayerName(std::string name) { m_sortingLayer = std::move(name); }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

private:
    std::string m_sortingLayer;
    int m_sortingOrder = 0;
};

}  // namespace engine
