/*
 * Keeps one shared hook that turns missile rows into views; InstallSource and Get both reach it
 * through Sources, which creates it on first use.
 */
#include "battleview/units/unit_missile_view.h"

namespace battleview {

framework::Hook<UnitMissileView*(const game::UnitMissileDataRow& row)>& UnitMissileView::Sources() {
    static framework::Hook<UnitMissileView*(const game::UnitMissileDataRow& row)> sources;
    return sources;
}

UnitMissileView* UnitMissileView::Get(const game::UnitMissileDataRow& row) {
    return Sources()(row);
}

framework::HookHandle UnitMissileView::InstallSource(Source source) {
    return Sources().Install(std::move(source));
}

}  // namespace battleview
