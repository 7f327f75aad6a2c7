/*
 * Builds a hero's battle view and stands it in a popup; Make may return null and Place accepts
 * that, so callers can chain them unchecked.
 */
#include "ui/units/result_figure.h"

#include "game/battle/unit_view_makers_port.h"
#include "game/battle/unit_view_port.h"
#include "game/units/hero_base.h"

namespace ui::result_figure {

std::shared_ptr<game::HeroUnitViewPort> Make(const game::HeroBase& hero) {
    std::shared_ptr<game::HeroUnitViewPort> view = game::UnitViewMakers::Current().MakeHero(hero.Skin());
    // IsOpened is read only here, so a hero opened later keeps the black tint until a new view is
    // made.
    if (view && !hero.Status().IsOpened()) {
        view->SetTint(0, 0, 0, 1);
    }
    return view;
}

void Place(game::HeroUnitViewPort* view, engine::GameObject* guide, const std::string& layer) {
    if (view == nullptr) {
        return;
    }
    // A null guide leaves the view without a parent.
    view->SetParent(guide != nullptr ? guide->transform() : nullptr);
    view->SetLocalScale({1, 1, 1});
    view->SetPosition({0, 0, 0});
    view->WaitingMotion();
    if (game::UnitSkeletonView* skeleton = view->SkeletonView()) {
        skeleton->SetSortingLayer(layer);
    }
    view->SetDirection(game::UnitDirection::Right);
}

}  // namespace ui::result_figure
