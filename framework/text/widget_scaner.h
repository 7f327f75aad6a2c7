#pragma once
// Screen-designer data naming one widget; it has no behaviour at run time.

#include "engine/scene/behaviour.h"

namespace framework {

class WidgetScaner : public engine::Behaviour {
public:
    engine::Component* Target = nullptr;
};

}  // namespace framework
