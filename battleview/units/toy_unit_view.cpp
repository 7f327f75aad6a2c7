/*
 * Dresses the bound skeleton, if there is one, in a grade-dependent skin and makes it transparent.
 */
#include "battleview/units/toy_unit_view.h"

#include <string>

namespace battleview {

void ToyUnitView::Show(int32_t grade, const std::function<void()>&) {
    if (SkeletonView* view = View.Get()) {
        view->SetAlpha(0.0f);
        view->SetSkin("toy" + std::to_string(grade % 100 + 1));
    }
}

}  // namespace battleview
