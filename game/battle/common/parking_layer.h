#pragma once

#include "framework/singleton/director_base.h"

namespace engine {
class Transform;
}

namespace game {

// Where figures wait out of sight: the director's object, which lives across scenes; none
// without a director.
inline engine::Transform* ParkingLayer() {
    framework::DirectorBase* director = framework::DirectorBase::Instance();
    return director != nullptr ? director->transform() : nullptr;
}

}  // namespace game
