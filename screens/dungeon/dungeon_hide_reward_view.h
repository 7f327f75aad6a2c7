#pragma once
// The banner that slides in when the player comes back to the village after time away from the
// dungeon, listing what the dungeon earned meanwhile (gold, hero pieces, tower keys, raid
// tickets; the hidden-reward model has paid them already). Its close button slides it out.

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"

namespace screens {

class DungeonHideRewardView : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::TweenPosition> Tween;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Label> Gold;
    engine::Ref<engine::Label> Piece;
    engine::Ref<engine::Label> Key;
    engine::Ref<engine::Label> Ticket;

    static DungeonHideRewardView* Instance() { return s_instance.Get(); }
    bool IsHiding() const { return m_isHiding; }

    // Shows the banner when the hidden-reward model reports a reward.
    static void Show();
    void OnTouchClose();
    // The end of the slide.
    void TweenFinished();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void DoShow();

    bool m_isHiding = false;
    static inline engine::Ref<DungeonHideRewardView> s_instance;
};

}  // namespace screens
