#pragma once
// `herotown --unit-shots FOLDER`: pictures of every figure the battles show, through the battle
// views on their pooled skeletons with their HP bars, one picture a figure kind and motion
// (heroes with the captain's costumes, monsters and bosses, zombies, dragons; waiting, walking,
// attacking, dying), drawn by the software renderer at 1280 x 720 without a window.

#include <string>

namespace devtools {

// Saves the pictures as FOLDER/<kind>_<motion>.png. Answers the number saved.
int SaveUnitShots(const std::string& folder);

}  // namespace devtools
