#pragma once
// Soul drops: a soul icon that falls beside a hero when it leaves the dungeon or dies there, by
// the dungeon's rules, and that the player collects by touching it (or the auto-collect
// decoration collects at once); each collected drop earns one soul stone. The drops lying in
// the dungeon are kept in order of dropping. A drop that is being collected no longer answers
// touches, so it pays once.

#include <vector>

#include "battleview/effects/mono_object_pool.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"

namespace game {
class UnitViewPort;
}

namespace battleview {

class SoulDrop : public MonoObjectPool<SoulDrop> {
public:
    static constexpr const char* TemplatePath = "Prefab/Effect/SoulDrop";
    static constexpr float kRise = 60.0f;

    engine::Ref<engine::TweenPosition> Pos;
    engine::Ref<engine::TweenAlpha> Alpha;
    engine::Ref<engine::TweenScale> Scale;
    engine::Ref<engine::Sprite> SoulIcon;
    engine::Ref<engine::GameObject> DoubleIcon;
    engine::Ref<engine::Button> Touch;

    // Whether a soul drops now: never on the first test since the start, nor while the most
    // drops lie; else once 120 s have passed since the last drop the drop dice alone decides,
    // before that the bonus dice must win too. Only a drop restarts the 120 s.
    static bool Check();
    // One soul at the unit's figure, two on the holy shrine's chance; the last one made.
    static SoulDrop* Set(game::UnitViewPort* from);
    // One soul at a random point of the heroes' battle zone (never collected at once).
    static SoulDrop* MakeSoulDrop();
    static bool MaxExceeded();
    // Collects every lying drop.
    static void TakeAll();
    static size_t ActiveCount() { return m_activeDrops.size(); }
    static const std::vector<engine::Ref<SoulDrop>>& ActiveDrops() { return m_activeDrops; }

    // The drop's touch: collects it unless it is collected already.
    void OnTouchTake();
    // The end of the collection: back to the pool.
    void TweenFinished();
    bool IsTaken() const { return m_taken; }

    // Back to a fresh start: no drops lying, no test made.
    static void ResetClassState();

    static void BuildTemplate(engine::GameObject& root);

    static inline double LastSoulDropTime = 0.0;

private:
    static SoulDrop* Take();
    static SoulDrop* DropAt(game::UnitViewPort& from);
    void Prepare();
    void MoveUnderEffectPanel();
    void take();

    bool m_taken = false;
    static inline std::vector<engine::Ref<SoulDrop>> m_activeDrops;
};

}  // namespace battleview
