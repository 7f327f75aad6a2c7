/*
 * Sweeps a label's number linearly from m_curNum to m_toNum by the milliseconds passed. SetNumber
 * starts the sweep and LateUpdate draws it; m_curNum keeps the starting value until the end.
 */
#include "ui/widgets/number_sweaper.h"

#include <algorithm>

#include "engine/text/format.h"
#include "framework/util/util.h"

namespace ui {

int64_t NumberSweaper::Now() const {
    return Clock ? Clock() : framework::Util::GetTickCount();
}

void NumberSweaper::Show(int64_t value) {
    if (engine::Label* label = Number.Get()) {
        label->SetText(engine::Format("{0}{1:#,##0}", m_prefix, value));
    }
}

int64_t NumberSweaper::SetNumber(int64_t number, bool needAnimation) {
    const int64_t difference = m_toNum - number;
    if (needAnimation) {
        m_curNum = m_toNum;
        isAnimating = true;
        m_stTime = Now();
        // Each animated call resets the duration, so SetDuration counts only when called after
        // SetNumber.
        m_durTime = kSweepMilliseconds;
    } else {
        m_curNum = number;
        Show(number);
        isAnimating = false;
    }
    m_toNum = number;
    return difference;
}

void NumberSweaper::LateUpdate() {
    if (!isAnimating) {
        return;
    }
    // A clock that steps back gives 0, not a value before the start. Sweeping from 100 to 250, 500
    // ms give k = 0.5 and show 175.
    const float k = std::max(static_cast<float>(Now() - m_stTime) / static_cast<float>(m_durTime), 0.0f);
    if (k > 1.0f) {
        Show(m_toNum);
        isAnimating = false;
        m_curNum = m_toNum;
        return;
    }
    Show(m_curNum + static_cast<int64_t>(static_cast<float>(m_toNum - m_curNum) * k));
}

}  // namespace ui
