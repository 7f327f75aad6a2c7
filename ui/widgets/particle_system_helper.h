#pragma once
// A marker component without behaviour, placed on particle effects of the templates.

#include "engine/scene/behaviour.h"

namespace ui {

class ParticleSystemHelper : public engine::Behaviour {};

}  // namespace ui
