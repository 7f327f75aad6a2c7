#include "framework/values/sec_value_stepper.h"

namespace framework {

SecValueStepper::SecValueStepper(int32_t init, int32_t increase, int32_t step)
    : SecValueStepper(std::make_shared<SecValueInt32>(SecValueInt32::Single(init)),
                      std::make_shared<SecValueInt32>(SecValueInt32::Single(increase)), step) {}

SecValueStepper::SecValueStepper(std::shared_ptr<SecValueInt32> init, std::shared_ptr<SecValueInt32> increase,
                                 int32_t step)
    : m_Init(std::move(init)),
      m_Increase(std::move(increase)),
      m_step(SecValueInt32::Single(step == 0 ? 1 : step)) {}

int64_t SecValueStepper::getValueForStep(int32_t level) const {
    // Level and step are 32-bit; dividing in 64 bits only differs for the overflowing minimum / -1.
    int64_t steps = static_cast<int64_t>(level) / m_step.Value();
    int64_t value = static_cast<int64_t>(m_Init->Value()) + static_cast<int64_t>(m_Increase->Value()) * steps;
    for (const SecValueStepper* child = childStep.get(); child != nullptr; child = child->childStep.get()) {
        int64_t childSteps = static_cast<int64_t>(level) / child->m_step.Value();
        value += static_cast<int64_t>(child->m_Init->Value()) +
                 static_cast<int64_t>(child->m_Increase->Value()) * childSteps;
    }
    return value;
}

}  // namespace framework
