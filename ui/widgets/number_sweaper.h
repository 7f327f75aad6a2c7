#pragma once
// A number label that sweeps from its old value to a new one over a second ("{prefix}1,234,567").
// A new animated value during a sweep starts a new sweep from the previous target. The clock is
// the device's milliseconds unless one is given (tests step it).

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

namespace ui {

class NumberSweaper : public engine::Behaviour {
public:
    static constexpr int64_t kSweepMilliseconds = 1000;

    engine::Ref<engine::Label> Number;
    std::function<int64_t()> Clock;

    bool IsAnimating() const { return isAnimating; }
    int64_t CurrentValue() const { return m_curNum; }
    void SetDuration(int64_t milliseconds) { m_durTime = milliseconds; }
    void SetPrefix(std::string prefix) { m_prefix = std::move(prefix); }
    // Gives the previous target minus number.
    int64_t SetNumber(int64_t number, bool needAnimation);

protected:
    void LateUpdate() override;

private:
    int64_t Now() const;
    void Show(int64_t value);

    int64_t m_curNum = 0;
    int64_t m_toNum = 0;
    int64_t m_stTime = 0;
    int64_t m_durTime = kSweepMilliseconds;
    bool isAnimating = false;
    std::string m_prefix;
};

}  // namespace ui
