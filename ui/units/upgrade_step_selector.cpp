/*
 * Turns touches into a step index and builds the row of controls that send them. The step itself
 * belongs to the caller: Change updates it by reference through Select and rewrites the label with
 * Label, which takes its number from Levels. Build only wires the handlers and returns the label,
 * which the caller keeps to pass to Change.
 */
#include "ui/units/upgrade_step_selector.h"

#include <array>

#include "game/core/multiple_upgrade_price.h"
#include "ui/popup/dialog_layout.h"
#include "ui/units/unit_popup_layout.h"

namespace ui {

namespace {

constexpr float kToggleStep = 110;
constexpr dialog::FaceLook kStepLook{.width = 100,
                                     .height = 56,
                                     .captionWidth = 90,
                                     .captionHeight = 44,
                                     .fontSize = 24,
                                     .outline = dialog::kButtonOutline};
constexpr dialog::FaceLook kArrowLook{.width = 56,
                                      .height = 56,
                                      .captionWidth = 44,
                                      .captionHeight = 44,
                                      .fontSize = 28,
                                      .outline = dialog::kButtonOutline};

}  // namespace

// The equality test runs first, so a repeated touch gives nothing. From step 0 a request for -1
// gives 5, and from step 5 a request for 6 gives 0. This is no modulo: a request of -3 also gives
// 5.
std::optional<int32_t> UpgradeStepSelector::Select(int32_t current, int32_t requested) {
    if (requested == current) {
        return std::nullopt;
    }
    if (requested < kFirstStep) {
        return kStepCount - 1;
    }
    if (requested >= kStepCount) {
        return kFirstStep;
    }
    return requested;
}

// When Select gives nothing, both the step and the label stay untouched. A null label does not
// stop the step from moving.
bool UpgradeStepSelector::Change(int32_t& current, int32_t requested, engine::Label* label) {
    const std::optional<int32_t> next = Select(current, requested);
    if (!next) {
        return false;
    }
    current = *next;
    if (label != nullptr) {
        label->SetText(Label(current));
    }
    return true;
}

int32_t UpgradeStepSelector::Levels(int32_t step) {
    return game::MultipleUpgradePrice::Steps(step);
}

std::string UpgradeStepSelector::Label(int32_t step) {
    return "+" + std::to_string(Levels(step));
}

engine::Label* UpgradeStepSelector::Build(engine::GameObject* parent, float x, float y, ZrToggleGroup group,
                                          const Handlers& handlers) {
    // The row's order is the step index: button i is captioned with the levels of step i, so
    // touchUpgrade1 belongs to step 0. The array only points at the handlers and lives no longer
    // than this call.
    const std::array<std::pair<const char*, const std::function<void()>*>, 3> steps = {
        {{"TouchUpgrade1", &handlers.touchUpgrade1},
         {"TouchUpgrade2", &handlers.touchUpgrade2},
         {"TouchUpgrade3", &handlers.touchUpgrade3}}};
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string name = "Step" + std::to_string(i + 1);
        // Each button keeps its own copy of the handler, because the Handlers object may be a
        // temporary, as it is when BuildFor calls.
        ZrButton* button = dialog::Button(
            parent, name, "button_blue", "", x + kToggleStep * static_cast<float>(i), y,
            [handler = *steps[i].second] { handler(); }, steps[i].first, kStepLook);
        unit_layout::CaptionOf(button->gameObject())->SetText(Label(static_cast<int32_t>(i)));
        auto* toggle = button->gameObject()->AddComponent<ZrToggle>();
        toggle->groupType = group;
        toggle->group = static_cast<int>(group);
        // Only the first toggle starts on, in keeping with the label below, which starts with the
        // text of kFirstStep.
        toggle->startsActive = i == 0;
    }
    // Three toggles of step 110 and a gap of 10 put the less button at x + 340, the label at x +
    // 415 and the more button at x + 490. With widths of 56, 90 and 56 that leaves 2 between
    // neighbours, so a wider label needs larger offsets.
    const float arrows = x + kToggleStep * static_cast<float>(steps.size()) + 10;
    ZrButton* less = dialog::Button(
        parent, "LessStep", "button_gray", "", arrows, y, [handler = handlers.lessStep] { handler(); },
        "OnTouchLessStep", kArrowLook);
    unit_layout::CaptionOf(less->gameObject())->SetText("<");
    engine::Label* label = unit_layout::Outlined(parent, "StepLabel", arrows + 75, y, 90, 44, 28);
    label->SetText(Label(kFirstStep));
    ZrButton* more = dialog::Button(
        parent, "MoreStep", "button_gray", "", arrows + 150, y, [handler = handlers.moreStep] { handler(); },
        "OnTouchMoreStep", kArrowLook);
    unit_layout::CaptionOf(more->gameObject())->SetText(">");
    return label;
}

}  // namespace ui
