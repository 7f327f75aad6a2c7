#pragma once
// A small figure a scene may hold: one skeleton shown in a "toy" skin by grade. Nothing in the
// game makes one; its bar and time widgets are the scene's.

#include <cstdint>
#include <functional>

#include "battleview/units/skeleton_view.h"
#include "engine/scene/behaviour.h"

namespace battleview {

class ToyUnitView : public engine::Behaviour {
public:
    // Hidden (alpha 0) in skin "toy{n}", n = grade modulo 100, plus 1; the callback is not used.
    void Show(int32_t grade, const std::function<void()>& cb);
    void Dead(const std::function<void()>& /*cb*/) {}

    engine::Ref<SkeletonView> View;
    engine::Ref<engine::GameObject> HPBar;
    engine::Ref<engine::GameObject> RemainTime;
    engine::Ref<engine::GameObject> RemainTimeProgress;
};

}  // namespace battleview
