// The parallel jobs give what one thread going through the same indexes gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "battleview/effects/damage_effect_jobs.h"
#include "battleview/effects/unit_missile_view_job.h"
#include "engine/engine.h"

namespace battleview {
namespace {

// Runs each movement job twice from the same start, once through Run over the whole list and once
// by calling Execute index by index, and requires equal results. Transforms supplies the moving
// objects, records their positions and puts them back between the two runs. The jobs work in place
// on arrays that carry over from frame to frame, so each run gets its own set, while the inputs
// are shared. The random generators have fixed seeds, which makes a failure repeatable.
constexpr size_t kCount = 20000;
constexpr float kDelta = 1.0f / 30.0f;

// Scene objects at random places within 800 units of the origin on both axes. An engine::Runtime
// has to exist before one is built. The list holds plain pointers, and nothing here destroys the
// objects.
struct Transforms {
    explicit Transforms(std::mt19937& random) {
        std::uniform_real_distribution<float> place(-800.0f, 800.0f);
        for (size_t i = 0; i < kCount; ++i) {
            auto* object = engine::GameObject::Create("T");
            object->transform()->SetLocalPosition({place(random), place(random), 0.0f});
            list.push_back(object->transform());
        }
    }
    // Returns copies, so the snapshot stays as it was when the transforms move on.
    std::vector<engine::Vector3> Positions() const {
        std::vector<engine::Vector3> positions;
        for (const engine::Transform* t : list) {
            positions.push_back(t->LocalPosition());
        }
        return positions;
    }
    // Expects a position for each transform in list order; a shorter vector would be read past its
    // end.
    void Reset(const std::vector<engine::Vector3>& positions) {
        for (size_t i = 0; i < list.size(); ++i) {
            list[i]->SetLocalPosition(positions[i]);
        }
    }
    std::vector<engine::Transform*> list;
};

TEST(ParallelJobs, MissileJobMatchesASequentialRun) {
    engine::Runtime runtime;
    std::mt19937 random(7);
    Transforms transforms(random);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    std::uniform_int_distribution<int32_t> speed(300, 3000);
    std::vector<engine::Vector3> directions, destinations;
    std::vector<int32_t> speeds;
    for (size_t i = 0; i < kCount; ++i) {
        const float a = angle(random);
        directions.push_back({std::cos(a), std::sin(a), 0.0f});
        const engine::Vector3 at = transforms.list[i]->LocalPosition();
        // Distances from 0 to 89 units against speeds of 10 to 100 units a step. Over 4 steps a
        // missile at speed 300 covers 40 units, so it arrives from a reach of 20 but not from one
        // of 80, which gives the mix checked at the end.
        const float reach = static_cast<float>(i % 90);
        destinations.push_back(
            {at.x + directions.back().x * reach, at.y + directions.back().y * reach, 0.0f});
        speeds.push_back(speed(random));
    }
    const std::vector<engine::Vector3> start = transforms.Positions();
    // Bytes and not vector<bool>, whose packed bits share memory: threads setting the flags of
    // neighbouring indexes would then race. The flags start at 0 and are kept through the 4
    // frames.
    std::vector<uint8_t> parallelDone(kCount), sequentialDone(kCount);
    std::vector<engine::Vector3> parallel;
    for (int frame = 0; frame < 4; ++frame) {
        UnitMissileViewJob{parallelDone, directions, destinations, speeds, kDelta}.Run(transforms.list, 64);
    }
    // Has to be read before the reset, since both runs move the same transforms.
    parallel = transforms.Positions();
    transforms.Reset(start);
    for (int frame = 0; frame < 4; ++frame) {
        const UnitMissileViewJob job{sequentialDone, directions, destinations, speeds, kDelta};
        for (size_t i = 0; i < kCount; ++i) {
            job.Execute(i, *transforms.list[i]);
        }
    }
    // Holds if an index depends on nothing but its own entries. If Execute read what another index
    // writes, the result would vary with the order of the threads.
    EXPECT_EQ(parallel, transforms.Positions());
    EXPECT_EQ(parallelDone, sequentialDone);
    // Some arrived, some still fly.
    EXPECT_GT(std::count(parallelDone.begin(), parallelDone.end(), 1), 0);
    EXPECT_GT(std::count(parallelDone.begin(), parallelDone.end(), 0), 0);
}

TEST(ParallelJobs, DamageNumberJobsMatchASequentialRun) {
    engine::Runtime runtime;
    std::mt19937 random(11);
    Transforms transforms(random);
    const std::vector<engine::Vector3> start = transforms.Positions();
    std::vector<uint8_t> fromEnemy(kCount);
    for (size_t i = 0; i < kCount; ++i) {
        // Every third number is marked, so both values of the flag go through the jobs: indexes 0,
        // 3, 6 are set, 1 and 2 are not.
        fromEnemy[i] = static_cast<uint8_t>(i % 3 == 0);
    }
    // The state one run changes as it goes. Each of the four runs starts with a fresh copy, as a
    // leftover time or velocity would shift its whole path. The dungeon job takes no fade, so that
    // array stays unused in its two runs.
    struct Run {
        // Written with parentheses on purpose: braces would choose the list constructor and make a
        // vector of two elements, 20000 and 1.
        std::vector<float> fade = std::vector<float>(kCount, 1.0f);
        std::vector<float> time = std::vector<float>(kCount, 0.0f);
        std::vector<float> velocity = std::vector<float>(kCount, 12.0f);
        std::vector<engine::Vector3> positions;
    };
    Run parallel, sequential, dungeonParallel, dungeonSequential;
    // 20 frames of 1/30 s follow the numbers for about 0.67 s, so a difference in one frame's time
    // or velocity carries into the frames after it.
    for (int frame = 0; frame < 20; ++frame) {
        TowerDamageEffectJob{parallel.fade, parallel.time, parallel.velocity, fromEnemy, kDelta}.Run(
            transforms.list, 64);
    }
    parallel.positions = transforms.Positions();
    transforms.Reset(start);
    for (int frame = 0; frame < 20; ++frame) {
        const TowerDamageEffectJob job{sequential.fade, sequential.time, sequential.velocity, fromEnemy,
                                       kDelta};
        for (size_t i = 0; i < kCount; ++i) {
            job.Execute(i, *transforms.list[i]);
        }
    }
    EXPECT_EQ(parallel.positions, transforms.Positions());
    EXPECT_EQ(parallel.fade, sequential.fade);
    EXPECT_EQ(parallel.velocity, sequential.velocity);

    // The sequential tower run has just moved the transforms, so the dungeon comparison needs the
    // common start again.
    transforms.Reset(start);
    for (int frame = 0; frame < 20; ++frame) {
        DungeonDamageEffectJob{dungeonParallel.time, dungeonParallel.velocity, fromEnemy, kDelta}.Run(
            transforms.list, 64);
    }
    dungeonParallel.positions = transforms.Positions();
    transforms.Reset(start);
    for (int frame = 0; frame < 20; ++frame) {
        const DungeonDamageEffectJob job{dungeonSequential.time, dungeonSequential.velocity, fromEnemy,
                                         kDelta};
        for (size_t i = 0; i < kCount; ++i) {
            job.Execute(i, *transforms.list[i]);
        }
    }
    EXPECT_EQ(dungeonParallel.positions, transforms.Positions());
    EXPECT_EQ(dungeonParallel.time, dungeonSequential.time);
}

}  // namespace
}  // namespace battleview
