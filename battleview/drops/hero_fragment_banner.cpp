/*
 * Shows one hero at a time on a banner driven by a single tween, played forward to appear and in
 * reverse to leave. Show reaches the scene's banner through a static reference, and TweenFinished
 * runs at the end of both directions, with m_bIsShowing telling them apart. The banner owns the
 * hero it shows and must give it back through ReturnHero.
 */
#include "battleview/drops/hero_fragment_banner.h"

#include "game/battle/hero.h"
#include "game/battle/unit_view_port.h"
#include "game/ports/popup_port.h"

namespace battleview {

void HeroPieceDrop::Start() {
    if (BG) {
        BG->SetActive(false);
    }
    m_instance = this;
}

void HeroPieceDrop::OnDestroy() {
    ReturnHero();
    // A banner that is destroyed after another has taken over must not clear the newer reference.
    if (m_instance.Get() == this) {
        m_instance = nullptr;
    }
}

void HeroPieceDrop::Show(const game::ZrResource& piece) {
    HeroPieceDrop* banner = Instance();
    if (banner == nullptr || game::PopupPort::Current().OpenPopupCount() > 0) {
        return;
    }
    banner->DoShow(piece);
}

void HeroPieceDrop::DoShow(const game::ZrResource& piece) {
    std::shared_ptr<game::Hero> hero = piece.ToHero();
    if (!hero) {
        return;
    }
    if (BG) {
        BG->transform()->SetLocalPosition({140.0f, 560.0f, 0.0f});
        BG->SetActive(true);
    }
    if (engine::TweenPosition* tween = AppearTween.Get()) {
        tween->SetEnabled(true);
        // TweenFinished leaves the stay time in this delay, so without the reset the next banner
        // would appear 2 s late.
        tween->delay = 0.0f;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    // A piece that arrives during a banner finds the previous hero still held; it goes back before
    // being replaced.
    ReturnHero();
    m_hero = std::move(hero);
    if (Name) {
        Name->SetText(m_hero->Name());
    }
    if (const std::shared_ptr<game::UnitViewPort> view = m_hero->View()) {
        if (m_hero->IsCaptain()) {
            if (auto figure = std::dynamic_pointer_cast<game::HeroUnitViewPort>(view)) {
                figure->SetMagicCircleVisible(false);
            }
        }
        view->SetParent(PositionGuide.Get());
        view->SetLocalScale({0.7f, 0.7f, 0.0f});
        view->SetPosition({0.0f, 0.0f, 0.0f});
        view->SetActive(true);
        view->AttackMotion(
            game::BattleStage::None, m_hero->Data().AttackSpeed, nullptr, [](game::UnitMissileViewPort*) {},
            nullptr, false, 0);
        view->SetDirection(game::UnitDirection::Right);
        if (game::UnitSkeletonView* skeleton = view->SkeletonView()) {
            skeleton->SetSortingLayer("Character");
        }
    }
    m_bIsShowing = true;
}

void HeroPieceDrop::TweenFinished() {
    engine::TweenPosition* tween = AppearTween.Get();
    // First call, after appearing: wait kStaySeconds, then play in reverse. The second call finds
    // the flag cleared and hides the banner.
    if (m_bIsShowing) {
        if (tween != nullptr) {
            tween->delay = kStaySeconds;
            tween->PlayReverse();
        }
        m_bIsShowing = false;
        return;
    }
    if (BG) {
        BG->SetActive(false);
    }
    ReturnHero();
}

void HeroPieceDrop::ReturnHero() {
    if (m_hero) {
        m_hero->Return();
        m_hero.reset();
    }
}

}  // namespace battleview
