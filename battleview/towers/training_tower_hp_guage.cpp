#include "battleview/towers/training_tower_hp_guage.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"

namespace battleview {

namespace {

// A bar narrower than this part of MinmumWidth is hidden.
constexpr float kShownPartOfMinimum = 0.1f;

}  // namespace

void TrainingTowerHPGuage::SetMax() {
    if (Frame && Progress) {
        Progress->SetWidth(Frame->Width());
    }
}

void TrainingTowerHPGuage::Set(int64_t max, int64_t cur) {
    if (!Frame || !Progress) {
        return;
    }
    const auto raw = static_cast<float>(static_cast<double>(cur) / static_cast<double>(max));
    // 0 of 0 has no ratio: no bar.
    const float ratio = std::isnan(raw) ? 0.0f : std::clamp(raw, 0.0f, 1.0f);
    const float w = ratio * static_cast<float>(Frame->Width());
    if (std::isnan(raw) || w < static_cast<float>(MinmumWidth) * kShownPartOfMinimum) {
        Progress->gameObject()->SetActive(false);
        return;
    }
    Progress->gameObject()->SetActive(true);
    Progress->SetWidth(static_cast<int>(w));
}

}  // namespace battleview
