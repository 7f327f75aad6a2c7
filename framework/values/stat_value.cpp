#include "framework/values/stat_value.h"

namespace framework {

void StatValue::Init(int64_t init) {
    for (auto& stage : m_increase) {
        stage.reset();
    }
    m_initValue = init;
    m_bIsDirty = true;
}

void StatValue::SetInit(int64_t value) {
    m_initValue = value;
    m_bIsDirty = true;
}

void StatValue::Set(int32_t stage, const SecValueRatio& ratio) {
    if (!InRange(stage)) {
        return;
    }
    m_increase[static_cast<size_t>(stage)] = std::make_shared<SecValueRatio>(ratio.Clone());
    m_bIsDirty = true;
}

void StatValue::Accum(int32_t stage, const SecValueRatio& ratio) {
    if (!InRange(stage)) {
        return;
    }
    auto& slot = m_increase[static_cast<size_t>(stage)];
    if (slot) {
        slot->Add(ratio);
    } else {
        slot = std::make_shared<SecValueRatio>(ratio.Clone());
    }
    m_bIsDirty = true;
}

void StatValue::Clear(int32_t stage) {
    if (!InRange(stage)) {
        return;
    }
    m_increase[static_cast<size_t>(stage)].reset();
    m_bIsDirty = true;
}

void StatValue::Clear() {
    for (int32_t stage = 0; stage < MaxStage; ++stage) {
        Clear(stage);
    }
}

std::optional<SecValueRatio> StatValue::Get(int32_t stage) const {
    if (!InRange(stage) || !m_increase[static_cast<size_t>(stage)]) {
        return std::nullopt;
    }
    return m_increase[static_cast<size_t>(stage)]->Clone();
}

int64_t StatValue::Value() const {
    if (!m_bIsDirty) {
        return m_calculatedValue.Value();
    }
    m_bIsDirty = false;
    int64_t value = m_initValue;
    for (const auto& stage : m_increase) {
        if (!stage) {
            continue;
        }
        value = stage->GetAndAdd(value);
        if (value == MaxValue) {
            break;
        }
    }
    m_calculatedValue.SetValue(value);
    return value;
}

StatValue StatValue::Clone() const {
    StatValue copy;
    copy.m_initValue = m_initValue;
    copy.m_calculatedValue.SetValue(m_calculatedValue.Value());
    copy.m_increase = m_increase;
    copy.m_bIsDirty = m_bIsDirty;
    return copy;
}

}  // namespace framework
