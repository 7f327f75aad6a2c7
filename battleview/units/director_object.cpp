#include "battleview/units/director_object.h"

#include "engine/scene/find.h"
#include "framework/singleton/director_base.h"

namespace battleview {

engine::GameObject* DirectorObject() {
    // Looked for quietly first: no director is an expected case here, not an error.
    if (!framework::DirectorBase::HasInstance() &&
        engine::FindObjectOfType<framework::DirectorBase>() == nullptr) {
        return nullptr;
    }
    framework::DirectorBase* director = framework::DirectorBase::Instance();
    return director != nullptr ? director->gameObject() : nullptr;
}

engine::Transform* DirectorTransform() {
    engine::GameObject* director = DirectorObject();
    return director != nullptr ? director->transform() : nullptr;
}

}  // namespace battleview
