#pragma once
// Named sorting layers with an order: whatever sits on a layer of a higher order draws over
// everything on lower ones, whatever its depth. "Default" (order 0) always exists.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Adds the layer, or moves it to the new order when it exists.
    static void Add(std::string_view name, int order);
    // The layer's order; an unknown name counts as "Default" and is logged once.
    static int Order(std::string_view name);
    static bool Exists(std::string_view name);
    // Layer names, lowest order first.
    static std::vector<std::string> Names();
    // Back to "Default" alone (tests).
    static void Reset();
};

}  // namespace engine
