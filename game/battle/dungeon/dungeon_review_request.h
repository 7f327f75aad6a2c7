#pragma once
// The question that asks the player for a review in the app store, after floor clears: once at
// each of the shown floors 50, 100 and 150 (the first step not yet asked whose floor is reached,
// at most one per clear), on the main screen with no popup open, until the player either declines
// or goes to the store page.

#include <array>
#include <cstdint>

namespace game {

class DungeonReviewRequest {
public:
    static constexpr std::array<int32_t, 3> ShownFloors{50, 100, 150};

    // After a clear, with the floor value before it (the floor shown was that + 1).
    static void Test(int32_t floorBeforeClear);
    // The step asked at a clear of that floor now, or -1 when none would be.
    static int32_t StepToAsk(int32_t floorBeforeClear);

private:
    static void Ask();
};

}  // namespace game
