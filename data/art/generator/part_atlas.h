#pragma once
// The shared picture of body parts every stand-in skeleton is made of: white, softly shaded
// shapes with a dark rim, tinted per attachment when drawn.

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

struct PartRegion {
    std::string name;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int border = 0;  // pixels kept unstretched on every side (nine-slice), 0 for none
};

struct PartAtlas {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows top first
    std::vector<PartRegion> regions;
};

PartAtlas DrawPartAtlas();

// The atlas's sprite list in the renderer's atlas format.
std::string PartAtlasJson(const PartAtlas& atlas);

// Writes the picture as a PNG; false when it cannot be written.
bool SavePng(const PartAtlas& atlas, const std::string& path);

}  // namespace artgen
