#pragma once
// The banners of a new battle phase: the challenge and hard towers' (a text under the tower
// view's effect panel) and the raid's ("Phase {0}" under the raid view's panel). One of each kind
// is on screen at most: a new one destroys the one before, and each destroys itself at its
// tween's end instead of going back to its pool.

#include <string_view>

#include "battleview/effects/mono_object_pool.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace battleview {

template <typename T>
class PhaseBanner : public MonoObjectPool<T> {
public:
    static void BuildTemplate(engine::GameObject& root);
    // The banner on screen, or none.
    static T* Current();
    void TweenFinished();

    engine::Ref<engine::Label> Phase;

protected:
    static T* Open(engine::Transform* effectPanel, std::string_view text);
};

class TowerPhaseEffect : public PhaseBanner<TowerPhaseEffect> {
public:
    static constexpr const char* TemplatePath = "Prefab/Stuffs/TowerPhaseEffect";
    static TowerPhaseEffect* Show(std::string_view msg, engine::Transform* effectPanel);
};

class RaidPhaseEffect : public PhaseBanner<RaidPhaseEffect> {
public:
    static constexpr const char* TemplatePath = "Prefab/Stuffs/RaidPhaseEffect";
    // Set by the raid battle view; a phase change shows nothing without it.
    static engine::Ref<engine::Transform>& EffectPanel();
    static RaidPhaseEffect* Show(int phase);
};

}  // namespace battleview
