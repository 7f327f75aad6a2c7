#pragma once
// The upgrade step selector of the hero and item popups: how many levels one touch buys, an index
// into game::MultipleUpgradePrice::PriceSteps {1, 10, 50, 100, 200, 500}. Three buttons pick 1, 10
// and 50 levels, the more and less buttons move one step and wrap over the six; a touch on the
// step already chosen does nothing. Each popup keeps its own step in a class-wide field.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "ui/widgets/zr_toggle.h"

namespace ui {

class UpgradeStepSelector {
public:
    static constexpr int32_t kFirstStep = 0;
    static constexpr int32_t kStepCount = 6;

    // The step a request selects from the current one: none for the step already chosen; -1
    // wraps to 5 and 6 to 0.
    static std::optional<int32_t> Select(int32_t current, int32_t requested);
    // Moves a popup's step as Select says and writes its label; false when nothing changed.
    static bool Change(int32_t& current, int32_t requested, engine::Label* label);
    // The number of levels of a step, and its label "+{levels}".
    static int32_t Levels(int32_t step);
    static std::string Label(int32_t step);

    // The popup's touch handlers the buttons call, by their operations' names.
    struct Handlers {
        std::function<void()> touchUpgrade1, touchUpgrade2, touchUpgrade3;
        std::function<void()> moreStep, lessStep;
    };
    // The three step toggles in a row from (x, y), then the less button, the label and the more
    // button; gives the label ("StepLabel"). The first toggle starts on.
    static engine::Label* Build(engine::GameObject* parent, float x, float y, ZrToggleGroup group,
                                const Handlers& handlers);
    // The same for a popup with the five operations by their names.
    template <typename Popup>
    static engine::Label* BuildFor(Popup* popup, engine::GameObject* parent, float x, float y,
                                   ZrToggleGroup group) {
        return Build(parent, x, y, group,
                     {.touchUpgrade1 = [popup] { popup->TouchUpgrade1(); },
                      .touchUpgrade2 = [popup] { popup->TouchUpgrade2(); },
                      .touchUpgrade3 = [popup] { popup->TouchUpgrade3(); },
                      .moreStep = [popup] { popup->OnTouchMoreStep(); },
                      .lessStep = [popup] { popup->OnTouchLessStep(); }});
    }
};

}  // namespace ui
