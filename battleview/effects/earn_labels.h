#pragma once
// The rising "+" labels of earned amounts: store gold a hero takes to the dungeon, tower keys and
// raid tickets a floor monster drops, soul stones a store-upgrade hit yields. Each rises along
// its position tween while its alpha tween fades it, and goes back to its pool at the tween's end.

#include <cstdint>

#include "battleview/effects/mono_object_pool.h"
#include "engine/core/vector3.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"

namespace battleview {

// The parts every earn label has: the amount's label, the position and the alpha tween.
template <typename T>
class EarnLabel : public MonoObjectPool<T> {
public:
    static T* Get() { return MonoObjectPool<T>::getInstance(T::TemplatePath); }
    static void BuildTemplate(engine::GameObject& root);
    void TweenFinished() { MonoObjectPool<T>::Return(static_cast<T*>(this)); }

    engine::Ref<engine::Label> Amount;
    engine::Ref<engine::TweenPosition> Pos;
    engine::Ref<engine::TweenAlpha> Alpha;

protected:
    // Under parent at scale 1, rising from `from` to `to`, showing "+" and the amount.
    void Rise(engine::Transform* parent, const engine::Vector3& from, const engine::Vector3& to,
              int64_t amount, bool alphaFirst);
};

class TowerGoldEarnEffect : public EarnLabel<TowerGoldEarnEffect> {
public:
    static constexpr const char* TemplatePath = "Prefab/Stuffs/TowerGoldEarn";
    static constexpr const char* Icon = "Gold";
    // pos: the hero view's local position in the store list's scroll view (the parent); the
    // label shifts left by the amount's width.
    static TowerGoldEarnEffect* Show(engine::Transform* scrollView, const engine::Vector3& pos,
                                     int64_t amount);
    static float LeftShift(int64_t amount);
};

class TowerKeyDropEffect : public EarnLabel<TowerKeyDropEffect> {
public:
    static constexpr const char* TemplatePath = "Prefab/Stuffs/TowerKeyEarn";
    static constexpr const char* Icon = "ui_tower_key";
    static TowerKeyDropEffect* Show(engine::Transform* parent, int64_t amount);
};

class RaidTicketEarnEffect : public EarnLabel<RaidTicketEarnEffect> {
public:
    static constexpr const char* TemplatePath = "Prefab/Stuffs/RaidTicketEarn";
    static constexpr const char* Icon = "ui_worldraid_ticket";
    static RaidTicketEarnEffect* Show(engine::Transform* parent, int64_t amount);
};

class StoreUpgradeSoulEarn : public EarnLabel<StoreUpgradeSoulEarn> {
public:
    static constexpr const char* TemplatePath = "Prefab/Stuffs/StoreUpgradeSoulEarn";
    static constexpr const char* Icon = "SoulStone";
    // The rise its template gives it.
    static constexpr engine::Vector3 kFrom{0.0f, 60.0f, 0.0f};
    static constexpr engine::Vector3 kTo{0.0f, 140.0f, 0.0f};
    static StoreUpgradeSoulEarn* Show(engine::Transform* parent, int64_t amount);
};

}  // namespace battleview
