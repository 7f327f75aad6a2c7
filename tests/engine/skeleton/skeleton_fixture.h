/*
 * Supplies one skeleton, written as JSON text, that the skeleton tests parse and play. Event
 * times, key values and sizes in it are repeated as expected numbers in those tests, so a change
 * here must be followed there.
 */
#pragma once
// A small skeleton used by the skeleton tests: three bones, three slots, two coloured skins
// besides "default", events and four animations with times that are exact in binary.

#include <gtest/gtest.h>

#include <memory>

#include "engine/skeleton/skeleton_json.h"

namespace engine::testing {

// The events of attack1 are listed out of time order on purpose of coverage: tests expect 0.25,
// 0.5, 0.75. "sword" exists only in the red and blue skins. The walking body has its last key at
// 0.25, half way through the animation, and the arm in attack1 swings to 90 degrees at 0.5 and
// back, so it stands at 45 at 0.25.
inline constexpr const char* kFixtureSkeleton = R"({
 "skeleton": "fixture", "atlas": "Art/Parts",
 "bones": [
  {"name": "root"},
  {"name": "body", "parent": "root", "y": 10},
  {"name": "arm", "parent": "body", "x": 5}
 ],
 "slots": [
  {"name": "body", "bone": "body", "attachment": "body"},
  {"name": "weapon", "bone": "arm", "attachment": "sword"},
  {"name": "pet", "bone": "root", "attachment": "pet"}
 ],
 "skins": [
  {"name": "default", "attachments": [
   {"slot": "body", "name": "body", "region": "circle", "width": 20, "height": 20},
   {"slot": "pet", "name": "pet", "region": "circle", "width": 8, "height": 8}
  ]},
  {"name": "red", "attachments": [
   {"slot": "weapon", "name": "sword", "region": "blade", "width": 4, "height": 16, "color": "ff0000ff"}
  ]},
  {"name": "blue", "attachments": [
   {"slot": "weapon", "name": "sword", "region": "blade", "width": 4, "height": 16, "color": "0000ffff"}
  ]}
 ],
 "events": [{"name": "hit"}, {"name": "step"}],
 "animations": [
  {"name": "attack1", "duration": 1.0,
   "bones": [{"bone": "arm", "rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}, {"time": 1, "angle": 0}]}],
   "events": [{"time": 0.75, "name": "hit"}, {"time": 0.25, "name": "hit"}, {"time": 0.5, "name": "step"}]},
  {"name": "walking", "duration": 0.5,
   "bones": [{"bone": "body", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.25, "x": 0, "y": 4}]}],
   "events": [{"time": 0, "name": "step"}, {"time": 0.25, "name": "step"}]},
  {"name": "idle", "duration": 2.0,
   "slots": [{"slot": "body", "color": [{"time": 0, "color": "ffffffff"}, {"time": 2, "color": "000000ff"}]}]},
  {"name": "blink", "duration": 1.0,
   "slots": [{"slot": "weapon", "attachment": [{"time": 0, "name": "sword"}, {"time": 0.5, "name": null}]}]}
 ]
})";

// Reads the text on each call, so compare two results by content. A parse error is recorded with
// EXPECT, because ASSERT can't be used in a function that returns a value; the data is then
// returned all the same.
inline std::shared_ptr<const SkeletonData> FixtureData() {
    auto result = ReadSkeletonData(kFixtureSkeleton);
    EXPECT_TRUE(result) << result.error;
    return result.data;
}

}  // namespace engine::testing
