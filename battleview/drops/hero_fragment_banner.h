#pragma once
// The hero piece banner of the dungeon: when a floor's monster drops a hero piece, a banner with
// the hero's name and the hero itself attacking comes in, stays 2 s and leaves. Nothing shows
// while a popup is open (the piece is earned either way). A new piece during a banner restarts
// it with the new hero.

#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "game/core/zr_resource.h"

namespace game {
class Hero;
}

namespace battleview {

class HeroPieceDrop : public engine::Behaviour {
public:
    static constexpr float kStaySeconds = 2.0f;

    // Set in the scene.
    engine::Ref<engine::TweenPosition> AppearTween;
    engine::Ref<engine::Transform> PositionGuide;
    engine::Ref<engine::GameObject> BG;
    engine::Ref<engine::Label> Name;

    static HeroPieceDrop* Instance() { return m_instance.Get(); }
    // The banner for the piece's hero, unless a popup is open.
    static void Show(const game::ZrResource& piece);
    // The end of AppearTween: the stay, then the leave, then the banner is cleared.
    void TweenFinished();

    bool IsShowing() const { return m_bIsShowing; }
    const std::shared_ptr<game::Hero>& ShownHero() const { return m_hero; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void DoShow(const game::ZrResource& piece);
    void ReturnHero();

    std::shared_ptr<game::Hero> m_hero;
    bool m_bIsShowing = false;
    static inline engine::Ref<HeroPieceDrop> m_instance;
};

}  // namespace battleview
