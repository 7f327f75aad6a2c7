/*
 * Keeps the layers in one static table that the SortingLayers calls read and change without a
 * lock; Order answers 0 for an empty or unknown name, so drawing can go on.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/log.h"

namespace engine {

namespace {

struct Layers {
    std::map<std::string, int, std::less<>> orders{{"Default", 0}};
    std::set<std::string, std::less<>> reported;
};

// Built on first use, so layers may be added while other statics are still being initialised.
Layers& State() {
    static Layers layers;
    return layers;
}

}  // namespace

void SortingLayers::Add(std::string_view name, int order) {
    State().orders.insert_or_assign(std::string(name), order);
}

int SortingLayers::Order(std::string_view name) {
    auto& state = State();
    if (name.empty()) {
        return 0;
    }
    auto it = state.orders.find(name);
    if (it != state.orders.end()) {
        return it->second;
    }
    // The lookup comes first so that a name already reported costs no new string.
    if (!state.reported.contains(name) && state.reported.insert(std::string(name)).second) {
        Log::Warning("sorting layers: unknown layer {}, drawn on Default", name);
    }
    return 0;
}

bool SortingLayers::Exists(std::string_view name) {
    return State().orders.find(name) != State().orders.end();
}

std::vector<std::string> SortingLayers::Names() {
    std::vector<std::pair<int, std::string>> sorted;
    for (const auto& [name, order] : State().orders) {
        sorted.emplace_back(order, name);
    }
    // Pairs sort by order, then by name, so layers of equal order come out in name order.
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> names;
    for (auto& [order, name] : sorted) {
        names.push_back(name);
    }
    return names;
}

void SortingLayers::Reset() {
    State() = Layers{};
}

}  // namespace engine
