#pragma once

#include <cstdint>

namespace game {

// The tutorial's steps in order; NumberOfStates also means finished.
enum class TutorialState : int32_t {
    Start = 0,  // the captain's introduction in the dungeon
    OpenPurchaseStorePopup = 1,
    NotEnoughDecoPoint = 2,
    PurchaseDecos = 3,
    PurhcaseStore = 4,
    LastMessage = 5,
    NumberOfStates = 6,
};

}  // namespace game
