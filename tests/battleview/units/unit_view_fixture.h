#pragma once
// A live engine with a director for unit view tests, skeleton templates made to measure
// (attack length and hit marks), and frames stepped at 1/60 s.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battleview/units/skeleton_view.h"
#include "engine/engine.h"
#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/singleton/director_base.h"

namespace battleview::testing {

class TestDirector : public framework::DirectorBase {
public:
    std::string AppName() const override { return "herotown"; }
    std::string locale() override { return "KR"; }
    void Coupon(std::string, CouponCallback) override {}
};

inline constexpr float kFrame = 1.0f / 60.0f;

// A skeleton whose only skins are "default" and "other", with the slots "pet" and "pet2" showing
// an attachment, an attack of the given length whose "impact" marks fall at hitTimes, and looping
// idle, walking, running, die and dead animations of 1 s.
inline std::shared_ptr<engine::SkeletonData> MeasuredSkeleton(const std::string& attackName,
                                                              float attackLength,
                                                              const std::vector<float>& hitTimes) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "measured";
    data->bones.emplace_back().name = "root";
    engine::Skin skin;
    skin.name = "default";
    for (const char* name : {"pet", "pet2"}) {
        engine::SlotData& slot = data->slots.emplace_back();
        slot.name = name;
        slot.attachment = "pet";
        engine::RegionAttachment& attachment =
            skin.attachments[static_cast<int>(data->slots.size()) - 1]["pet"];
        attachment.name = "pet";
        attachment.region = "pet";
    }
    data->skins.push_back(skin);
    skin.name = "other";
    data->skins.push_back(skin);
    data->events.emplace_back().name = "impact";
    engine::Animation& attack = data->animations.emplace_back();
    attack.name = attackName;
    attack.duration = attackLength;
    for (const float time : hitTimes) {
        attack.events.push_back({time, 0});
    }
    for (const char* name : {"idle", "walking", "running", "die", "dead"}) {
        engine::Animation& loop = data->animations.emplace_back();
        loop.name = name;
        loop.duration = 1.0f;
    }
    return data;
}

// A running engine with a director; frames of 1/60 s.
struct LiveEngine {
    LiveEngine() {
        director = engine::GameObject::Create("Director")->AddComponent<TestDirector>();
        runtime.Tick(kFrame);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted first: what a frame's callbacks record is the time at its end.
            clock += kFrame;
            runtime.Tick(kFrame);
        }
    }

    engine::Runtime runtime;
    TestDirector* director = nullptr;
    float clock = 0.0f;
};

class UnitViewFixture : public ::testing::Test, public LiveEngine {
protected:
    // Registers a made-to-measure template at the path ("Prefab/Heros/measured").
    static void RegisterMeasured(const std::string& path, std::shared_ptr<engine::SkeletonData> data) {
        engine::Templates::Register(path, [data](engine::GameObject& root) {
            root.AddComponent<engine::SkeletonAnimation>(data);
            root.AddComponent<SkeletonView>();
        });
    }
};

}  // namespace battleview::testing
