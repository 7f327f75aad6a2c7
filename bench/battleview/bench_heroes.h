#pragma once
// What the battle view benchmarks share: a director to run on, and the looks of every hero
// template in its five tiers (the evolved look for every other type), read from the build's
// skeleton index; none without the build's resources.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/resources.h"
#include "framework/singleton/director_base.h"
#include "game/balance/hero_skin.h"

namespace battleview_bench {

class BenchDirector : public framework::DirectorBase {
public:
    std::string AppName() const override { return "herotown"; }
    std::string locale() override { return "KR"; }
    void Coupon(std::string, CouponCallback) override {}
};

// The five tiers of every hero template, in its evolved look for every other type.
inline std::vector<game::HeroSkin> HeroLooks() {
    std::vector<game::HeroSkin> looks;
    const auto text = engine::Resources::LoadText("Prefab/Skeletons.json");
    const auto index = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!index.is_array()) {
        return looks;
    }
    for (const auto& entry : index) {
        if (entry.value("kind", "") != "hero") {
            continue;
        }
        const std::string path = entry.value("template", "");
        const std::string prefab = path.substr(path.rfind('/') + 1);
        const int evolution = static_cast<int>(looks.size() / 5) % 2;
        for (const char* tier : {"c", "b", "a", "s", "ss"}) {
            looks.push_back({prefab, std::string(tier) + "_" + std::to_string(evolution), evolution});
        }
    }
    return looks;
}

}  // namespace battleview_bench
