#pragma once
// A value that grows by `increase` every `step` levels from `init`, optionally plus a child
// stepper's value for the same level (children chain).

#include <cstdint>
#include <memory>

#include "framework/values/sec_value_int32.h"

namespace framework {

class SecValueStepper {
public:
    // A step of 0 is taken as 1.
    SecValueStepper(int32_t init, int32_t increase, int32_t step);
    // Shares the two given guarded numbers: later changes to them show in this stepper.
    SecValueStepper(std::shared_ptr<SecValueInt32> init, std::shared_ptr<SecValueInt32> increase,
                    int32_t step);

    void SetChild(std::shared_ptr<SecValueStepper> child) { childStep = std::move(child); }

    // init + increase * trunc(level / step) in 64 bits, plus the child's value for the level.
    int64_t getValueForStep(int32_t level) const;

private:
    std::shared_ptr<SecValueInt32> m_Init;
    std::shared_ptr<SecValueInt32> m_Increase;
    SecValueInt32 m_step;
    std::shared_ptr<SecValueStepper> childStep;
};

}  // namespace framework
