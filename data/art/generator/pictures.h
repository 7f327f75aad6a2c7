#pragma once
// Stand-in pictures drawn from signed-distance shapes: each picture is a stack of layers, every
// layer a shape filled with a top-to-bottom gradient and a dark rim; pictures are packed into
// one atlas on shelves, two pixels apart.

#include <string>
#include <vector>

#include "data/art/generator/part_atlas.h"
#include "data/art/generator/shapes.h"
#include "engine/skeleton/rgba.h"

namespace artgen {

using engine::Rgba;

struct Layer {
    Shape shape;
    Rgba top;
    Rgba bottom;
    Rgba rim{0.12f, 0.1f, 0.1f, 1};
};

struct Picture {
    std::string name;
    int w = 64;
    int h = 64;
    int border = 0;
    std::vector<Layer> layers;
};

Rgba Shade(Rgba c, float k);
// A layer in one colour, lighter at the top, with a rim of its own darker shade.
Layer Solid(Shape shape, Rgba color);

// The pictures in one atlas of the given width (as tall as they need).
PartAtlas PackPictures(const std::vector<Picture>& pictures, int width);

}  // namespace artgen
